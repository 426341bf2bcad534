// The publisher's accounts, as two devices see them.
#include <gmock/gmock.h>

#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

using testing::HasSubstr;
using testing::Not;

// Each request names its device, so one test can act as several phones against one realm.
// playerId_ is the player of device "one"; the others sign up where a test needs them.
class Accounts : public RealmClient {
 protected:
  // The act picks signup, login or retrieve on the same endpoint, and the password may stay empty
  // because retrieve needs none. Values go into the form as they are, so a caller must
  // percent-encode letters beyond ASCII himself.
  Json account(const std::string& act, const std::string& device, const std::string& email,
               const std::string& password = {}) {
    return post("torvaneId.php", fmt::format("act={}&mobileid={}&email={}&password={}", act, device, email, password));
  }

  /// What a device that holds an account sends with any other request.
  Json refresh(const std::string& device, const Json& session) {
    // Takes the answer of a signup or login as it came. Both the id and the token must be in it,
    // so a refused answer cannot be passed here.
    return post("updateSeed.php",
                fmt::format("mobileid={}&torvane_id={}&access_token={}", device, session["torvane_id"].get<Amount>(),
                            session["access_token"].get<std::string>()));
  }

  // Joins the shared account records and the first player's whole mail into one text, so that a
  // test can search both for a secret at once.
  std::string storedRealm() {
    std::string everything;
    realm_->console().transact([&](World& world) {
      everything = world.shared("makerAccounts").dump() + world.player(playerId_).own("mail").dump();
    });
    return everything;
  }

  /// The code of the last reset mail of the first device's player.
  std::string mailedCode() {
    // Reads the newest message of the system box, so a reset mail must have been sent before.
    std::string body;
    realm_->console().transact([&](World& world) {
      body = world.player(playerId_).own("mail")["sysbox"].back()["message"].get<std::string>();
    });
    // The marker is 23 characters long, so colon + 23 is the first character of the code, which
    // has ten. Without the marker the result is empty, which a test sees by its size.
    const auto colon = body.find("password within a day: ");
    return colon == std::string::npos ? std::string() : body.substr(colon + 23, 10);
  }
};

TEST_F(Accounts, BindsThePlayerAndSignsASecondDeviceInAsHim) {
  const Amount gemsBefore = gems();
  // The address is bound with capitals and used in small letters below, so the sign-in works only
  // if case does not count.
  const Json bound = account("signup", "one", "Ruler@Realm.test", "stone-keep");
  ASSERT_EQ(bound["ok"], true);
  EXPECT_EQ(bound["rewards"]["gems"], 50);
  EXPECT_EQ(gems(), gemsBefore + 50);

  // Device two begins with a player of its own; the login then moves it over to the first player,
  // as the next signup.php shows.
  signUp("two");
  const Json session = account("login", "two", "ruler@realm.test", "stone-keep");
  ASSERT_EQ(session["ok"], true);
  EXPECT_EQ(session["tvuid"], playerId_);
  EXPECT_EQ(session["torvane_id"], bound["torvane_id"]);
  EXPECT_EQ(session["clientData"]["email"], "ruler@realm.test");
  EXPECT_EQ(post("signup.php", "race=1&mobileid=two")["tvuid"], playerId_);
  // Both devices play on, each with its own session.
  EXPECT_EQ(refresh("two", session)["ok"], true);
  // The first device's token is tried after the second login, which must not have replaced it.
  EXPECT_EQ(refresh("one", bound)["ok"], true);

  const std::string stored = storedRealm();
  for (const std::string& secret : {std::string("stone-keep"), bound["access_token"].get<std::string>(),
                                    session["access_token"].get<std::string>()})
    EXPECT_THAT(stored, Not(HasSubstr(secret)));
}

TEST_F(Accounts, ASecondDeviceFindsTheCharacterOfEachWorldAndGoesOnInTheLastOne) {
  // Gives device one a second character in world 2, with an id of its own, and leaves the device
  // playing there.
  const Json second = post("signup.php", "race=1&mobileid=one&worldid=2&switchworld=1");
  ASSERT_EQ(second["ok"], true);
  ASSERT_NE(second["tvuid"], playerId_);
  // Bound while it plays the second world, whose character takes the gems; the address names no world.
  const auto secondWorldGems = [&] {
    Amount held = 0;
    realm_->console().transact([&](World& world) { held = world.player(second["tvuid"].get<int>()).gems(); });
    return held;
  };
  // Both balances are read before the binding, so that the 50 gems can be traced to one character
  // and shown missing from the other.
  const Amount firstBefore = gems(), secondBefore = secondWorldGems();
  const Json bound = account("signup", "one", "ruler@realm.test", "stone-keep");
  ASSERT_EQ(bound["ok"], true);
  EXPECT_EQ(gems(), firstBefore);
  EXPECT_EQ(secondWorldGems(), secondBefore + 50);
  EXPECT_EQ(refresh("one", bound)["ok"], true);

  signUp("two");
  const Json session = account("login", "two", "ruler@realm.test", "stone-keep");
  ASSERT_EQ(session["ok"], true);
  EXPECT_EQ(session["lastServerId"], 2);
  // Without a worldid the device lands in the world last played; naming world 1 then brings the
  // first character.
  EXPECT_EQ(post("signup.php", "race=1&mobileid=two")["tvuid"], second["tvuid"]);
  EXPECT_EQ(post("signup.php", "race=1&mobileid=two&worldid=1")["tvuid"], playerId_);
  // A world in which the account has no character stays closed to it, as to anybody.
  EXPECT_EQ(post("signup.php", "race=1&mobileid=two&worldid=3")["ok"], false);
  // The session speaks for the account in either world, and for nobody else's device.
  EXPECT_EQ(refresh("two", session)["ok"], true);
  // Device three sends the very id and token that just worked for device two, so only the device
  // can be the reason for the refusal.
  signUp("three");
  EXPECT_EQ(refresh("three", session)["error_code"], "1607");
}

TEST_F(Accounts, RefusesWhatTheRulesRefuse) {
  // This binding sets the stage for the cases below: the address is taken, and device one's player
  // already has an account.
  ASSERT_EQ(account("signup", "one", "ruler@realm.test", "stone-keep")["ok"], true);
  signUp("two");
  struct Case {
    std::string act, device, email, password;
    const char* code;
  };
  // Device two takes a taken address (1601), and device one, already bound, tries a second address
  // (1602). The login cases get 1604 alike for a wrong password and for an unknown address, while
  // an empty password has its own code, 1600.
  for (const Case& c :
       {Case{"signup", "two", "ruler@realm.test", "stone-keep", "1601"},
        Case{"signup", "one", "other@realm.test", "stone-keep", "1602"},
        Case{"signup", "two", "other@realm.test", "short", "1605"},
        // The rule counts characters, as its text says: three accented letters are too few, however many bytes.
        Case{"signup", "two", "other@realm.test", "%C3%A9%C3%A9%C3%A9", "1605"},
        Case{"signup", "two", "no-address", "stone-keep", "1606"}, Case{"login", "two", "ruler@realm.test", "", "1600"},
        Case{"login", "two", "ruler@realm.test", "stone-kelp", "1604"},
        Case{"login", "two", "nobody@realm.test", "stone-keep", "1604"},
        Case{"retrieve", "two", "nobody@realm.test", "", "1603"}}) {
    const Json answer = account(c.act, c.device, c.email, c.password);
    EXPECT_EQ(answer["ok"], false) << c.act << " " << c.email;
    EXPECT_EQ(answer["error_code"], c.code) << c.act << " " << c.email;
  }
  // Ids are given in order, so device two's own player is the next one. Had any refused login gone
  // through, the device would now answer with playerId_.
  EXPECT_EQ(post("signup.php", "race=1&mobileid=two")["tvuid"], Json(playerId_ + 1));
  // Twenty accented letters are within the rule.
  std::string accented;
  // Each round adds one letter of two bytes, so the password has 20 characters in 40 bytes. The
  // signup also shows that the refusals above left both device two and this address free.
  for (int i = 0; i < 20; ++i) accented += "%C3%A9";
  EXPECT_EQ(account("signup", "two", "other@realm.test", accented)["ok"], true);
}

TEST_F(Accounts, ASessionEndsWithItsTimeOrWithAStrangersToken) {
  const Json bound = account("signup", "one", "ruler@realm.test", "stone-keep");
  // Only the token is changed and the account's id stays right, so the token alone decides the
  // refusal.
  Json forged = bound;
  forged["access_token"] = "0123456789";
  EXPECT_EQ(refresh("one", forged)["error_code"], "1607");
  // The same session that was good at signup is tried again 31 days later; nothing but the clock
  // has changed.
  now_ += 31 * 24 * 3600;
  EXPECT_EQ(refresh("one", bound)["error_code"], "1607");
  const Json again = account("login", "one", "ruler@realm.test", "stone-keep");
  EXPECT_EQ(refresh("one", again)["ok"], true);
}

TEST_F(Accounts, AMailedCodeBecomesThePasswordAndEndsEveryOtherSession) {
  const Json bound = account("signup", "one", "ruler@realm.test", "stone-keep");
  signUp("two");
  // Device two is not signed in and gives only the address, yet the mail goes to the player who
  // owns the account.
  ASSERT_EQ(account("retrieve", "two", "ruler@realm.test")["ok"], true);
  const std::string code = mailedCode();
  ASSERT_EQ(code.size(), 10u);
  // Until the code is used, the old password still opens the account.
  EXPECT_EQ(account("login", "two", "ruler@realm.test", "stone-keep")["ok"], true);

  // Signing in with the code is what makes it the password: from here on the old one fails like
  // any wrong password, and the first device's session is over.
  const Json session = account("login", "two", "ruler@realm.test", code);
  ASSERT_EQ(session["ok"], true);
  EXPECT_EQ(refresh("one", bound)["error_code"], "1607");
  EXPECT_EQ(refresh("two", session)["ok"], true);
  EXPECT_EQ(account("login", "one", "ruler@realm.test", "stone-keep")["error_code"], "1604");
  EXPECT_EQ(account("login", "one", "ruler@realm.test", code)["ok"], true);
  // The code stood in the mail until it was used, and storedRealm includes that mail, so using it
  // must also take it out of the message.
  EXPECT_THAT(storedRealm(), Not(HasSubstr(code)));

  now_ += 2 * 24 * 3600;
  ASSERT_EQ(account("retrieve", "two", "ruler@realm.test")["ok"], true);
  const std::string late = mailedCode();
  // The second code is left unused for two days, twice the day that its mail grants, and is then
  // refused like a wrong password.
  now_ += 2 * 24 * 3600;
  EXPECT_EQ(account("login", "two", "ruler@realm.test", late)["error_code"], "1604");
}

}  // namespace
}  // namespace realm
