/*
 * Covers four separate subjects: the help topic for a building or feature, the community channels
 * and their glow, the form sent for a social login, and the link to more games. Each test feeds
 * small hashes or JSON to static functions and reads the answer back. The community channels and
 * the seeded GameMain live beyond a single call, so the community fixture empties the former and
 * the last test clears the scene. The glow depends on the game clock, which that fixture sets.
 */
#include <gtest/gtest.h>

#include "account/CommunityController.h"
#include "account/InGameHelp.h"
#include "account/NewShareMenu.h"
#include "account/SettingPages.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "engine/device/Preferences.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

// Builds the setting that a help button would carry, so that the table below needs just the two
// texts.
std::string topic(std::string type, std::string key) {
  InGameHelpSetting setting;
  setting.type = std::move(type);
  setting.key = std::move(key);
  return InGameHelp::topicOf(setting);
}

// Several building numbers share a topic, and a number without one gives an empty text. Case
// matters in both fields: "Building" with "rank" finds the leaderboard, while "Building" with "1"
// or "other" with "Rank" finds nothing.
TEST(InGameHelpTest, FindsTheTopicOfABuildingOrAFeature) {
  const struct {
    const char* type;
    const char* key;
    const char* topic;
  } cases[] = {
      {"building", "1", "Storehouse"},
      {"building", "4", "Storehouse"},
      {"building", "9", "Storehouse"},
      {"building", "23", "RQStorehouse"},
      {"building", "25", "RQStorehouse"},
      {"building", "29", "QHStorehouse"},
      {"building", "6", ""},
      {"building", "31", ""},
      {"other", "warHall", "wound"},
      {"other", "spirit", "Spirit"},
      {"other", "ladderWar", "LadderWar"},
      {"Building", "1", ""},
      {"Building", "rank", "Leaderboard"},
      {"other", "Rank", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(topic(c.type, c.key), c.topic) << c.type << " " << c.key;
}

class CommunityTest : public ScratchDevice {
 protected:
  // The times in the cases are chosen around a present of 1000: 900 to 2000 is running, a start of
  // 1500 is still ahead and an end of 1000 is already over.
  CommunityTest() { GameMain::adjustUnixtime(1000); }
  // An empty node clears the static channels, so the next test does not start with them.
  ~CommunityTest() override { CommunityController::Update({}); }

  static Hash entry(const char* status, std::int64_t start, std::int64_t end, const char* description = "") {
    return {{"status", status}, {"startTime", start}, {"endTime", end}, {"description", description}};
  }
};

// An update touches just the channels it names. Closing facebook with status "0" therefore leaves
// discord running, and its "chat" stays the description instead of "later". The empty node is what
// resets both.
TEST_F(CommunityTest, KeepsAChannelUntilANodeWithoutCommunitiesComes) {
  CommunityController::Update({{"facebook", entry("1", 900, 2000, "page")}});
  EXPECT_FALSE(CommunityController::DiscordState());
  EXPECT_EQ(CommunityController::DescriptionText(), "page");
  CommunityController::Update({{"discord", entry("1", 900, 2000, "chat")}});
  CommunityController::Update({{"facebook", entry("0", 900, 2000, "later")}});
  EXPECT_EQ(CommunityController::DescriptionText(), "chat");
  EXPECT_TRUE(CommunityController::IsHaveActivity());
  CommunityController::Update({});
  EXPECT_FALSE(CommunityController::IsHaveActivity());
  EXPECT_FALSE(CommunityController::FacebookState());
  EXPECT_EQ(CommunityController::DescriptionText(), "");
}

TEST_F(CommunityTest, GlowsFromTheAnnouncementUntilTheEndOrTheNextClick) {
  const auto glows = [](const Hash& discord) {
    CommunityController::Update({{"discord", discord}});
    return CommunityController::DiscordGlows();
  };
  EXPECT_TRUE(glows(entry("1", 1500, 3000)));  // announced, not begun
  EXPECT_FALSE(glows(entry("0", 900, 3000)));
  EXPECT_FALSE(glows(entry("1", 900, 1000)));  // over
  // A status without times does not glow.
  EXPECT_FALSE(glows(Hash{{"status", "1"}}));
  // The click is remembered at 1000. An entry that starts at 1000 is then no news, while one that
  // starts at 1001 glows again.
  CommunityController::RememberClick(CommunityController::kDiscordKey);
  EXPECT_FALSE(glows(entry("1", 1000, 3000)));
  EXPECT_TRUE(glows(entry("1", 1001, 3000)));
  // A stored click that is no number counts as no click at all, so even the entry that began at
  // 900 glows.
  engine::preferences::setString(CommunityController::kDiscordKey, "not a time");
  EXPECT_TRUE(glows(entry("1", 900, 3000)));
}

// The form opens with type and action, and a payload value for action replaces the default in its
// place, so it stays second although it came third. The nested "friends" is left out, the number 7
// becomes text, and an empty payload still gives the two opening fields.
TEST(NewShareMenuTest, LoginFormForwardsThePlainValuesOfThePayload) {
  const FieldTable fields =
      NewShareMenu::loginForm(Hash{{"fbid", "42"}, {"friends", Hash{{"count", 3}}}, {"action", "again"}, {"age", 7}});
  std::vector<std::string> shown;
  for (const auto& [name, value] : fields) shown.push_back(name + "=" + value.toString());
  EXPECT_EQ(shown, (std::vector<std::string>{"type=fb", "action=again", "fbid=42", "age=7"}));
  const FieldTable bare = NewShareMenu::loginForm(Hash::make());
  EXPECT_EQ(std::distance(bare.begin(), bare.end()), 2);
}

TEST(MoreGamesTest, ShowsTheLinkOnlyWhenTheRealmSwitchesItOn) {
  Node::create("GameMain").add<GameMain>().setEnabled(false);
  // The status is spliced in behind the link, so each argument brings its own leading comma. An
  // empty argument leaves a link without a status, which counts as off.
  const auto offered = [](const char* status) {
    GameMain::instance().adoptSeed(JSONParse::Parse(
        std::string(R"({"cities":[[7,"Home",1,1,0,0,1,1]],"serverSetting":{"more_free_torvane_games":{"link":"x")") +
        status + "}}}"));
    return MoreGames::ShowMore();
  };
  EXPECT_TRUE(offered(R"(,"status":"true")"));
  EXPECT_TRUE(offered(R"(,"status":1)"));
  EXPECT_TRUE(offered(R"(,"status":"1")"));
  EXPECT_FALSE(offered(R"(,"status":"false")"));
  EXPECT_FALSE(offered(R"(,"status":0)"));
  EXPECT_FALSE(offered(""));
  GameMain::instance().adoptSeed(JSONParse::Parse(R"({"cities":[[7,"Home",1,1,0,0,1,1]]})"));
  EXPECT_FALSE(MoreGames::ShowMore());
  // Removes the GameMain node made above, so later tests do not find its seed.
  engine::scene::clear();
}

}  // namespace
}  // namespace vellgard
