// The constructions and the research that a refresh brings, as another device of the ruler's left them.
#include <gtest/gtest.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "city/BuildingQueueMgr.h"
#include "core/JSONParse.h"
#include "core/ServiceLocator.h"
#include "economy/Research.h"
#include "knights/General.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

Hash json(std::string_view text) { return JSONParse::Parse(text); }

/// City 7, which is not the one on show: nothing here draws.
class QueuesFromElsewhere : public ScratchDevice {
 protected:
  static constexpr std::int64_t kNow = 1'000'000;
  static constexpr int kCity = 7;

  QueuesFromElsewhere() {
    GameMain::adjustUnixtime(kNow);
    Datas::Instance().setData(R"({"ok": true, "data": {"researchData": {}}})", true);
    ServiceLocator::RegisterGeneral(std::make_shared<General>());
    Building::instance().init(seed);
    BuildingQueueMgr::instance().init(seed);
    Research::instance().init(seed);
  }
  ~QueuesFromElsewhere() override {
    GameMain::adjustUnixtime(earlierTime);
    ServiceLocator::RegisterGeneral(nullptr);
    PerSession<BuildingQueueMgr>::drop();
    PerSession<Building>::drop();
    PerSession<Research>::drop();
  }

  /// The cottage on plot 18 going from level 5 to 6, as the realm lists it.
  static Hash upgrade(std::int64_t end) {
    return Hash::array({Hash::array({5, 6, 23, kNow - 100, end, 600, 600, 0, 9, 18, 5})});
  }
  static BuildingQueueMgr& constructions() { return BuildingQueueMgr::instance(); }
  int levelAt(int slot) const { return Building::levelOf(Building::instance().recordAt(slot, kCity)); }

  const std::int64_t earlierTime = GameMain::unixtime();
  const Hash seed = json(R"({"buildings": {"city7": {"pos18": [5, 5, 18, 23]}}, "tech": {"tch2": 3}})");
};

TEST_F(QueuesFromElsewhere, AConstructionBegunElsewhereIsAddedAndFollowsItsSpeedUps) {
  const Hash realmsBuildings = json(R"({"pos18": [5, 5, 18, 23]})");
  ASSERT_TRUE(constructions().takeRealms(kCity, upgrade(kNow + 500), realmsBuildings));
  const auto held = constructions().first(kCity);
  ASSERT_TRUE(held);
  EXPECT_EQ(std::tuple(held->slotId, held->level, held->lastLevel, held->endTime), std::tuple(18, 6, 5, kNow + 500));
  EXPECT_EQ(held->timeRemaining, 500);
  // Asked again, the same construction changes nothing.
  EXPECT_FALSE(constructions().takeRealms(kCity, upgrade(kNow + 500), realmsBuildings));
  // An hourglass used there.
  EXPECT_TRUE(constructions().takeRealms(kCity, upgrade(kNow + 200), realmsBuildings));
  EXPECT_EQ(constructions().first(kCity), held);
  EXPECT_EQ(held->timeRemaining, 200);
  // One that the realm ended already, and that this device never had, is not added.
  EXPECT_TRUE(constructions().takeRealms(kCity, {}, json(R"({"pos18": [5, 6, 18, 23]})")));
  EXPECT_FALSE(constructions().takeRealms(kCity, upgrade(kNow - 1), realmsBuildings));
  EXPECT_FALSE(constructions().first(kCity));
}

TEST_F(QueuesFromElsewhere, ANewBuildingBegunElsewhereTakesItsPlotAtOnce) {
  const Hash mine = Hash::array({Hash::array({4, 1, 79, kNow, kNow + 300, 300, 300, 0, 9, 120, 0})});
  EXPECT_TRUE(constructions().takeRealms(kCity, mine, {}));
  const Hash record = Building::instance().recordAt(120, kCity);
  ASSERT_TRUE(record);
  EXPECT_EQ(record[Building::Type].toInt(), 4);
  EXPECT_EQ(Building::levelOf(record), 0);
  EXPECT_EQ(record[Building::Id].toInt(), 79);
}

// What the realm's buildings say of a construction that it no longer holds: finished, or called off.
TEST_F(QueuesFromElsewhere, AConstructionGoneElsewhereEndsAtTheLevelThatTheRealmHas) {
  const struct {
    const char* realmsBuildings;
    int level;
  } cases[]{
      {R"({"pos18": [5, 6, 18, 23]})", 6},  // finished by gems or hourglasses
      {R"({"pos18": [5, 5, 18, 23]})", 5},  // called off
      {"", 6},                              // an answer without buildings: taken as finished
  };
  for (const auto& [realmsBuildings, level] : cases) {
    Building::instance().writeRecord(kCity, 18, 5, 5, 23);
    ASSERT_TRUE(constructions().takeRealms(kCity, upgrade(kNow + 500), {}));
    const Hash buildings = *realmsBuildings ? json(realmsBuildings) : Hash();
    EXPECT_TRUE(constructions().takeRealms(kCity, Hash::array({}), buildings)) << realmsBuildings;
    EXPECT_FALSE(constructions().first(kCity)) << realmsBuildings;
    EXPECT_EQ(levelAt(18), level) << realmsBuildings;
  }
}

TEST_F(QueuesFromElsewhere, BuildingsBoughtRaisedOrDemolishedElsewhereAreTakenButNotThoseUnderWay) {
  Building& buildings = Building::instance();
  buildings.writeRecord(kCity, 19, 1, 3, 30);
  buildings.writeRecord(kCity, 20, 4, 2, 31);
  ASSERT_TRUE(constructions().takeRealms(kCity, upgrade(kNow + 500), {}));
  // Plot 18 is being built on here, plot 19 was raised there by an item, 20 demolished, 21 bought outright.
  const Hash realms = json(R"({"pos18": [5, 9, 18, 23], "pos19": [1, 4, 19, 30], "pos21": [2, 1, 21, 32]})");
  EXPECT_TRUE(buildings.takeRealms(kCity, realms));
  EXPECT_EQ(std::tuple(levelAt(18), levelAt(19), levelAt(21)), std::tuple(5, 4, 1));
  EXPECT_FALSE(buildings.recordAt(20, kCity));
  EXPECT_EQ(buildings.recordAt(21, kCity)[Building::Id].toInt(), 32);
  EXPECT_FALSE(buildings.takeRealms(kCity, realms));
  // A city of which this device knows nothing yet.
  EXPECT_FALSE(buildings.takeRealms(kCity + 1, realms));
  EXPECT_FALSE(buildings.recordAt(21, kCity + 1));
}

TEST_F(QueuesFromElsewhere, AResearchBegunElsewhereIsAddedMovedAndEnded) {
  Research& research = Research::instance();
  const auto logging = [](std::int64_t end) {
    return Hash{{"a0", Hash::array({2, 4, kNow - 60, end, 0, 600, 0, 0, 9})}};
  };
  ASSERT_TRUE(research.takeRealms(kCity, logging(kNow + 540)));
  const auto held = research.getItemAtQueue(0, kCity);
  ASSERT_TRUE(held);
  EXPECT_EQ(std::tuple(held->id, held->level, held->timeRemaining), std::tuple(2, 4, 540));
  EXPECT_FALSE(research.takeRealms(kCity, logging(kNow + 540)));
  EXPECT_TRUE(research.takeRealms(kCity, logging(kNow + 480)));
  EXPECT_EQ(research.getItemAtQueue(0, kCity), held);
  EXPECT_EQ(held->timeRemaining, 480);
  EXPECT_EQ(research.getMaxLevelForType(2), 3);

  // Finished there: it ends here, at its level, and the next one that the realm lists follows it.
  const Hash irrigation{{"a0", Hash::array({1, 4, kNow, kNow + 300, 0, 300, 0, 0, 9})}};
  EXPECT_TRUE(research.takeRealms(kCity, irrigation));
  EXPECT_EQ(research.getMaxLevelForType(2), 4);
  EXPECT_EQ(research.getItemAtQueue(0, kCity)->id, 1);
  EXPECT_TRUE(research.takeRealms(kCity, {}));
  EXPECT_FALSE(research.getItemAtQueue(0, kCity));
  EXPECT_EQ(research.getMaxLevelForType(1), 4);
  EXPECT_FALSE(research.takeRealms(kCity, {}));
}

TEST_F(QueuesFromElsewhere, LevelsLearntElsewhereRiseAndNoneComesDown) {
  Research& research = Research::instance();
  EXPECT_TRUE(research.takeRealmsLevels(json(R"({"tch2": 5, "tch9": "2", "tch7": 4})")));
  EXPECT_EQ(std::tuple(research.getMaxLevelForType(2), research.getMaxLevelForType(9)), std::tuple(5, 2));
  EXPECT_EQ(research.getMaxLevelForType(7), 0);
  // An answer from before this device's own research knows only the lower level.
  EXPECT_FALSE(research.takeRealmsLevels(json(R"({"tch2": 4, "tch9": 2})")));
  EXPECT_EQ(research.getMaxLevelForType(2), 5);
  EXPECT_FALSE(research.takeRealmsLevels({}));
}

// Allies' help shortens the construction of their building alone, and an answer that would lengthen it is stale.
TEST_F(QueuesFromElsewhere, AlliesHelpShortensTheirConstructionAndNeverLengthensIt) {
  ASSERT_TRUE(constructions().add(kCity, upgrade(kNow + 500).values().front()));
  const auto held = constructions().first(kCity);
  const auto help = [](int building, std::int64_t begin, std::int64_t end) {
    return Hash{{"bid", building}, {"beginTime", begin}, {"endTime", end}, {"help_cur", 2}, {"help_max", 9}};
  };
  constructions().updateBuildingQueueWithHelpData(kCity, help(23, kNow - 50, kNow + 600));
  constructions().updateBuildingQueueWithHelpData(kCity, help(24, kNow - 50, kNow + 100));
  constructions().updateBuildingQueueWithHelpData(kCity + 1, help(23, kNow - 50, kNow + 100));
  EXPECT_EQ(std::tuple(held->startTime, held->endTime, held->help_cur), std::tuple(kNow - 100, kNow + 500, 0));

  constructions().updateBuildingQueueWithHelpData(kCity, help(23, kNow - 160, kNow + 440));
  EXPECT_EQ(std::tuple(held->startTime, held->endTime, held->help_cur, held->help_max),
            std::tuple(kNow - 160, kNow + 440, 2, 9));
  EXPECT_EQ(held->timeRemaining, 440);
}

}  // namespace
}  // namespace vellgard
