#include <gtest/gtest.h>

#include "gear/Arm.h"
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

}  // namespace
}  // namespace vellgard
