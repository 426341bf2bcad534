/*
 * Checks the campaign model from stored tables to playable state. Datas holds the tables,
 * InitByCampaignType builds chapters, maps and levels from them, SysData unlocks and chains them,
 * and histories and won levels then move the current level, map and chapter on. The fixture runs
 * the first two steps for the normal campaign and clears the manager afterwards, as it is a
 * singleton that outlives a test. Ids nest: level 2001001 is the first of map 2001, which belongs
 * to chapter 2. Levels, energy and the menu's time text are also tested without a campaign.
 */
#include <gtest/gtest.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "pve/PVEManager.h"
#include "pve/screens/CampaignMenu.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

/// A map node of `count` levels, the last a boss; its id is `mapId`.
std::string mapJson(int mapId, int count, int keys = 3) {
  // The last level gets type boss, so a map of one level, such as 2002, holds just a boss. Normal
  // levels carry npc_life too, which lets a test see that they do not use it.
  std::string levels;
  for (int n = 1; n <= count; ++n) {
    const long long id = mapId * 1000LL + n;
    levels += fmt::format(R"({}"{}": {{"id": {}, "type": "{}", "icon": "i", "klv": "1", "npc_might": 10,
        "reward": {{"gold": 5}}, "npc_life": 40}})",
                          n == 1 ? "" : ",", id, id, n == count ? "boss" : "normal");
  }
  return fmt::format(R"({{"attributes": {{"id": {}, "unlock_nextlv_keys": {}}}, "levels": {{{}}}}})", mapId, keys,
                     levels);
}

/// Chapters 1 (maps 1001-1003) and 2 (2001-2002) in group 1, chapter 3 in group 2, listed as groups 2 then 1.
std::string campaignJson() {
  // Chapter 1 lists its maps as 3, 1, 2, so a numeric order has to come from the builder. Chapter
  // 4 is in group 9, which group_sort does not name. The mapJson arguments follow the
  // placeholders, not the ids.
  return fmt::format(R"({{"ok": true, "ver": 1, "data": {{"group_sort": {{"a0": 2, "a1": 1}}, "chapters": {{
      "1": {{"attributes": {{"id": 1, "group": 1}}, "maps": {{"3": {}, "1": {}, "2": {}}}}},
      "2": {{"attributes": {{"id": 2, "group": 1}}, "maps": {{"1": {}, "2": {}}}}},
      "3": {{"attributes": {{"id": 3, "group": 2}}, "maps": {{"1": {}}}}},
      "4": {{"attributes": {{"id": 4, "group": 9}}, "maps": {{"1": {}}}}}}}}}}})",
                     mapJson(1003, 4), mapJson(1001, 4), mapJson(1002, 2), mapJson(2001, 3), mapJson(2002, 1),
                     mapJson(3001, 2), mapJson(4001, 2));
}

Hash parse(std::string_view json) { return JSONParse::Parse(json); }

class Campaign : public ScratchDevice {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Datas::Instance().setPVEData(campaignJson(), true));
    manager().InitByCampaignType(CampaignType::Normal);
  }
  void TearDown() override { PVEManager::Clear(); }
  static PVEManager& manager() { return PVEManager::instance(); }
  static Shared<PVEMap> map(int id) { return manager().GetMapByID(id, CampaignType::Normal); }
  /// Opens chapters 1 and 2 and chains them, as a history answer does.
  static void sync(const char* chapterMaps = R"({"1": {"1001": {"collected_keys": 2, "unlocked_me": 1,
      "activated": 1}}})") {
    // A chapter missing from chapterMaps stays locked even when chained: with the default, chapter
    // 2 follows chapter 1 but is not open. A prev of -1 means that no chapter comes before.
    manager().SysData(parse(fmt::format(R"({{"chapter_maps": {}, "chapter_chain": {{"1": {{"prev": -1, "next": 2}},
        "2": {{"prev": 1, "next": 3}}}}}})",
                                        chapterMaps)),
                      CampaignType::Normal);
  }
};

TEST_F(Campaign, BuildsChaptersGroupByGroupAndMapsInNumericOrder) {
  const auto* ids = manager().GetChapterIDsByCampaignType(CampaignType::Normal);
  ASSERT_NE(ids, nullptr);
  EXPECT_EQ(*ids, (std::vector<int>{3, 1, 2, 0}));  // group 9 is not listed: its place stays 0
  EXPECT_EQ(manager().GetPveChapter(1, 0)->getMapIDS(), (std::vector<int>{1001, 1002, 1003}));
  EXPECT_EQ(manager().GetChaptersArray(0).size(), 3u);
  // Places count from 1 in the list 3, 1, 2, which leaves 0 to mean not found.
  EXPECT_EQ(manager().getOrderById(1, 0), 2);
  // An unknown kind has no table, yet a single chapter asked for with it comes from the normal
  // campaign. Kind 2 is the reverse: it shares the normal table but does not fall back for a
  // single chapter.
  EXPECT_EQ(manager().GetPveChaptersByType(7), nullptr);
  EXPECT_EQ(manager().GetPveChaptersByType(2), manager().GetPveChaptersByType(0));
  EXPECT_EQ(manager().GetPveChapter(1, 7), manager().GetPveChapter(1, 0));
  EXPECT_EQ(manager().GetPveChapter(1, 2), nullptr);  // no time-period chapter runs
}

TEST_F(Campaign, AKindWhoseTableWasNeverBuiltIsReportedAndFetchedAgain) {
  auto& versions = Datas::Instance();
  // Two versions are set to show that the query resets just the kind asked for: elite goes from 5
  // to 1, epic keeps 7. The log names 5, the version before the reset.
  versions.setElitePVEVer(5);
  versions.setEpicPVEVer(7);
  EXPECT_TRUE(manager().GetChaptersArray(CampaignType::Elite).empty());
  EXPECT_EQ(versions.getElitePveVer(), 1);  // the next version check downloads the elite table again
  EXPECT_EQ(versions.getEpicPveVer(), 7);
  const std::string log = versions.getErrorLog();
  EXPECT_NE(log.find("Not found correct PVE gdsVer."), std::string::npos) << log;
  EXPECT_NE(log.find("local ver is 5,campaignType=1"), std::string::npos) << log;
  EXPECT_TRUE(manager().ChapatersExceptCurrent(CampaignType::Elite).empty());
  EXPECT_EQ(manager().getOrderById(1, CampaignType::Elite), 0);
  EXPECT_EQ(manager().GetChaptersArray(CampaignType::Period).size(), 3u);  // the normal chapters
}

TEST_F(Campaign, KeysGoToTheCurrentChaptersMapOrElseToTheChapterBeforeIt) {
  sync();
  // A level id picks the chapter: 2001001 lies in chapter 2. The same call records it as
  // marchLevel.
  manager().SetCurChapter(2001001, CampaignType::Normal);
  EXPECT_EQ(manager().CurrentChapter()->Id, 2);
  EXPECT_EQ(manager().marchLevel, 2001001);
  manager().UpdateCurMapKey(2, 2002);
  EXPECT_EQ(map(2002)->curKeys, 2);
  manager().UpdateCurMapKey(3, 1003);  // the last map of chapter 1, which chains before chapter 2
  EXPECT_EQ(map(1003)->curKeys, 3);
  manager().UpdateCurMapKey(4, 3001);  // in neither: nothing changes
  EXPECT_EQ(map(3001)->curKeys, 0);

  // The elite campaign numbers its maps as the normal one does: its key, used while the normal campaign is current,
  // goes to the elite map and leaves the normal map of the same id alone.
  ASSERT_TRUE(Datas::Instance().SetElitePVEData(campaignJson(), true));
  manager().InitByCampaignType(CampaignType::Elite);
  const auto elite = manager().GetMapByID(2002, CampaignType::Elite);
  ASSERT_NE(elite, nullptr);
  ASSERT_NE(elite, map(2002));
  manager().UpdateCurMapKey(1, 2002, CampaignType::Elite);
  EXPECT_EQ(elite->curKeys, 1);
  EXPECT_EQ(map(2002)->curKeys, 2);
  manager().UpdateCurMapKey(3, 2002, CampaignType::Normal);  // the current kind keeps the current chapter's lookup
  EXPECT_EQ(map(2002)->curKeys, 3);
  EXPECT_EQ(elite->curKeys, 1);

  EXPECT_TRUE(manager().IsFinalMap(1, 1003, CampaignType::Normal));
  EXPECT_FALSE(manager().IsFinalMap(1, 1002, CampaignType::Normal));
  EXPECT_FALSE(manager().IsFinalMap(9, 9003, CampaignType::Normal));
  // Map order counts from 0, unlike getOrderById: 1002 is the second map and gives 1.
  EXPECT_EQ(manager().GetMapOrder(*map(1002)), 1);
  EXPECT_EQ(manager().GetLevelName(9009009, CampaignType::Normal), "");
  EXPECT_EQ(manager().GetLevelName(1001001, CampaignType::Normal), Datas::getArString("pve_title.l_1001001"));
}

TEST_F(Campaign, PlacesLevelsOnTheirMap) {
  struct Case {
    int map;
    long long level;
    lItemPos pos;
  };
  // On short maps the roles overlap and the one nearer the end wins: 1002 has two levels, so its
  // first is lastSecond and not start, and the only level of 2002 is end. An id that the map does
  // not hold, 1001009, counts as an alliance boss.
  for (const auto& [mapId, level, pos] : {Case{1001, 1001001, lItemPos::start}, Case{1001, 1001002, lItemPos::normal},
                                          Case{1001, 1001003, lItemPos::lastSecond}, Case{1001, 1001004, lItemPos::end},
                                          Case{1002, 1002001, lItemPos::lastSecond}, Case{2002, 2002001, lItemPos::end},
                                          Case{1001, 1001009, lItemPos::allianceboss}})
    EXPECT_EQ(map(mapId)->getItemPos(level), pos) << level;
  const auto orphan = makeShared<PVELevel>(parse(R"({"id": 9009001, "type": "x", "icon": "", "klv": "", "npc_might": 1,
      "reward": {}})"));
  EXPECT_EQ(manager().GetLevelPos(*orphan), lItemPos::notfund);
  // The table gives this level an npc_life of 40 too, but not being a boss it does not take it.
  EXPECT_EQ(map(1001)->getLevelByid(1001001)->BossHP, PVELevel::kNoBossLife);
  EXPECT_EQ(map(1001)->BossLevel()->Id, 1001004);
  EXPECT_EQ(map(1001)->BossLevel()->BossHP, 40);
}

TEST_F(Campaign, SyncOpensChaptersAndMapsAndChainsThem) {
  sync();
  const auto first = manager().GetPveChapter(1, 0);
  EXPECT_FALSE(first->Locked);
  EXPECT_TRUE(manager().GetPveChapter(2, 0)->Locked);
  EXPECT_FALSE(map(1001)->locked);
  EXPECT_EQ(map(1001)->curKeys, 2);
  EXPECT_TRUE(map(1001)->showKey);
  EXPECT_TRUE(map(1002)->locked);
  EXPECT_FALSE(manager().allPassed);
  EXPECT_EQ(manager().CurrentChapter()->Id, 3);  // no latest march: the first chapter of the list
  // The map before the first of a chapter is the last one of the chapter chained before it; 1001
  // has none, as chapter 1 has prev -1.
  EXPECT_EQ(manager().getPreMap(2001, 0)->Id, 1003);
  EXPECT_EQ(manager().getPreMap(1001, 0), nullptr);
  EXPECT_EQ(manager().getNextChapter(1, 0)->Id, 2);
}

TEST_F(Campaign, ACheckWithoutADueSyncLeavesTheChaptersThatScreensHold) {
  sync();
  const auto chapter = manager().GetPveChapter(1, 0);
  bool called = false;
  manager().CheckPveData([&] { called = true; });
  EXPECT_TRUE(called);
  // Compares pointers: after a rebuild, open screens would hold chapters that the manager no
  // longer updates.
  EXPECT_EQ(manager().GetPveChapter(1, 0), chapter);
  EXPECT_FALSE(chapter->Locked);
  EXPECT_EQ(map(1001)->curKeys, 2);
  EXPECT_EQ(manager().getNextChapter(1, 0)->Id, 2);
}

TEST_F(Campaign, AnEmptyHistoryOpensTheFirstChapterButNotALaterOne) {
  // Chapter 2 is named without maps. The same empty history then opens level 1001001 in the first
  // chapter, but in the second leaves 2001 locked though it becomes the current map.
  sync(R"({"1": {"1001": {"unlocked_me": 1}}, "2": {}})");
  const auto first = manager().GetPveChapter(1, 0), second = manager().GetPveChapter(2, 0);
  first->updatePastMapAndLevels(parse(R"({"chapterId": 1, "level_data": {}, "map_keys": {}})"));
  EXPECT_FALSE(map(1001)->locked);
  EXPECT_EQ(map(1001)->CurrentLevel()->Id, 1001001);
  EXPECT_EQ(map(1001)->getLevelByid(1001001)->showState, renderState::hilight);
  EXPECT_EQ(map(1001)->getLevelByid(1001002)->showState, renderState::locked);
  second->updatePastMapAndLevels(parse(R"({"chapterId": 2, "level_data": {}, "map_keys": {}})"));
  EXPECT_TRUE(map(2001)->locked);
  EXPECT_EQ(second->CurrentMap()->Id, 2001);
}

TEST_F(Campaign, HistoryMarksWonLevelsAndHighlightsTheNext) {
  sync();
  const auto chapter = manager().GetPveChapter(1, 0);
  // The score read is stt, not st: 1001001 gives 90 and not 50. With two levels won, the third
  // becomes current and the fourth stays locked. The key count of 1 replaces the 2 from sync.
  chapter->updatePastMapAndLevels(parse(R"({"chapterId": 1,
      "level_data": {"1001": {"1001001": {"wincnt": 2, "st": 50, "stt": 90}, "1001002": {"wincnt": 1, "stt": 70}}},
      "map_data": {"1001": {"stt": 160}}, "map_keys": {"mid": 1001, "collected_keys": 1, "activated": 1}})"));
  const auto first = map(1001);
  EXPECT_EQ(first->getLevelByid(1001002)->showState, renderState::normal);
  EXPECT_EQ(first->CurrentLevel()->Id, 1001003);
  EXPECT_EQ(first->getLevelByid(1001003)->showState, renderState::hilight);
  EXPECT_EQ(first->getLevelByid(1001004)->showState, renderState::locked);
  EXPECT_TRUE(first->showBossAvatar);
  EXPECT_EQ(first->curKeys, 1);
  EXPECT_TRUE(first->showExit);
  EXPECT_EQ(first->score.newMapScore, 160);
  EXPECT_EQ(first->score.getLSbyLid(1001001), 90);
  EXPECT_EQ(first->score.getLSbyLid(1001003), -1);
  EXPECT_EQ(chapter->CurrentMap()->Id, 1002);  // the next map, locked until 1001 has its keys
  EXPECT_TRUE(map(1002)->locked);

  // A first level whose record shows no win stays the one to play.
  chapter->updatePastMapAndLevels(parse(R"({"chapterId": 1, "level_data": {"1002": {"1002001": {"wincnt": 0}}},
      "map_keys": {"mid": 1001}})"));
  EXPECT_EQ(map(1002)->CurrentLevel()->Id, 1002001);
}

TEST_F(Campaign, WinningAdvancesTheMapAndTheLastMapOpensTheNextChapter) {
  sync(R"({"1": {"1001": {"unlocked_me": 1}, "1002": {"unlocked_me": 1}, "1003": {"unlocked_me": 1}}})");
  const auto last = map(1003);
  last->setToDefaultState();
  // The argument is the level just won. A win sets other states than a history does: h2normal,
  // unlock and firstshow here, against normal, hilight and locked there.
  last->activeNextLevel(1003001);
  EXPECT_EQ(last->CurrentLevel()->Id, 1003002);
  EXPECT_EQ(last->getLevelByid(1003001)->showState, renderState::h2normal);
  EXPECT_EQ(last->getLevelByid(1003002)->showState, renderState::unlock);
  EXPECT_EQ(last->getLevelByid(1003003)->showState, renderState::firstshow);
  // The levels are won in order, each win moving the current level one on. After the boss there is
  // none, so CurrentLevel() is null and a caller has to check it.
  last->activeNextLevel(1003002);
  last->activeNextLevel(1003003);
  EXPECT_EQ(last->CurrentLevel()->Id, 1003004);
  EXPECT_TRUE(last->showBossAvatar);
  last->activeNextLevel(1003004);
  EXPECT_EQ(last->CurrentLevel(), nullptr);
  EXPECT_TRUE(last->passedAll);
  const auto next = manager().CurrentChapter();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->Id, 2);
  EXPECT_FALSE(next->Locked);
  EXPECT_TRUE(map(2001)->locked);  // its first map waits for the keys of 1003

  // Once the ruler has opened and entered that map, winning a level of 1003 again leaves it open.
  map(2001)->set2FirstShow();
  manager().GetPveChapter(2, CampaignType::Normal)->setCurrentMap(2001);
  const renderState before = last->getLevelByid(1003002)->showState;
  // A replay changes nothing: the level keeps its state, the current level stays null and the next
  // chapter keeps its place.
  last->activeNextLevel(1003002);
  EXPECT_TRUE(last->passedAll);
  EXPECT_FALSE(map(2001)->locked);
  EXPECT_EQ(map(2001)->CurrentLevel()->Id, 2001001);
  EXPECT_EQ(last->getLevelByid(1003002)->showState, before);
  EXPECT_EQ(last->CurrentLevel(), nullptr);
}

TEST_F(Campaign, KeysAndScoresOfABattle) {
  const auto first = map(1001);
  first->curKeys = 1;
  first->syncKeyNums(parse(R"({"key_dropped": 1, "activated": 1, "map_unlocked": 0})"));
  EXPECT_EQ(first->curKeys, 2);
  EXPECT_TRUE(first->playKeyAnim);
  // No key drops here, yet the count reads 3, the number this map needs, as the answer says that
  // the next map is unlocked.
  first->syncKeyNums(parse(R"({"key_dropped": 0, "activated": 1, "map_unlocked": 1})"));
  EXPECT_EQ(first->curKeys, 3);
  EXPECT_TRUE(first->unlock_nextMap);

  // Map totals run 80, 140, 155, the last being 95 + 60. lMapScore ends as the total before the
  // latest update and newMapScore as the latest. A level fought again updates its row instead of
  // adding one: 1001001 holds 80 as the old score and 95 as the new, and alone is highlighted.
  first->updateHighScore(parse(R"({"lid": 1001001, "stt": 80})"), parse(R"({"stt": 80})"), 0);
  first->updateHighScore(parse(R"({"lid": 1001002, "stt": 60})"), parse(R"({"stt": 140})"), 0);
  first->updateHighScore(parse(R"({"lid": 1001001, "stt": 95})"), parse(R"({"stt": 155})"), 0);
  const MapScore& score = first->score;
  EXPECT_EQ(score.lMapScore, 140);
  EXPECT_EQ(score.newMapScore, 155);
  ASSERT_EQ(score.lScores.size(), 2u);
  EXPECT_EQ(score.lScores[0].lScore, 80);
  EXPECT_EQ(score.lScores[0].newScore, 95u);
  EXPECT_TRUE(score.lScores[0].highlight);
  EXPECT_FALSE(score.lScores[1].highlight);
  EXPECT_EQ(score.lScores[1].lScore, 60);
  EXPECT_TRUE(score.lScores[0].showLine);
}

TEST_F(Campaign, AHistoryListsTheMapsScoresInOrderUpToTheFirstLevelWithoutARecord) {
  struct Case {
    const char* records;
    std::vector<std::int64_t> scores;
    std::vector<bool> lines;
  };
  // In the first case 1001001 draws a line though it is the only row, since it is not the last
  // record of the answer: 1001003 is, and the gap at 1001002 keeps that one off the list.
  const Case cases[] = {
      // A gap ends the list, though a later level holds a record.
      {R"({"1001001": {"stt": 90}, "1001003": {"stt": 70}})", {90}, {true}},
      // A level fought but never won counts with no score; the last record of the answer draws no line.
      {R"({"1001001": {"wincnt": 0}, "1001002": {"stt": 60}})", {0, 60}, {true, false}},
      {R"({})", {}, {}},
  };
  for (const Case& c : cases) {
    MapScore score;
    score.mergeDataFrom(150, parse(c.records), *map(1001));
    EXPECT_EQ(score.lMapScore, 150);
    EXPECT_EQ(score.newMapScore, 150);
    std::vector<std::int64_t> scores;
    std::vector<bool> lines;
    for (const levelScore& row : score.lScores) {
      scores.push_back(row.lScore);
      lines.push_back(row.showLine);
    }
    EXPECT_EQ(scores, c.scores) << c.records;
    EXPECT_EQ(lines, c.lines) << c.records;
  }
}

TEST_F(Campaign, MarchesCaptchaAndTimePeriodIds) {
  auto& campaign = manager();
  campaign.addMarchIdforLevel(1001001, 7);
  campaign.addMarchIdforLevel(1001002, 7);
  EXPECT_EQ(campaign.getLevelIdByMarchid(7), 1001001);
  // Level 1001001 now has marches 7 and 9. Deleting by level removes one of them, 9, so 7 still
  // finds it; 0 means no level. Deleting a level without a march changes nothing.
  campaign.addMarchIdforLevel(1001001, 9);
  campaign.delMarchIdforLevel(1001001);
  EXPECT_EQ(campaign.getLevelIdByMarchid(9), 0);  // the one met last goes
  EXPECT_EQ(campaign.getLevelIdByMarchid(7), 1001001);
  campaign.delMarchIdforLevel(5005005);
  EXPECT_EQ(campaign.getLevelIdByMarchid(7), 1001001);

  campaign.SetCaptchaTime(3);
  // CheckCaptchaTime reads the count without lowering it; Update takes one off. Three updates use
  // up the 3, and the answer stays false afterwards.
  for (int tick = 0; tick < 3; ++tick) {
    EXPECT_TRUE(campaign.CheckCaptchaTime());
    campaign.Update();
  }
  EXPECT_FALSE(campaign.CheckCaptchaTime());
  EXPECT_FALSE(campaign.CheckCaptchaTime());

  EXPECT_TRUE(campaign.isTimePeriodLevel(1001000001));
  EXPECT_FALSE(campaign.isTimePeriodLevel(1000999999));
  EXPECT_EQ(PVEManager::GetCampaignTypeByMarch(17), 1);
  EXPECT_EQ(PVEManager::GetCampaignTypeByMarch(4), -1);
}

TEST(CampaignLevel, ReadsDropLimitsAndCountsDownAnAllianceBoss) {
  const PVELevel level(parse(R"({"id": 2003004, "type": "normal", "icon": "i", "klv": "3", "npc_might": 5,
      "reward": {"gold": 7}, "showDropItem": {"a0": {"itemId": 381, "count": 1, "limit": 4}, "a1": {"itemId": 7001,
      "count": 2, "limit": 6}, "a2": {"itemId": 9, "count": 1, "limit": 1}},
      "drop_limit": {"a0": {"dropLeft": 1, "limit": 3}, "a1": {"dropLeft": 0, "limit": 5}}})"));
  EXPECT_EQ(level.curMapID, 2003);
  EXPECT_EQ(level.PrizeIdArray[1], 7001);
  EXPECT_EQ(level.DropItemFirst, 3);  // the limits of the history win over those of the table
  EXPECT_EQ(level.curDropItemSecond, 0);
  EXPECT_EQ(level.BossHP, PVELevel::kNoBossLife);
  EXPECT_EQ(level.Res[0], 7);

  PVELevel boss(parse(R"({"id": 1001001, "type": "allianceboss", "icon": "i", "klv": "1", "npc_might": 1,
      "lastTime": 120, "bossName": "b", "unitNum": 50, "hp": 20, "bossID": 3})"));
  // Moving creteTime back stands for time passing: 3 seconds leave 120 - 3 = 117. After 500 more
  // the rest stops at 0, and a further Update leaves it there.
  boss.creteTime -= 3;
  boss.Update();
  EXPECT_EQ(boss.lastTime, 117);
  boss.creteTime -= 500;
  boss.Update();
  boss.Update();
  EXPECT_EQ(boss.lastTime, 0);
  EXPECT_EQ(boss.showState, renderState::normal);
}

TEST(CampaignLevel, ShowsItsHeroOnlyWhileHisTimeLasts) {
  const PVELevel level(parse(R"({"id": 1003001, "type": "normal", "icon": "i", "klv": "1", "npc_might": 5,
      "comboDisplayHero": {"a0": "1_1_1"}, "comboDisplayItem": {"a0": 7001}, "comboGear": {"a0": 11034, "a1": 12034},
      "startTime": 100, "endTime": 200})"));
  EXPECT_EQ(level.displayItem, 7001);
  EXPECT_EQ(level.displayGear, (std::vector<int>{11034, 12034}));
  // Both ends of the period count: 100 and 200 show the hero, 99 and 201 do not.
  for (const auto& [time, shown] : {std::pair{99, false}, {100, true}, {200, true}, {201, false}})
    EXPECT_EQ(level.heroShowsAt(time), shown) << time;
  // The period covers 500, but without a comboDisplayHero there is no hero to show.
  const PVELevel plain(parse(R"({"id": 1003002, "type": "normal", "startTime": 0, "endTime": 900})"));
  EXPECT_FALSE(plain.heroShowsAt(500));
}

TEST(CampaignEnergy, RegrowsAPointAnIntervalUpToTheLimit) {
  PVEEnergy energy;
  const std::int64_t t = GameMain::unixtime() + 100;
  energy.SetDataBySeed(JSONParse::Parse(fmt::format(R"({{"energy_config": {{"base_limit": 10, "interval": 300,
      "item_time1": 7002, "item_time4": 7004}}, "energy_data": {{"energy": 8, "next_uptime": {}}}}})",
                                                    t)));
  EXPECT_EQ(energy.maxCommonLimit, -1);
  energy.Update();
  EXPECT_EQ(energy.GetCurEnergy(), 8);
  EXPECT_EQ(energy.getEnergyTimeRemaining(), 100);
  // A point due at this very second already counts: 8 becomes 9 and the next is due 300 seconds
  // later.
  energy._curEnergyEndTime = GameMain::unixtime();
  energy.Update();
  EXPECT_EQ(energy.GetCurEnergy(), 9);
  EXPECT_EQ(energy._curEnergyEndTime, GameMain::unixtime() + 300);
  energy.SetDataBySeed(JSONParse::Parse(R"({"energy_data": {}})"));
  EXPECT_EQ(energy.GetCurEnergy(), 9);  // an empty block changes nothing
  // After three uses today the next potion is the fourth, item_time4. The answer names no energy,
  // yet the count then reads 10, the base limit.
  energy.RefreshData(JSONParse::Parse(R"({"today_use_times": 3})"));
  EXPECT_EQ(energy.GetCurEnergy(), 10);
  EXPECT_EQ(energy.GetNextPotionID(), 7004);
  energy.minusEnergy();
  EXPECT_EQ(energy.GetCurEnergy(), 9);

  PVEEnergy_Elite elite;
  elite.SetDataBySeed(JSONParse::Parse(R"({"elite_energy_config": {"base_limit": 4, "elite_base_limit": 6}})"));
  EXPECT_EQ(elite.GetMaxEnergy(), 6);
}

TEST(CampaignEnergy, CountsEveryPointThatFellDueWhileTheGameWasAwayInTheRealmsRhythm) {
  PVEEnergy energy;
  const std::int64_t now = GameMain::unixtime();
  // The point due ten and a half minutes ago has come, and the two that fell due after it.
  energy.SetDataBySeed(JSONParse::Parse(fmt::format(R"({{"energy_config": {{"base_limit": 10, "interval": 300}},
      "energy_data": {{"energy": 4, "next_uptime": {}}}}})",
                                                    now - 630)));
  // Points fell due 630, 330 and 30 seconds ago: 4 + 3 = 7. The next due time keeps that rhythm,
  // -30 + 300 = 270 seconds ahead, instead of starting from now.
  energy.Update();
  EXPECT_EQ(energy.GetCurEnergy(), 7);
  EXPECT_EQ(energy._curEnergyEndTime, now + 270);
  EXPECT_EQ(energy.getEnergyTimeRemaining(), 270);
  // Never past the limit, however long the game was away.
  energy._curEnergyEndTime = now - 86400;
  // A day holds 288 intervals of 300 seconds, but from 7 just three points fit under the limit of
  // 10.
  energy.Update();
  EXPECT_EQ(energy.GetCurEnergy(), 10);
  energy.Update();
  EXPECT_EQ(energy.GetCurEnergy(), 10);
}

TEST_F(Campaign, TheMenuListsEachGroupBehindItsHeadingAndNoneForAnEmptyCampaign) {
  std::vector<std::pair<int, bool>> rows;  // group, heading
  std::vector<int> chapters;
  // Headings and chapters are both rows, told apart by bGroupSep, with groups in group_sort order:
  // 2 before 1. Chapter 4 gets no row and its group 9 no heading.
  for (const auto& row : CampaignMenu::chapterRows(CampaignType::Normal)) {
    rows.emplace_back(row->groupID, row->bGroupSep);
    if (!row->bGroupSep) chapters.push_back(row->Id);
  }
  EXPECT_EQ(rows, (std::vector<std::pair<int, bool>>{{2, true}, {2, false}, {1, true}, {1, false}, {1, false}}));
  EXPECT_EQ(chapters, (std::vector<int>{3, 1, 2}));
  EXPECT_TRUE(CampaignMenu::chapterRows(CampaignType::Epic).empty());
}

TEST(CampaignMenuTime, TellsTheWaitForTheNextPointInItsLargestUnits) {
  // At most two units are shown: 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the 5 is
  // dropped. A zero in the lower unit is kept, as in 1h0m, while 0 or less gives an empty text.
  const std::pair<std::int64_t, const char*> cases[] = {{3725, "1h2m"}, {3600, "1h0m"}, {125, "2m5s"}, {60, "1m0s"},
                                                        {5, "5s"},      {0, ""},        {-3, ""}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(CampaignMenu::timeFormat(seconds), text) << seconds;
}

}  // namespace
}  // namespace vellgard
