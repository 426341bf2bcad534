/*
 * Checks the account forms before anything is sent, and what a login answer leaves behind. The
 * input checks return an error text, where an empty one means the input may go on to the realm.
 * Storing a login writes to the shared Datas, which the test then reads back.
 */
#include <gmock/gmock.h>

#include "account/PasswordScreens.h"
#include "account/TorvaneId.h"
#include "app/Datas.h"
#include "core/JSONParse.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

class TorvaneAccountTest : public ScratchDevice {};

TEST_F(TorvaneAccountTest, LoginNeedsBothFieldsAndRegistrationTheSamePasswordTwice) {
  const std::string empty = Datas::getArString("Error.err_1600");
  EXPECT_EQ(torvaneAccount::loginInputError("", "secret"), empty);
  EXPECT_EQ(torvaneAccount::loginInputError("a@b.c", ""), empty);
  // Blanks are a password like any other; the realm judges it.
  EXPECT_EQ(torvaneAccount::loginInputError("a@b.c", "   "), "");
  // Two empty passwords match, yet the missing field is reported first. The mismatch below is a
  // difference of letter case alone.
  EXPECT_EQ(torvaneAccount::registerInputError("a@b.c", "", ""), empty);
  EXPECT_EQ(torvaneAccount::registerInputError("a@b.c", "secret", "secreT"),
            Datas::getArString("Settings.InvalidPassword"));
  EXPECT_EQ(torvaneAccount::registerInputError("a@b.c", "secret", "secret"), "");
}

TEST_F(TorvaneAccountTest, ALoginStoresTheAccountAndTheClientDataWins) {
  const Hash answer = JSONParse::Parse(R"({"naid":"n-7","torvane_id":"700001","access_token":"t0ken",
    "lastServerId":3,"tvuid":1009,"clientData":{"email":"kept@realm.test","gcuid":"","gcunick":""}})");
  // With true the email inside clientData outranks the typed one; with false, further down, the
  // typed one is stored. The id arrives as the text "700001" and is read back as a number.
  torvaneAccount::storeLogin(answer, "typed@realm.test", true);
  EXPECT_EQ(Datas::getTorvaneId(), 700001);
  EXPECT_EQ(Datas::Instance().getAccessToken(), "t0ken");
  EXPECT_EQ(Datas::Instance().worldid(), 3);
  EXPECT_EQ(Datas::Instance().tvuid(), 1009);
  EXPECT_EQ(Datas::getEmail(), "kept@realm.test");
  torvaneAccount::storeLogin(answer, "typed@realm.test", false);
  EXPECT_EQ(Datas::getEmail(), "typed@realm.test");
}

// An address needs a dot in the part behind the at sign, so "a@localhost" fails, as does one with
// a blank in it.
TEST_F(TorvaneAccountTest, AResetNeedsAnEmailAddress) {
  for (const char* good : {"first.last@mail.example.org", "a+b@c.de"})
    EXPECT_TRUE(ForgotPassword::CheckEmailFormat(good));
  for (const char* bad : {"", "abc", "a@localhost", "a b@c.de", "E-mail"})
    EXPECT_FALSE(ForgotPassword::CheckEmailFormat(bad)) << bad;
}

}  // namespace
}  // namespace vellgard
