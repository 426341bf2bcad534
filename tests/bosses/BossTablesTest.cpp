/*
 * Feeds small comma-separated tables to the boss data stores and checks which row each lookup
 * gives back, then checks the level field and the summon form that the personal boss screen
 * builds. Each save replaces the whole table, so a test can load several in turn and read only the
 * latest. The stores are reached through shared instances, and one test reads them on the main
 * thread while another thread saves. The text helpers of the screen are called directly, with a
 * bare slider or parsed JSON in place of the window.
 */
#include <atomic>
#include <thread>

#include "bosses/BossTables.h"
#include "bosses/screens/SelectPersonalBossLevel.h"
#include "core/JSONParse.h"
#include "gamedata/Strings.h"
#include "tests/support/GivenStrings.h"
#include "tests/support/Sandbox.h"
#include "ui/widgets/Slider.h"

namespace vellgard {
namespace {

constexpr char kLevelHeader[] =
    "RB_Id,Boss_Level,LvUp_Num,Boss_Unit,Boss_Buff,Show_Reward,L1,L2,L3,L4,L5,L6,L7,L8,L9,L10\n";
constexpr char kConfigHeader[] =
    "RB_Id,Boss_Type,Boss_Name,Boss_Time,Call_Item,Call_Reward,Boss_marchLimit,Boss_GenerateRadius,Daily_limit\n";

// The reward column is 500 plus the level, so a row can be recognised by something other than its
// level: level 2 carries 502.
std::string levelLine(int boss, int level, const std::string& units = "4_1_100") {
  return fmt::format("{},{},0,{},0,{},0,0,0,0,0,0,0,0,0,0\n", boss, level, units, 500 + level);
}

struct BossTablesTest : Sandbox {
  RallyBossLevelGDS& levels = RallyBossLevelGDS::Instance();
  RallyBossConfigGDS& configs = RallyBossConfigGDS::Instance();

  // Gives the level of the row found, not the level asked for, since the two can differ. A lookup
  // that finds nothing counts as -1.
  std::vector<int> levelsFound(int boss, std::initializer_list<int> asked) {
    std::vector<int> found;
    for (const int level : asked) {
      const auto row = levels.GetRallyBossLevelGDS(boss, level);
      found.push_back(row ? row->Boss_Level : -1);
    }
    return found;
  }
};

TEST_F(BossTablesTest, LevelsAreKeptInOrderAndLookedUpByPositionThenByValue) {
  // The rows of boss 1 arrive as 1, 3, 2. Boss 2 starts at level 2, so its positions and its
  // levels disagree: position 2 holds level 3, yet asking for 2 must give level 2.
  ASSERT_TRUE(levels.SaveDataToLocal(std::string(kLevelHeader) + levelLine(1, 1) + levelLine(1, 3) + levelLine(1, 2) +
                                     levelLine(2, 2) + levelLine(2, 3) + levelLine(2, 4)));
  EXPECT_EQ(levelsFound(1, {1, 2, 3, 4}), (std::vector{1, 2, 3, -1}));
  // Without a first level, the row at the first position stands in for it.
  EXPECT_EQ(levelsFound(2, {1, 2, 3, 4, 5, 0, -1}), (std::vector{2, 2, 3, 4, -1, -1, -1}));
  EXPECT_FALSE(levels.GetRallyBossLevelGDS(0, 1));
  EXPECT_FALSE(levels.GetRallyBossLevelGDS(3, 1));
  EXPECT_EQ(levels.GetRallyBossLevelGDS(1, 2)->Show_Reward, "502");
}

TEST_F(BossTablesTest, AnEmptyLineEndsTheTableAndAFaultyRowKeepsThoseBeforeIt) {
  ASSERT_TRUE(levels.SaveDataToLocal(std::string(kLevelHeader) + levelLine(1, 1) + "\n" + levelLine(1, 2)));
  EXPECT_EQ(levelsFound(1, {1, 2}), (std::vector{1, -1}));
  // The row that starts with x cannot be read as a boss id. Level 1 before it stays and level 2
  // after it is never reached, but the save still reports success.
  ASSERT_TRUE(levels.SaveDataToLocal(std::string(kLevelHeader) + levelLine(1, 1) + "x,2\n" + levelLine(1, 2)));
  EXPECT_EQ(levelsFound(1, {1, 2}), (std::vector{1, -1}));
  // A header without rows is a valid table, and it takes away level 1 of the save before.
  ASSERT_TRUE(levels.SaveDataToLocal(kLevelHeader));
  EXPECT_EQ(levelsFound(1, {1}), (std::vector{-1}));
}

TEST_F(BossTablesTest, TheLastConfigurationOfAnItemOrABossCounts) {
  ASSERT_TRUE(configs.SaveDataToLocal(std::string(kConfigHeader) + "1,1,RallyBoss^Old,0,81100,0,5,8,2\n" +
                                      "2,1,RallyBoss^New,0,81100,0,5,8,2\n" + "2,1,RallyBoss^Newer,0,81101,0,5,8,2\n"));
  // Two rows name item 81100 and two name boss 2, and in each lookup the later row wins. The
  // lookups are separate: the first row loses its item to the second but is still found by its
  // boss id 1.
  EXPECT_EQ(configs.GetRallyBossConfigGDS(81100)->Boss_Name, "RallyBoss^New");
  EXPECT_EQ(configs.GetRallyBossConfigGDSByRbId(2)->Boss_Name, "RallyBoss^Newer");
  EXPECT_EQ(configs.GetRallyBossConfigGDSByRbId(1)->Call_Item, 81100);
  EXPECT_FALSE(configs.GetRallyBossConfigGDS(0));
  EXPECT_FALSE(configs.GetRallyBossConfigGDS(81102));
  EXPECT_FALSE(DragonGDS::Instance().GetDragonGDS(-1));
}

TEST(BossStrength, IsTheSumOfTheThirdParts) {
  EXPECT_EQ(bossTables::fullStrength("4_2_3000:6_2_2000"), 5000);
  // A unit with no third part adds nothing, so only the 3000 counts.
  EXPECT_EQ(bossTables::fullStrength("4_2_3000:6_2"), 3000);
  EXPECT_EQ(bossTables::fullStrength(""), 0);
}

TEST_F(BossTablesTest, ADownloadReadOnTheWritersThreadNeverHidesARowFromTheMainThread) {
  const std::string table = std::string(kLevelHeader) + levelLine(1, 1) + levelLine(1, 2) + levelLine(1, 3);
  // The table is filled once before the writer starts, so the rows exist from the first lookup and
  // any miss comes from a save in progress.
  ASSERT_TRUE(levels.SaveDataToLocal(table));
  std::atomic<bool> done = false;
  // The thread uses the flag and the table by reference. It is declared after them and joins when
  // it is destroyed, so both outlive it.
  std::jthread writer([&] {
    for (int round = 0; round < 200; ++round) levels.SaveDataToLocal(table);
    done = true;
  });
  int misses = 0;
  while (!done)
    for (const int level : {1, 2, 3})
      if (!levels.GetRallyBossLevelGDS(1, level)) ++misses;
  EXPECT_EQ(misses, 0);
}

TEST_F(BossTablesTest, TheLevelFieldKeepsToTheLevelsOffered) {
  Slider& slider = *build("{type: Slider}").get<Slider>();
  slider.Init(5);
  // Typing 12 with five levels on offer gives 5, and the slider moves along with the text.
  EXPECT_EQ(SelectPersonalBossLevel::filterLevel(slider, 5, "12"), "5");
  EXPECT_EQ(slider.GetCurValue(), 5);
  EXPECT_EQ(SelectPersonalBossLevel::filterLevel(slider, 5, "a3"), "3");
  // Zero leaves the field empty rather than forcing a level while the player may still be typing.
  // An empty field is settled when the input ends, as the next check shows.
  EXPECT_EQ(SelectPersonalBossLevel::filterLevel(slider, 5, "0"), "");
  EXPECT_EQ(SelectPersonalBossLevel::endLevelInput(slider, 1, ""), "1");
  EXPECT_EQ(slider.GetCurValue(), 1);
  EXPECT_EQ(SelectPersonalBossLevel::endLevelInput(slider, 1, "4"), "4");
}

TEST(BossSummons, PostsThePriceOnlyWhenTheItemIsBought) {
  const auto form = [](int gems) {
    std::vector<std::string> fields;
    for (const Value& field : SelectPersonalBossLevel::summonForm(7, 81000, 3, gems))
      fields.push_back(field.toString());
    return fields;
  };
  // The last two fields are the purchase flag and the price: 0 gems posts 0 and 0, 200 gems posts
  // 1 and 200.
  EXPECT_EQ(form(0), (std::vector<std::string>{"7", "81000", "3", "0", "0"}));
  EXPECT_EQ(form(200), (std::vector<std::string>{"7", "81000", "3", "1", "200"}));
  EXPECT_EQ(SelectPersonalBossLevel::getRewardDetails(JSONParse::Parse(R"({"reward": []})")), "");
  const GivenStrings strings(1, "itemName.i3:Gold Bar\nitemName.i501:Rune of Haste\n");
  EXPECT_EQ(SelectPersonalBossLevel::getRewardDetails(JSONParse::Parse(R"({"reward": [{"3": 2}, {"501": 1}]})")),
            "  Gold Bar × 2, Rune of Haste × 1.");
  // A reward this game has no name for is left out, never shown by its lookup key.
  EXPECT_EQ(SelectPersonalBossLevel::getRewardDetails(JSONParse::Parse(R"({"reward": [{"3": 2}, {"9999": 1}]})")),
            "  Gold Bar × 2.");
  // With its only reward left out the text is wholly empty, without the leading blanks or the full
  // stop.
  EXPECT_EQ(SelectPersonalBossLevel::getRewardDetails(JSONParse::Parse(R"({"reward": [{"9999": 1}]})")), "");
}

}  // namespace
}  // namespace vellgard
