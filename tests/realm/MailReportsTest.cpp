// The two kinds of report that the device keeps in one cache: the ladder war's are handed out by what the realm gave
// before, so one filed before a newer report of the other kind still reaches the device, once.
#include "realm/features/Mail.h"
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

class MailReports : public RealmClient {
 protected:
  Amount file(int marchType) {
    Amount id = 0;
    realm_->console().transact([&](World& world) {
      id = mail::fileReport(world, {{"marchType", marchType}, {"side1PlayerId", playerId_}, {"side0PlayerId", 0}});
    });
    return id;
  }
  Json reports(Amount beyond, bool ladder) {
    // The report list goes out as a plain payload, as the game sends it.
    const Json answer =
        send("getReport.php",
             envelopeOf(fmt::format("mobileid=one&maxMailId={}&fetchLadderReport={}", beyond, ladder ? 1 : 0),
                        content_.key("signingKey"), false));
    EXPECT_TRUE(answer.contains("arReports")) << answer.dump();
    return answer.value("arReports", Json::object());
  }
  Json flags() { return post("updateSeed.php"); }
};

TEST_F(MailReports, ALadderReportOlderThanTheNewestOtherOneIsHandedOutOnce) {
  const Json before = reports(0, false);
  Amount newest = 0;
  for (const auto& [key, entry] : before.items()) newest = std::max(newest, integer(entry, "marchReportId"));
  const Amount ladder = file(19), other = file(4);
  ASSERT_LT(ladder, other);
  EXPECT_TRUE(flags().value("hasNewReport", false));
  EXPECT_TRUE(flags().value("hasNewLadderCombatReport", false));
  EXPECT_TRUE(reports(newest, false).contains(keyOf("r", other)));
  EXPECT_FALSE(reports(newest, false).contains(keyOf("r", ladder))) << "the ladder's come by themselves";
  reports(other, false);
  EXPECT_FALSE(flags().value("hasNewReport", true)) << "the device has asked beyond the other report";
  // The device now asks beyond the newer report, and still gets the older ladder one.
  const Json handed = reports(other, true);
  EXPECT_TRUE(handed.contains(keyOf("r", ladder)));
  EXPECT_FALSE(handed.contains(keyOf("r", other)));
  EXPECT_FALSE(flags().value("hasNewLadderCombatReport", true));
  EXPECT_TRUE(reports(other, true).empty()) << "handed out once";
}

}  // namespace
}  // namespace realm
