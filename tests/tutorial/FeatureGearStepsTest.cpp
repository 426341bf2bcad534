/*
 * Runs gear tutorial steps from JSON text through NewFteStep::Begin and checks the made-up arms
 * and items they leave in the shared managers. One fixture works on the bare arm collection; the
 * other opens the arm menu over a known stock of items, because the scroll materials are laid out
 * only while that menu is open. The arms, the items and the id counter outlive a single step, so
 * the fixtures empty the first two around a test and the tests read the counter before relying on
 * it.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "app/Datas.h"
#include "core/Constant.h"
#include "core/JSONParse.h"
#include "core/ServiceLocator.h"
#include "gear/Arm.h"
#include "gear/GearManager.h"
#include "gear/Weaponry.h"
#include "gear/screens/ArmMenu.h"
#include "gear_views/GearData.h"
#include "items/MyItems.h"
#include "knights/General.h"
#include "tests/support/Sandbox.h"
#include "tests/ui/MenuScene.h"
#include "tutorial/feature/NewFteFakeDatasMgr.h"
#include "tutorial/feature/NewFteStep.h"

namespace vellgard {
namespace {

class FeatureGearSteps : public Sandbox {
 protected:
  // The arms belong to a singleton, so an arm left by an earlier test would turn up in ids();
  // hence the clearing on both sides.
  FeatureGearSteps() { arms().Clear(); }
  ~FeatureGearSteps() override { arms().Clear(); }

  static Weaponry& arms() { return GearManager::Instance().GearWeaponry(); }

  static void play(int fteId, std::string_view step) {
    NewFteStep running(makeShared<NewFteStepData>(JSONParse::Parse(step)));
    running.Begin(fteId);
  }

  // Sorted, so that the expectations do not depend on the order in which the collection holds its
  // arms.
  static std::vector<int> ids() {
    std::vector<int> found;
    for (const auto& arm : arms().GetArms()) found.push_back(arm->PlayerID());
    std::ranges::sort(found);
    return found;
  }
};

TEST_F(FeatureGearSteps, AnUpgradeStepMakesItsGearCurrentAndLaysOutItsFeed) {
  const int first = NewFteRewards::fakeGearUniqId;
  play(7, R"({"Id": 2, "GuideAction": "GearUpgradeInit", ".Init": {"Datas": {
      "InList": {"GearId": 11002, "GearPlayerId": -900000001, "GearSkill": [3103]},
      "InScroll": {"1": {"GearId": 11001}, "2": {"GearId": 11001}}}}})");
  // Without the arm menu open, only the gear to work on is laid out.
  EXPECT_EQ(ids(), (std::vector<int>{-900000001}));
  ASSERT_TRUE(GearData::Instance().CurrentArm());
  EXPECT_EQ(GearData::Instance().CurrentArm()->PlayerID(), -900000001);
  EXPECT_EQ(GearData::Instance().CurrentArm()->BelongFteId(), 7);
  EXPECT_EQ(NewFteRewards::fakeGearUniqId, first) << "a gear with its own id draws none";
}

TEST_F(FeatureGearSteps, ClearingRemovesEveryMadeUpArmAndTheTrimOnlyItsOwnTutorials) {
  NewFteRewards::GearData gear{.gearId = 11001, .gearCount = 1};
  // The counter is read, not assumed, since earlier draws move it on. The two arms below carry no
  // id of their own, so they take `first` and `first + 1`.
  const int first = NewFteRewards::fakeGearUniqId;
  for (const int fteId : {7, 8}) {
    const auto arm = NewFteRewards::FakeGearArm(gear);
    arm->SetBelongFteId(fteId);
    arms().AddArm(arm);
  }
  EXPECT_EQ(ids(), (std::vector<int>{first, first + 1}));
  gear.gearPlayerId = 777;
  arms().AddArm(NewFteRewards::FakeGearArm(gear));
  // Trimming tutorial 7 takes the arm `first`. The arm `first + 1` belongs to tutorial 8 and 777
  // has its own id, so both stay until the clearing step sorts them apart.
  NewFteFakeDatasMgr::Instance().TrimFteFakeDatas(7);
  EXPECT_EQ(ids(), (std::vector<int>{first + 1, 777}));
  play(8, R"({"Id": 3, "GuideAction": "GearItemsClear"})");
  EXPECT_EQ(ids(), (std::vector<int>{777})) << "arms with ids of their own are not made-up ones";
}

/// The arm menu open, as the gear tutorials find it, with a player who owns five hammers.
class FeatureGearStepsOnTheArmMenu : public MenuScene {
 protected:
  void SetUp() override {
    PerSession<MyItems>::drop();
    Datas::Instance().setData(R"({"ok":true,"data":{"itemlist":{"i5001":{"category":13}}}})", true);
    MyItems::instance().init(JSONParse::Parse(R"({"items": {"i5001": 5}})"));
    GearManager::Instance().GearWeaponry().Clear();
    ServiceLocator::RegisterGeneral(std::make_shared<General>());
    setUpMenus({});
    menus().PushMenu("ArmMenu", Value());
    settle();
  }
  // Undoes SetUp's shared state before the base class takes the menus down.
  void TearDown() override {
    GearManager::Instance().GearWeaponry().Clear();
    ServiceLocator::RegisterGeneral(nullptr);
    PerSession<MyItems>::drop();
    MenuScene::TearDown();
  }

  static void play(int fteId, std::string_view step) {
    NewFteStep running(makeShared<NewFteStepData>(JSONParse::Parse(step)));
    running.Begin(fteId);
  }

  /// The tutorial that the hammers' entry is marked for: -1 for none, -2 when the player holds no hammers.
  static int hammerMark() {
    // Empty entries are skipped. The -2 after the loop keeps "no hammers at all" apart from the -1
    // of hammers that no tutorial has marked.
    for (const auto& entry : MyItems::instance().GetList(Constant::ItemCategory::EquipStrengthen))
      if (entry && entry->id == 5001) return entry->belongFteId;
    return -2;
  }
};

TEST_F(FeatureGearStepsOnTheArmMenu,
       TheStoneAndStrengthenStepsLayOutTheirMaterialsForTheTutorialAndTheTrimTakesThemBack) {
  ASSERT_TRUE(menus().getMenu<ArmMenu>());
  // The second action starts from what the first trim left, so hammers not taken back would also
  // spoil its count.
  for (const char* action : {"GearEnhanceInit", "GearLevelupInit"}) {
    play(7, fmt::format(R"({{"Id": 2, "GuideAction": "{}", ".Init": {{"Datas": {{
        "InList": {{"GearId": 11002}}, "InScroll": {{"1": {{"ItemId": 5001, "ItemCount": 5}}}}}}}}}})",
                        action));
    // The five owned hammers and the step's five make 10; the trim brings the count back to 5 and
    // takes the mark off the entry.
    EXPECT_EQ(MyItems::instance().countForItem(5001), 10) << action;
    EXPECT_EQ(hammerMark(), 7) << action;
    ASSERT_TRUE(GearData::Instance().CurrentArm()) << action;
    EXPECT_EQ(GearData::Instance().CurrentArm()->BelongFteId(), 7) << action;
    NewFteFakeDatasMgr::Instance().TrimFteFakeDatas(7);
    EXPECT_EQ(MyItems::instance().countForItem(5001), 5) << action;
    EXPECT_EQ(hammerMark(), -1) << action;
  }
}

}  // namespace
}  // namespace vellgard
