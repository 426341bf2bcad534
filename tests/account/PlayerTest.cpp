// The player's own name and level as the seed gave them at the last synchronisation: the level that opens the offers
// for gems on the building and academy screens.
#include <gtest/gtest.h>

#include "account/Player.h"
#include "core/JSONParse.h"
#include "core/RestartEventTrigger.h"

namespace vellgard {
namespace {

class PlayerTest : public ::testing::Test {
 protected:
  ~PlayerTest() override { PerSession<Player>::drop(); }
};

TEST_F(PlayerTest, TheLevelIsTheTitleOfTheSeedAsOfTheLastSynchronisation) {
  Player& player = Player::getInstance();
  EXPECT_FALSE(player.playerVO());
  EXPECT_EQ(player.level(), 0);

  const Hash seed = JSONParse::Parse(R"({"player": {"name": "Aldric", "sex": "1", "prefix": "Sir", "title": 7}})");
  player.init(seed);
  const auto record = player.playerVO();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->name, "Aldric");
  EXPECT_EQ(record->sex, 1);
  EXPECT_EQ(record->prefix, "Sir");
  EXPECT_EQ(player.level(), 7);

  // A change made in place is seen only once the model reads the seed again, into the same record.
  seed.set("player", JSONParse::Parse(R"({"title": 4})"));
  EXPECT_EQ(player.level(), 7);
  player.syncPlayerVO();
  EXPECT_EQ(player.playerVO(), record);
  EXPECT_EQ(player.level(), 4);
  EXPECT_EQ(record->name, "") << "a key the record lost is read as empty";
  EXPECT_EQ(record->sex, 0);
}

TEST_F(PlayerTest, ARestartStartsAnEmptyModel) {
  Player::getInstance().init(JSONParse::Parse(R"({"player": {"title": 9}})"));
  const Player* before = &Player::getInstance();
  RestartEventTrigger::OnRestart();
  Player& after = Player::getInstance();
  EXPECT_NE(&after, before);
  EXPECT_FALSE(after.playerVO());
  EXPECT_EQ(after.level(), 0);
}

}  // namespace
}  // namespace vellgard
