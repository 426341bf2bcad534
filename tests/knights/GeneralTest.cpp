#include "knights/General.h"

#include <gtest/gtest.h>

#include "core/JSONParse.h"
#include "core/ServiceLocator.h"
#include "engine/content/Resources.h"
#include "gear/GearSysController.h"
#include "knights/GeneralInfoVO.h"
#include "knights/GeneralMenu.h"
#include "knights/KnightRows.h"
#include "tests/ui/MenuScene.h"

namespace vellgard {
namespace {

/// Without a running game the current city is number 0.
class KnightsOfACity : public testing::Test {
 protected:
  KnightsOfACity() { model.init(seed); }

  static Hash knight(int id, int name, int level, bool locked = false) {
    return {
        {"knightId", id}, {"knightName", name}, {"knightLevel", level}, {"knightStatus", 1}, {"isLock", int{locked}}};
  }
  // Writes the knight into the seed the model already holds. The returned node shares its data
  // with the stored one, so a test can chain set() on it to add experience or change the status.
  Hash enlist(int id, int name, int level, bool locked = false) const {
    const Hash node = knight(id, name, level, locked);
    seed.ensure("knights").ensure("city0").set(fmt::format("knt{}", id), node);
    return node;
  }

  const Hash seed = JSONParse::Parse(R"({"tacticalLeadershipFactor": [10, 20, 30],
    "new_hero_config": {"20": {"tier": 2}, "21": {"tier": 2}, "22": {"tier": 2}, "30": {"tier": 1}}})");
  General model;
};

// Tiers are looked up by knight name, not id: 20, 21 and 22 are tier 2, 30 is tier 1, and names 1
// and 2 have none and come last. Within tier 2, the locked knights 5 and 6 precede knight 4 in
// spite of his level 80.
TEST_F(KnightsOfACity, ComeByTierThenLockedChampionsThenLevel) {
  EXPECT_TRUE(model.GetGeneralIDs().empty());
  enlist(1, 1, 5);
  enlist(2, 2, 90, true);
  enlist(3, 30, 1);
  enlist(4, 22, 80);
  enlist(5, 20, 50, true);
  enlist(6, 21, 1, true);
  EXPECT_EQ(model.GetGeneralIDs(), (std::vector{6, 5, 4, 3, 2, 1}));
}

TEST_F(KnightsOfACity, ProgressAndCapacityFollowLevelAndStars) {
  enlist(1, 2003, 7).set("experience", 500);
  const General::Progress progress = model.calcExpLvl(1);
  // Of the 500 points, 420 went into earlier levels, which leaves 80 of the 140 that level 7
  // needs.
  EXPECT_EQ(std::tuple(progress.experience, progress.level, progress.needed), std::tuple(80, 7, 140));
  // The thousands of the name 2003 give two stars, which pick the factor at index 2: 30 * 7 = 210.
  // One star picks 20, so 20 * 7 = 140 below. An unknown knight has capacity 0.
  EXPECT_EQ(model.GetTacticalCapacity(1), 210);
  EXPECT_EQ(model.GetTacticalCapacity(1, 7), 140) << "one star, level 7";
  EXPECT_EQ(model.GetTacticalCapacity(99), 0);
}

TEST_F(KnightsOfACity, TheBookGoesToOneWhoIsAtHomeAndHasTheLevelsForAStar) {
  constexpr int kBook = 8001, kMarching = 10;
  // None of these four may take the book: the first is passed over even at level 200, the second
  // is locked, the third is marching, and level 39 is too low for the star that 1004 would gain.
  // Knight 5, who has no star yet, qualifies at level 20.
  enlist(1, 5001, 200);
  enlist(2, 2, 100, true);
  enlist(3, 3, 90).set("knightStatus", kMarching);
  enlist(4, 1004, 39);
  EXPECT_EQ(model.UpgradableHero(kBook), 0);
  enlist(5, 5, 20);
  EXPECT_EQ(model.UpgradableHero(kBook), 5);
  EXPECT_EQ(model.UpgradableHero(361), 0);
}

TEST_F(KnightsOfACity, TheTutorialsKnightNeverReplacesARealOne) {
  enlist(1, 1, 5);
  const Hash twin = knight(1, 9, 1), guest = knight(2, 9, 1);
  // The braced list holds copies, but they share their data with twin and guest, so both get the
  // mark. The twin reuses id 1 of the enlisted knight and is refused; the guest's id 2 is free.
  for (const Hash& madeUp : {twin, guest}) madeUp.set("belongFteId", 7);
  EXPECT_FALSE(model.InsertFteKnight(twin));
  EXPECT_FALSE(model.HasFteKnight());
  EXPECT_TRUE(model.InsertFteKnight(guest));
  EXPECT_TRUE(model.HasFteKnight());
  model.RemoveFteKnight(guest);
  EXPECT_EQ(model.GetGeneralIDs(), std::vector{1});
}

/// The knights' hall over a stand-in for each screen that a knight's portrait may open.
class KnightsHall : public MenuScene {
 protected:
  void SetUp() override {
    ServiceLocator::RegisterGeneral(std::make_shared<General>());
    engine::resources::mount("portrait screens", {{"Prefabs/menu/knights/GenExpBoostMenu.yaml", "type: NuvexMenu"},
                                                  {"Prefabs/menu/Gear/GearMenu.yaml", "type: NuvexMenu"}});
    setUpMenus({});
  }
  // Services are global, so they are cleared here to keep them from reaching the next test. The
  // prefabs stay mounted until the menu scene is down.
  void TearDown() override {
    ServiceLocator::RegisterGearSysController(nullptr);
    ServiceLocator::RegisterGeneral(nullptr);
    MenuScene::TearDown();
    engine::resources::unmount("portrait screens");
  }

  /// The screen that a tap on the portrait opens.
  static std::string tapPortrait() {
    const auto knight = makeShared<GeneralInfoVO>(Hash{{"knightId", 7}, {"knightStatus", 1}});
    // The tap is handed straight to the menu's handler, and settle() lets the new screen arrive
    // before its name is read. Popping it afterwards leaves the hall on top for the next tap.
    menus().GetMenu<GeneralMenu>()->HandleItemAction(KnightRow::kPortraitTapped, knight);
    settle();
    const std::string shown = menus().Top()->GetMenuName();
    menus().PopMenu("");
    settle();
    return shown;
  }
};

// Goes through three states in order: no gear controller, a fresh one whose gates are open, and
// the same one after an empty settings seed has closed them. The first and last fall back to the
// experience screen.
TEST_F(KnightsHall, APortraitOpensTheKnightsGearOnlyWhileItsGatesAreThereAndOpen) {
  EXPECT_EQ(tapPortrait(), "GenExpBoostMenu");
  const auto gates = std::make_shared<GearSysController>();
  ServiceLocator::RegisterGearSysController(gates);
  EXPECT_EQ(tapPortrait(), "GearMenu");
  EXPECT_TRUE(gates->IsShowGeneralMenuIcon());
  gates->UpdateFromSettingSeed(Hash::make());
  EXPECT_EQ(tapPortrait(), "GenExpBoostMenu");
}

}  // namespace
}  // namespace vellgard
