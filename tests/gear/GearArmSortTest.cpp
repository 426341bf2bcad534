#include <gtest/gtest.h>

#include "core/JSONParse.h"
#include "core/RestartEventTrigger.h"
#include "gear/Arm.h"
#include "gear/GearManager.h"
#include "gear/Weaponry.h"
#include "gear/screens/GearArmSelect.h"

namespace vellgard {
namespace {

Shared<Arm> arm(int fte, int star) {
  auto made = makeShared<Arm>();
  made->SetBelongFteId(fte);
  made->SetStarLevel(star);
  return made;
}

// While a tutorial has arms of its own, they are told apart from ordinary ones first; a mark of 0 tells nothing, and
// then the star level decides. Negative puts the first arm first.
TEST(GearArmSort, TheTutorialsArmsAreOrderedApartFromTheOthers) {
  const struct {
    Shared<Arm> a, b;
    int descending;
  } cases[] = {
      {arm(3, 0), arm(-1, 5), 1},   // the tutorial's arm against an ordinary one, whatever the stars
      {arm(-1, 5), arm(3, 0), -1},  // and the other way round
      {arm(0, 1), arm(-1, 4), 1},   // a mark of 0: the fewer stars go after
      {arm(2, 4), arm(5, 1), -1},   // two of the tutorial's arms: stars decide
      {nullptr, arm(-1, 0), 1},     // a missing arm goes last
      {arm(-1, 0), nullptr, -1},
  };
  for (const auto& [a, b, descending] : cases) {
    EXPECT_EQ(GearArmSort::SortDesByFte(a, b), descending);
    EXPECT_EQ(GearArmSort::SortAccByFte(a, b), -descending);
  }
}

// The blacksmith's three sort buttons order arms alike in their key and rarity by gear id, highest first, so that the
// list does not reshuffle such arms from one sort to the next.
class GearArmSortButtons : public testing::Test {
 protected:
  void TearDown() override { RestartEventTrigger::OnRestart(); }
};

TEST_F(GearArmSortButtons, BreakTiesByGearIdHighestFirst) {
  Weaponry& weaponry = GearManager::Instance().GearWeaponry();
  ASSERT_TRUE(weaponry.Parse(JSONParse::Parse(R"({"capacity": 40, "gearList": {
      "a": {"uid": 31, "gid": 10105, "t": 2, "ls": 4, "cl": 2},
      "b": {"uid": 32, "gid": 10405, "t": 2, "ls": 4, "cl": 2},
      "c": {"uid": 33, "gid": 10205, "t": 2, "ls": 4, "cl": 2},
      "d": {"uid": 35, "gid": 10105, "t": 2, "ls": 4, "cl": 2},
      "e": {"uid": 34, "gid": 10005, "t": 2, "ls": 5, "cl": 3}}})")));
  const std::pair<Weaponry::List, int (*)(const Arm&)> sorts[] = {
      {weaponry.GetSortArmsByType(2), [](const Arm& arm) { return arm.StarLevel(); }},
      {weaponry.GetSortArmsByLevel(2), [](const Arm& arm) { return arm.SkillLevel(); }},
      {weaponry.GetSortArmsByRare(2), [](const Arm&) { return 0; }}};
  for (const auto& [arms, key] : sorts) {
    ASSERT_EQ(arms.size(), 5u);
    int ties = 0;
    for (std::size_t at = 1; at < arms.size(); ++at) {
      const Shared<Arm>&before = arms[at - 1], &after = arms[at];
      const auto keys = [&key](const Shared<Arm>& arm) {
        return std::pair(key(*arm), GearManager::GetTotalArmRare(arm));
      };
      EXPECT_GE(keys(before), keys(after)) << before->PlayerID() << " before " << after->PlayerID();
      if (keys(before) != keys(after)) continue;
      ++ties;
      EXPECT_GE(before->GDSID(), after->GDSID()) << before->PlayerID() << " before " << after->PlayerID();
    }
    EXPECT_GT(ties, 0) << "some of the arms are alike in key and rarity";
  }
}

}  // namespace
}  // namespace vellgard
