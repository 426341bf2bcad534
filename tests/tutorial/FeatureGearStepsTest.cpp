#include <gtest/gtest.h>

#include "core/JSONParse.h"
#include "gear/Arm.h"
#include "gear/GearManager.h"
#include "gear/Weaponry.h"
#include "gear_views/GearData.h"
#include "tests/support/Sandbox.h"
#include "tutorial/feature/NewFteFakeDatasMgr.h"
#include "tutorial/feature/NewFteStep.h"

namespace vellgard {
namespace {

class FeatureGearSteps : public Sandbox {
 protected:
  FeatureGearSteps() { arms().Clear(); }
  ~FeatureGearSteps() override { arms().Clear(); }

  static Weaponry& arms() { return GearManager::Instance().GearWeaponry(); }

  static void play(int fteId, std::string_view step) {
    NewFteStep running(makeShared<NewFteStepData>(JSONParse::Parse(step)));
    running.Begin(fteId);
  }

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
  const int first = NewFteRewards::fakeGearUniqId;
  for (const int fteId : {7, 8}) {
    const auto arm = NewFteRewards::FakeGearArm(gear);
    arm->SetBelongFteId(fteId);
    arms().AddArm(arm);
  }
  EXPECT_EQ(ids(), (std::vector<int>{first, first + 1}));
  gear.gearPlayerId = 777;
  arms().AddArm(NewFteRewards::FakeGearArm(gear));
  NewFteFakeDatasMgr::Instance().TrimFteFakeDatas(7);
  EXPECT_EQ(ids(), (std::vector<int>{first + 1, 777}));
  play(8, R"({"Id": 3, "GuideAction": "GearItemsClear"})");
  EXPECT_EQ(ids(), (std::vector<int>{777})) << "arms with ids of their own are not made-up ones";
}

}  // namespace
}  // namespace vellgard
