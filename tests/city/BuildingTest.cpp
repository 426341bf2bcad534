/*
 * Small JSON tables and plain values go into the building model, its price table, the requirement
 * rules and the work queue, and the results are compared with numbers that can be worked out by
 * hand. One test also goes through the real art to match names with templates. The last fixture
 * opens the blacksmith through the menu stack. It seeds GameMain first, since Building is
 * initialised from that seed, and it takes down the shared services and the Building session
 * afterwards.
 */
#include "city/Building.h"

#include <gtest/gtest.h>

#include "app/GameMain.h"
#include "city/GDS_Building.h"
#include "core/Constant.h"
#include "core/Engine.h"
#include "core/JSONParse.h"
#include "core/ServiceLocator.h"
#include "engine/world/Renderer.h"
#include "gear/GearSysController.h"
#include "knights/General.h"
#include "march/BaseQueueMgr.h"
#include "tests/support/ScratchDevice.h"
#include "tests/ui/MenuScene.h"

namespace vellgard {
namespace {

TEST(Building, BonusesShortenTheTime) {
  EXPECT_EQ(Building::shortenedTime(3600, 0.1f, 0.2f, 0), 2769);
  EXPECT_EQ(Building::shortenedTime(3600, 0, 0, 0.5f), 2400);
  EXPECT_EQ(Building::shortenedTime(-1, 0, 0, 0), 0);
}

TEST(Building, AnUnfinishedOneTakesItsPlotButDoesNotCount) {
  // A row holds type, level and position, in that order. Type 1 stands at level 0, so it is there
  // but is neither counted nor found by position.
  Building buildings;
  buildings.init(JSONParse::Parse(R"({"cities": [[1], [2]], "buildings": {
      "city1": {"pos100": [1, 0, 100, 7], "pos2": [13, "4", 2, 8], "pos3": [13, 7, 3, 9]},
      "city2": {"pos2": [13, 9, 2, 10]}}})"));
  EXPECT_TRUE(buildings.hasBuildingbyType(1, 1));
  EXPECT_EQ(buildings.getCountForType(1, 1), 0);
  EXPECT_EQ(buildings.getPositionForType(1, 1), -1);
  // The level "4" is given as text and still counts: 4 + 7 = 11 for the first city. Without a city
  // the maximum is taken over all of them, which brings in the 9 of the second.
  EXPECT_EQ(buildings.getLevelsSumForType(13, 1), 11);
  EXPECT_EQ(buildings.getMaxLevelForType(13, 1), 7);
  EXPECT_EQ(buildings.getMaxLevelForType(13), 9);
  EXPECT_TRUE(buildings.getAll(-1).empty());
}

// The menus show a building as the city draws it, so the names that the model gives must be those of the art.
TEST(Building, NamesEachDrawingOfTheCitiesAsTheirTemplatesShowIt) {
  const std::pair<const char*, const char*> looks[]{
      {"1", "Prefabs/City/"}, {"2", "Prefabs/City/"}, {"rq", "Prefabs/Reedmere/"}, {"qh", "Prefabs/Hollowpeaks/"}};
  for (const auto& [look, folder] : looks) {
    int drawn = 0;
    for (int type = 0; type <= Constant::Building::AURALITE; ++type)
      for (const char* tier : {"1", "2", "3", "4"}) {
        const auto [templateName, picture] = Building::townDrawingOf(type, tier, look);
        const engine::Picture found = engine::Picture::find(picture);
        // Not every mix of type, tier and look has a picture, so the missing ones are passed over.
        // The count of drawn ones keeps the test from passing when nothing at all is found.
        if (!found) continue;
        ++drawn;
        const auto original = engine::templates::hold(folder + templateName);
        ASSERT_TRUE(original) << folder << templateName;
        const auto* sprite = original->get<engine::SpriteRenderer>();
        // A template without a sprite renderer on its root node has no picture to compare, but it
        // must still exist.
        if (sprite) EXPECT_EQ(sprite->picture.name(), found.name()) << templateName;
      }
    EXPECT_GT(drawn, 20) << look;
  }
  // A missing tier is written as 0 in the name.
  EXPECT_EQ(Building::townDrawingOf(5, "", "1").templateName, "Building/city_building_1_5_0");
}

using BuildingTable = ScratchDevice;

TEST_F(BuildingTable, CountsLevelsWithinPrestigeStagesAndReadsGapsAsNothing) {
  GDS_Building table;
  table.SetBuildingData(R"({"ok": true, "ver": 1, "data": {"b5": {
      "lv1": {"c": {"a1": "1200", "a2": -5}}, "lv2": {"c": {"a1": 1}}, "lv4": {"c": {"a1": 1}},
      "p": {"p1": {"lv": 30}, "p2": {"lv": 60}, "p3": {"lv": 0}}}}})",
                        true, false);
  // The stages end at real levels 30 and 60, and the shown level starts again at 1 after each. So
  // 31 is level 1 of stage 1, and 60 is its level 30.
  for (const auto& [real, stage, shown] : {std::tuple{30, 0, 30}, {31, 1, 1}, {60, 1, 30}, {61, 2, 1}}) {
    const PrestigeData data = table.getPrestigeDataFromRealLv(5, real);
    EXPECT_EQ(std::pair(data.prestige, data.level), std::pair(stage, shown)) << real;
    // Only the last level of a stage counts as a prestige level, here 30 and 60.
    EXPECT_EQ(table.isPrestigeLevel(5, real), shown == 30) << real;
  }
  // Level 3 is missing, so the count stops at 2 although the table has a level 4.
  EXPECT_EQ(table.getBuildingTopLevel(5), 2);
  EXPECT_EQ(table.getMaxLevelOfThisPrestige(5, 1), 60);
  // A price given as text is read as a number, and the negative one below comes out as 0.
  EXPECT_EQ(table.getCostResource(5, 1, 1), 1200);
  EXPECT_EQ(table.getCostResource(5, 1, 2), 0);
  EXPECT_EQ(table.getCostResource(5, 1, 1, 100), 0) << "Hollowpeaks has prices of its own";
}

TEST(Requirements, ResourcesArePricedInWholeGems) {
  // The cases fit 220 gems per million, rounded up: 4545 comes to 0.9999 and costs 1, while 4546
  // comes to 1.0001 and costs 2. A rate of 0 acts like 1, and an amount of zero or less is free.
  const std::tuple<std::int64_t, float, int> cases[]{{-3, 1, 0},   {0, 1, 0},     {1, 1, 1},        {4545, 1, 1},
                                                     {4546, 0, 2}, {10000, 1, 3}, {10000, 0.8f, 2}, {1000000, 1, 220}};
  for (const auto& [count, rate, gems] : cases) EXPECT_EQ(Utility::CalResourceToGems(count, rate), gems) << count;
}

TEST(Requirements, AListAsksItsFirstUnmetLineAndABuildingAllOfThem) {
  BuildingInfo info;
  // The first line is met, so its lock is ignored. The second is the first unmet one and is not
  // locked, which settles the answer for the list, while the building also heeds the locked third
  // line.
  info.requirements = {{.ok = true, .locked = true}, {.ok = false}, {.ok = false, .locked = true}};
  info.syncReq();
  EXPECT_FALSE(Utility::AreRequireMentsLocked(info.requirements));
  EXPECT_TRUE(info.locked);
  EXPECT_FALSE(info.req_ok);
}

TEST(BaseQueueMgr, ReportsEveryItemOnceItsTimeIsUp) {
  struct Recorder : BaseQueueMgr {
    void queueItemRemoved(const Shared<QueueItem>& item, int) override { removed.push_back(item->endTime); }
    std::vector<std::int64_t> removed;
  } queues;
  GameMain::adjustUnixtime(100);
  for (const int end : {100, 105, 110}) {
    const auto item = makeShared<QueueItem>();
    item->endTime = end;
    // An item whose end equals the current time is already over, so the one ending at 100 is
    // refused, yet it is still reported as removed.
    EXPECT_EQ(queues.add2Queue(item, 1), end > 100);
  }
  GameMain::adjustUnixtime(105);
  queues.updateQueue();
  EXPECT_EQ(queues.removed, (std::vector<std::int64_t>{100, 105}));
  EXPECT_EQ(queues.getItemAtQueue(0, 1)->timeRemaining, 5);
  EXPECT_FALSE(queues.getItemAtQueue(1, 1));
}

/// A city with a blacksmith, and the two screens that it may open.
class BuildingScreens : public MenuScene {
 protected:
  // The blacksmith is the row of type 15 at position 12, the same position that openBlacksmith
  // asks for.
  void SetUp() override {
    engine::Node::create("GameMain").add<GameMain>().setEnabled(false);
    GameMain::instance().adoptSeed(JSONParse::Parse(R"({"cities": [[1, "Home", 1, 1, 0, 0, 1, 1]],
        "buildings": {"city1": {"pos12": [15, 3, 12, 11]}}})"));
    Building::instance().init(GameMain::getSeed());
    ServiceLocator::RegisterGeneral(std::make_shared<General>());
    setUpMenus({{"StandardBuilding", "type: NuvexMenu"}, {"BlackSmithMenu", "type: NuvexMenu"}});
  }
  // The locator and the Building session outlive the fixture, so a service left registered would
  // change which screen later tests get.
  void TearDown() override {
    ServiceLocator::RegisterGearSysController(nullptr);
    ServiceLocator::RegisterGeneral(nullptr);
    MenuScene::TearDown();
    PerSession<Building>::drop();
  }

  // Closes the screen again before it returns, so that the next call starts from the same stack.
  // The settling lets each menu change finish before the top is read.
  static std::string openBlacksmith() {
    Building::instance().openStandardBuilding(Constant::Building::BLACKSMITH, 12, "trans_immediate");
    settle();
    const std::string shown = menus().Top()->GetMenuName();
    menus().PopMenu("");
    settle();
    return shown;
  }
};

TEST_F(BuildingScreens, TheBlacksmithHasItsOwnScreenOnlyWhileTheGearGatesAreThereAndOpen) {
  ServiceLocator::RegisterGearSysController(nullptr);
  EXPECT_EQ(openBlacksmith(), "StandardBuilding");
  const auto gates = std::make_shared<GearSysController>();
  ServiceLocator::RegisterGearSysController(gates);
  EXPECT_EQ(openBlacksmith(), "BlackSmithMenu");
  // Settings that say nothing about the gear close the gates, so a registered controller alone is
  // not enough.
  gates->UpdateFromSettingSeed(Hash::make());
  EXPECT_EQ(openBlacksmith(), "StandardBuilding");
}

}  // namespace
}  // namespace vellgard
