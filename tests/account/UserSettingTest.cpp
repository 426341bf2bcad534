// The lists of the players turned away, as the seed and the realm's answers give them.
#include <gtest/gtest.h>

#include "account/UserSetting.h"
#include "core/JSONParse.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

class UserSettingTest : public ScratchDevice {
 protected:
  // The tests play as player 1001, the id that a list must leave out.
  UserSettingTest() { Datas::Instance().setTvuid(1001); }
  ~UserSettingTest() override {
    // The lists belong to the session, so dropping them gives the next test an unloaded model.
    PerSession<UserSetting>::drop();
    Datas::Instance().setTvuid(earlierId_);
  }

  // Reduces each row to its id and name. A list row uses "uid" and "name", whatever keys the
  // answer used.
  static std::vector<std::pair<int, std::string>> rows(const UserSetting::List& list) {
    std::vector<std::pair<int, std::string>> shown;
    for (const Hash& row : list) shown.emplace_back(row.child("uid").toInt(), row.child("name").toText());
    return shown;
  }

 private:
  // Member initialisers run before the constructor's body, so this holds the id from before 1001
  // was set. Assigned after that call, it would restore 1001 instead.
  const int earlierId_ = Datas::Instance().tvuid();
};

// The flag picks the id that is read: true takes blockedUserId and false takes ignoredUserId. In
// the first case "Me" is 1001 and drops out. In the second that row has no ignoredUserId, so it
// reads as 0, is not recognised as the player and stays.
TEST_F(UserSettingTest, AListLeavesOutThePlayerHimselfAndReadsAMissingIdAsNobody) {
  const Hash answer = JSONParse::Parse(R"({"ok": true, "list": {
    "a0": {"blockedUserId": 1002, "ignoredUserId": 7, "displayName": "Osric"},
    "a1": {"blockedUserId": 1001, "displayName": "Me"},
    "a2": {"displayName": "Nameless"}}})");
  using Rows = std::vector<std::pair<int, std::string>>;
  EXPECT_EQ(rows(UserSetting::createArray(true, answer)), (Rows{{1002, "Osric"}, {0, "Nameless"}}));
  EXPECT_EQ(rows(UserSetting::createArray(false, answer)), (Rows{{7, "Osric"}, {0, "Me"}, {0, "Nameless"}}));
  EXPECT_TRUE(UserSetting::createArray(true, JSONParse::Parse(R"({"ok": true})")).empty());
}

TEST_F(UserSettingTest, TheSeedsIgnoreListMakesTheListLoadedAndItsPlayersIgnored) {
  UserSetting& lists = UserSetting::getInstance();
  // A seed without an ignoreList leaves the list unloaded, which differs from a list that is
  // loaded and empty.
  lists.initIgnoredUsers(JSONParse::Parse("{}"));
  EXPECT_FALSE(lists.isGetIgnoreUserList());
  EXPECT_FALSE(lists.isIgnoredUser(1002));
  lists.initIgnoredUsers(
      JSONParse::Parse(R"({"ignoreList": {"u1002": {"ignoreUserId": 1002, "displayName": "Osric"}}})"));
  EXPECT_TRUE(lists.isGetIgnoreUserList());
  EXPECT_TRUE(lists.isIgnoredUser(1002));
  EXPECT_FALSE(lists.isIgnoredUser(1003));
  // The flag proves that the callback ran before getIgnoreUserList returned; without it, the check
  // inside could be skipped unnoticed.
  bool answered = false;
  // A loaded list answers at once, without asking the realm.
  lists.getIgnoreUserList([&](const UserSetting::List& list) {
    answered = true;
    EXPECT_EQ(rows(list), (std::vector<std::pair<int, std::string>>{{1002, "Osric"}}));
  });
  EXPECT_TRUE(answered);
  // A seed taken again replaces the table: no row twice, and nobody it no longer lists stays ignored.
  lists.initIgnoredUsers(
      JSONParse::Parse(R"({"ignoreList": {"u1003": {"ignoreUserId": 1003, "displayName": "Brenna"}}})"));
  // Osric is gone from both the rows and the lookup by id, so the two must be replaced together.
  EXPECT_EQ(rows(lists.ignoreUserList()), (std::vector<std::pair<int, std::string>>{{1003, "Brenna"}}));
  EXPECT_TRUE(lists.isIgnoredUser(1003));
  EXPECT_FALSE(lists.isIgnoredUser(1002));
}

}  // namespace
}  // namespace vellgard
