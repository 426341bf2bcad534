// The reports that the game sends of its failures: kept on the device without a server, and carrying no secrets.
#include "tests/net/LoomNetServer.h"

namespace vellgard {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST_F(LoomNetTest, WithoutAServerAReportIsSaved) {
  // Undoes the init of SetUp, so the report has no server to go to. The empty error code is
  // written as "UNKONWN", spelled so in the log and in posted reports alike.
  LoomNet::free();
  LoomNet::reportErrorToServer("signup.php", {}, {}, "no way out", false);
  EXPECT_THAT(Datas::Instance().getErrorLog(), HasSubstr("errorCode:UNKONWN Msg:no way out"));
}

TEST_F(LoomNetTest, ATestersLogShowsAnswersWithoutTheirSecrets) {
  // The flag is static and TearDown does not reset it, so the old value is put back by hand once
  // the answer has been logged.
  const int internal = std::exchange(BuildSetting::INTERNAL_VERSION, 1);
  ask();
  receive();
  answer(R"({"access_token":"hunter2","restime":77})");
  BuildSetting::INTERNAL_VERSION = internal;
  EXPECT_THAT(LogStack::Logstring(), HasSubstr(R"({"access_token":"","restime":77})"));
  EXPECT_THAT(LogStack::Logstring(), Not(HasSubstr("hunter2")));
}

TEST_F(LoomNetTest, ReportsCarryNoSecrets) {
  LoomNet::reportErrorToServer("torvaneId.php", Form().add("password", "hunter2"), "", R"({"authKey":"hunter2"})",
                               false);
  const Form report = receive().form();
  // The field's name stays, so a report still tells what was sent.
  EXPECT_EQ(*report.find("form_param"), "password=");
  EXPECT_EQ(*report.find("error_code"), "UNKONWN");
  // The error text held a secret too, as JSON, so the whole report is searched and not just
  // form_param.
  EXPECT_THAT(report.body(), Not(HasSubstr("hunter2")));
}

TEST_F(LoomNetTest, TheSavedLogIsDeletedOnlyOnceItIsAccepted) {
  Datas::Instance().saveErrorLog("old trouble");
  // All four calls share one saved log. The accepted one has to come last, since it empties the
  // log.
  const auto logSurvives = [this](const char* url, const char* reply) {
    LoomNet::reportErrorToServer(url, {}, {}, "old trouble", false);
    receive();
    answer(reply);
    return !Datas::Instance().getErrorLog().empty();
  };
  EXPECT_TRUE(logSurvives("train.php", R"({"ok":true})"));
  EXPECT_TRUE(logSurvives(LoomNet::CLIENT_SAVED_ERROR_LOG, R"({"ok":false})"));
  EXPECT_TRUE(logSurvives(LoomNet::CLIENT_SAVED_ERROR_LOG, "<html>"));
  EXPECT_FALSE(logSurvives(LoomNet::CLIENT_SAVED_ERROR_LOG, R"({"ok":true})"));
}

TEST_F(LoomNetTest, AReportThatDoesNotGetThroughIsSavedForLater) {
  const auto saved = [this](const char* url, std::string_view reply, int status) {
    // Each case starts from an empty log, so what is returned was written by this one failed
    // report.
    Datas::Instance().delErroLog();
    LoomNet::reportErrorToServer(url, Form().add("cid", 1).add("access_token", "hunter2"), "5", "refused", false);
    receive();
    answer(reply, status);
    return Datas::Instance().getErrorLog();
  };
  // The first line tells why the report failed, the rest what it was about: NET_ERROR is the
  // report's own failure, 5 the code it carried. The token is blanked on the device as well.
  EXPECT_EQ(saved("train.php", "", 503),
            "Report error to clientErrLogs.php error! msg:HTTP status 503 errorCode:NET_ERROR\nlast URL:train.php"
            "\nerrorCode:5\nformString:cid=1&access_token=\nerrorMsg:refused\n");
  // A realm that refuses the report gives the first line its own msg and code.
  EXPECT_THAT(saved("train.php", R"({"ok":false,"error_code":3,"msg":"busy"})", 200),
              HasSubstr("error! msg:busy errorCode:3\nlast URL:train.php"));
  EXPECT_THAT(saved("train.php", "<html>", 200), HasSubstr("errorCode:CLIENT_EXCEPTION\nlast URL:"));
  EXPECT_EQ(saved("train.php", R"({"ok":true})", 200), "");

  // When the saved log itself fails to get through, its text is already on the device. Only the
  // line about the failure is added, so "old trouble" appears once.
  Datas::Instance().saveErrorLog("old trouble");
  LoomNet::reportErrorToServer(LoomNet::CLIENT_SAVED_ERROR_LOG, {}, {}, "old trouble", false);
  receive();
  answer("", 503);
  EXPECT_EQ(Datas::Instance().getErrorLog(),
            "old trouble\nReport error to clientErrLogs.php error! msg:HTTP status 503 errorCode:NET_ERROR\n\n");
}

}  // namespace
}  // namespace vellgard
