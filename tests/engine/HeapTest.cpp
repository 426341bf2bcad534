#include "engine/runtime/Heap.h"

#include <gtest/gtest.h>

namespace engine::heap {
namespace {

constexpr std::size_t kMiB = 1 << 20;

TEST(HeapKeeperTest, LooksAtMostOnceASecond) {
  Keeper keeper;
  EXPECT_TRUE(keeper.looks(10));
  EXPECT_FALSE(keeper.looks(10.5));
  EXPECT_TRUE(keeper.looks(11));
  EXPECT_FALSE(keeper.looks(11.9));
}

/// Growth of what lies free trims at once: a heap that keeps as much free as a frame's work leaves is not trimmed
/// at every look, and one whose free memory was taken up again trims when a screen's worth is freed once more. Ten
/// seconds after the last trim, a screen's worth free is enough.
TEST(HeapKeeperTest, TrimsWhenAScreensWorthMoreLiesFreeOrNowAndThen) {
  struct Step {
    double time;
    std::size_t free;
    bool trims;
  };
  const std::vector<Step> steps{
      {1, 12 * kMiB, false}, {2, 15 * kMiB, false}, {3, 16 * kMiB, true},  {4, 16 * kMiB, false},
      {5, 19 * kMiB, false}, {6, 6 * kMiB, false},  {7, 9 * kMiB, false},  {8, 10 * kMiB, true},
      {9, 13 * kMiB, false}, {10, 14 * kMiB, true}, {11, 2 * kMiB, false}, {12, 6 * kMiB, true},
      {21, 7 * kMiB, false}, {22, 7 * kMiB, true},  {40, 3 * kMiB, false}, {41, 5 * kMiB, true}};
  Keeper keeper;
  for (std::size_t step = 0; step < steps.size(); ++step)
    EXPECT_EQ(keeper.trims(steps[step].time, steps[step].free), steps[step].trims) << "step " << step;
}

}  // namespace
}  // namespace engine::heap
