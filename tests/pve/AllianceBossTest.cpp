/*
 * Feeds PVEManager JSON answers about alliance bosses and reads back what they leave on the maps,
 * in the boss lists and in the cool-downs. The fixture stores a campaign of two maps and a boss
 * table, builds the normal campaign, and clears the manager after each test. Bosses arrive by
 * three routes: a block through UpdateAllianceBoss, a listing through RefreshAllianceBoss, and a
 * battle answer through CampaignResult. The other campaigns are not built here and serve just as
 * arguments.
 */
#include <gtest/gtest.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "pve/AllianceBossGDS.h"
#include "pve/CampaignResult.h"
#include "pve/PVEManager.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

// The one level of a map has the id mapId * 1000 + 1, so map 1001 holds level 1001001, and a boss
// found at 1001999 is none of the levels written here.
std::string mapJson(int mapId) {
  return fmt::format(R"({{"attributes": {{"id": {}, "unlock_nextlv_keys": 3, "abx": 40, "aby": 50}}, "levels": {{
      "{}": {{"id": {}, "type": "boss", "icon": "i", "klv": "1", "npc_might": 10, "reward": {{"gold": 5}},
      "npc_life": 40}}}}}})",
                     mapId, mapId * 1000 + 1, mapId * 1000 + 1);
}

std::string campaignJson() {
  return fmt::format(R"({{"ok": true, "ver": 1, "data": {{"group_sort": {{"a0": 1}}, "chapters": {{
      "1": {{"attributes": {{"id": 1, "group": 1}}, "maps": {{"1": {}, "2": {}}}}}}}}}}})",
                     mapJson(1001), mapJson(1002));
}

Hash parse(std::string_view json) { return JSONParse::Parse(json); }

class AllianceBosses : public ScratchDevice {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test dereferences a map that was
    // not built.
    ASSERT_TRUE(Datas::Instance().setPVEData(campaignJson(), true));
    // The rows stand out of order and one id is written 07, which the lookup test at the end
    // relies on.
    ASSERT_TRUE(AllianceBossGDS::instance().SetAllianceBossData(
        "bossID,name,headIcon,icon,level,unitID,unitNum,damage,badRewards,goodRewards\n"
        "3,Allianceboss.Name3,allianceBoss_3,allianceBoss_3,12,6,52000,104000,10007,20001\n"
        "07,Allianceboss.Name1,allianceBoss_1,allianceBoss_1,5,4,24000,48000,10005,10006\n",
        true, false));
    manager().InitByCampaignType(CampaignType::Normal);
  }
  void TearDown() override { PVEManager::Clear(); }
  static PVEManager& manager() { return PVEManager::instance(); }
  static Shared<PVEMap> map(int id) { return manager().GetMapByID(id, CampaignType::Normal); }
};

TEST_F(AllianceBosses, ASeedBlockPutsTheBossOnItsMapPastTheMapsOwnLevelsAndClearsTheOthers) {
  manager().UpdateAllianceBoss(parse(R"({"1002": {"boss_type": 3, "bossId": 9, "alive_time": 60}})"), 0);
  ASSERT_TRUE(map(1002)->openAllianceBoss);

  const Hash block = parse(R"({"1001": {"boss_type": 3, "bossId": 77, "alive_time": 3600}})");
  manager().UpdateAllianceBoss(block, CampaignType::Normal);
  manager().UpdateAllianceBoss(block, CampaignType::Normal);
  // A boss level's id is the map's times 1000 plus 999. The repeated block adds 1001999 once, and
  // 1002999 stays although the boss of 1002 is closed, so being listed does not mean being open.
  EXPECT_EQ(manager().GetAllianceBossMapListByCampaignType(CampaignType::Normal),
            (std::vector<std::string>{"1002999", "1001999"}));
  EXPECT_EQ(map(1001)->allianceBossTrueID, 77);
  EXPECT_FALSE(map(1002)->openAllianceBoss);

  // The boss's level is its own: the map's first level is still the campaign's.
  const auto boss = manager().getLevelbyId(1001999, CampaignType::Normal);
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(boss->isAllianceBoss());
  EXPECT_EQ(boss->lastTime, 3600);
  const auto first = manager().getLevelbyId(1001001, CampaignType::Normal);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->isAllianceBoss());

  manager().UpdateAllianceBoss({}, CampaignType::Normal);
  EXPECT_FALSE(map(1001)->openAllianceBoss);

  // A rebuild of the campaign starts its boss list afresh, as the next seed block refills it.
  manager().InitByCampaignType(CampaignType::Normal);
  EXPECT_TRUE(manager().GetAllianceBossMapListByCampaignType(CampaignType::Normal).empty());
}

TEST_F(AllianceBosses, AListingSortsBossesIntoLivingFallenAndFledAndKeepsAbsentCoolDowns) {
  // The listing below carries no cool-down at all: normal drops from 90 to 0 while elite keeps its
  // 40.
  manager().SetAllianceBossCoolDownTime(CampaignType::Elite, 40);
  manager().SetAllianceBossCoolDownTime(CampaignType::Normal, 90);
  // Boss 1 has status 0 and boss 2 has no time left. Boss 3 has both status 1 and time, so it
  // alone is put on its map: 1001 is closed and 1002 takes id 3, not 2.
  manager().RefreshAllianceBoss(parse(R"({"rewardCount": 2, "data": {
      "1": {"id": 1, "mapId": 1001, "boss_type": 3, "alive_time": 500, "status": 0, "type": 0},
      "2": {"id": 2, "mapId": 1002, "boss_type": 3, "alive_time": 0, "status": 1, "type": 0},
      "3": {"id": 3, "mapId": 1002, "boss_type": 3, "alive_time": 120, "status": 1, "type": 0}}})"));
  EXPECT_EQ(manager().g_rewardCount, 2);
  EXPECT_EQ(manager().GetAllianceBossCoolDownTime(CampaignType::Normal), 0);
  EXPECT_EQ(manager().GetAllianceBossCoolDownTime(CampaignType::Elite), 40);
  EXPECT_FALSE(map(1001)->openAllianceBoss);
  EXPECT_EQ(map(1002)->allianceBossTrueID, 3);

  const auto ids = [](const std::vector<Hash>& list) {
    std::vector<int> out;
    for (const Hash& boss : list) out.push_back(boss.child("id").toInt());
    return out;
  };
  // Living, fallen, fled. Reading the list changes what the next read returns, so an extra call in
  // this test would break the expectation after it.
  EXPECT_EQ(ids(manager().getAllianceBoss()), (std::vector<int>{3, 1, 2}));
  // Without a new listing the fallen and the fled are added again, as the list has always done.
  EXPECT_EQ(ids(manager().getAllianceBoss()), (std::vector<int>{3, 1, 2, 1, 2}));
}

TEST_F(AllianceBosses, TheBossOfAMapOpenedFromItComesFirstAndIsMarkedOnlyWhereItCarriesTheMark) {
  manager().RefreshAllianceBoss(parse(R"({"data": {
      "1": {"id": 1, "mapId": 1001, "boss_type": 3, "alive_time": 500, "status": 1, "type": 0},
      "2": {"id": 2, "mapId": 1002, "boss_type": 3, "alive_time": 500, "status": 1, "type": 0, "selected": 0},
      "3": {"id": 3, "mapId": 1001, "boss_type": 3, "alive_time": 0, "status": 1, "type": 0}}})"));
  // Boss 2 moves ahead of boss 1 and its mark turns from 0 to 1; boss 3, out of time, stays last.
  const auto list = manager().getActiveAllianceBoss(1002, CampaignType::Normal);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].child("id").toInt(), 2);
  EXPECT_EQ(list[0].child("selected").toInt(), 1);
  EXPECT_EQ(list[2].child("id").toInt(), 3);
  EXPECT_EQ(manager().getCurAllianceBoss(1002).child("id").toInt(), 2);

  // A record without the mark is moved to the front all the same, unmarked; another campaign's map is not chosen.
  const auto unmarked = manager().getActiveAllianceBoss(1001, CampaignType::Normal);
  EXPECT_EQ(unmarked[0].child("id").toInt(), 1);
  EXPECT_FALSE(unmarked[0].has("selected"));
  EXPECT_EQ(manager().getActiveAllianceBoss(1002, CampaignType::Elite)[0].child("id").toInt(), 1);
  EXPECT_TRUE(manager().getCurAllianceBoss(4004).keys().empty());
}

TEST_F(AllianceBosses, CoolDownsAndPricesAnswerOnlyForTheThreeCampaigns) {
  EXPECT_EQ(manager().GetAllianceBossCoolDownPrice(CampaignType::Normal), 100);
  EXPECT_EQ(manager().GetAllianceBossCoolDownPrice(CampaignType::Epic), 106);
  EXPECT_EQ(manager().GetAllianceBossCoolDownPrice(CampaignType::Period), -1);
  EXPECT_EQ(manager().GetAllianceBossCoolDownTime(CampaignType::Period), -1);
  // Setting a campaign outside the three has no effect: it still reads -1.
  manager().SetAllianceBossCoolDownTime(CampaignType::Period, 50);
  EXPECT_EQ(manager().GetAllianceBossCoolDownTime(CampaignType::Period), -1);
}

TEST_F(AllianceBosses, ABossCalledUpByABattleJoinsTheBossesOnOtherMaps) {
  manager().UpdateAllianceBoss(parse(R"({"1001": {"boss_type": 3, "bossId": 9, "alive_time": 600}})"), 0);
  // store has to run first, as applyAndShow takes no answer of its own. Unlike a block through
  // UpdateAllianceBoss, the boss brought for 1002 leaves the one on 1001 open.
  CampaignResult::store(parse(R"({"lid": 1002001, "winner": 1, "alliancePVE": {"activeBoss":
      {"mapid": 1002, "boss_type": 3, "bossId": 10, "alive_time": 3600}}})"),
                        CampaignType::Normal);
  CampaignResult::applyAndShow();
  EXPECT_EQ(map(1001)->allianceBossTrueID, 9);
  EXPECT_EQ(map(1002)->allianceBossTrueID, 10);
  EXPECT_EQ(manager().GetAllianceBossMapListByCampaignType(CampaignType::Normal),
            (std::vector<std::string>{"1001999", "1002999"}));
}

TEST_F(AllianceBosses, ACoolDownCountsDownFromWhenItWasLastSet) {
  // The clock is shared by the tests, so it is put back at the end. The checks between are
  // EXPECTs, which do not leave the test early.
  const std::int64_t before = GameMain::unixtime();
  GameMain::adjustUnixtime(1'800'000'000);
  manager().RefreshAllianceBoss(parse(R"({"activeAtkTime": 90, "activeAtkEpicTime": 20})"));
  GameMain::adjustUnixtime(1'800'000'030);
  // Thirty seconds on, 90 leaves 60, and 20 stops at 0 rather than falling to -10.
  EXPECT_EQ(manager().AllianceBossCoolDownLeft(CampaignType::Normal), 60);
  EXPECT_EQ(manager().AllianceBossCoolDownLeft(CampaignType::Epic), 0);
  EXPECT_EQ(manager().AllianceBossCoolDownLeft(CampaignType::Elite), 0);
  EXPECT_EQ(manager().AllianceBossCoolDownLeft(CampaignType::Period), -1);
  // Set again at second 30, the count starts anew: at second 35 it has 10 - 5 = 5 left, where the
  // first setting's start would leave none.
  manager().SetAllianceBossCoolDownTime(CampaignType::Normal, 10);
  GameMain::adjustUnixtime(1'800'000'035);
  EXPECT_EQ(manager().AllianceBossCoolDownLeft(CampaignType::Normal), 5);
  GameMain::adjustUnixtime(before);
}

TEST_F(AllianceBosses, TheTableFindsABossByTheDecimalTextOfItsId) {
  EXPECT_EQ(AllianceBossGDS::instance().getBossByID(3).child("unitNum").toText(), "52000");
  // The number 7 is looked up as the text 7, which does not match the row written 07.
  EXPECT_FALSE(AllianceBossGDS::GetBossByID(7).has_value());
  EXPECT_FALSE(AllianceBossGDS::instance().getBossByID(4));
}

}  // namespace
}  // namespace vellgard
