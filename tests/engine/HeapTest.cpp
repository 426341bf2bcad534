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

/// Only growth of what lies free trims: a heap that keeps as much free as a frame's work leaves is not trimmed again
/// and again, and one whose free memory was taken up again trims when a screen's worth is freed once more.
TEST(HeapKeeperTest, TrimsWhenAScreensWorthMoreLiesFreeThanSinceTheLastTrim) {
  struct Step {
    std::size_t free;
    bool trims;
  };
  const std::vector<Step> steps{{12 * kMiB, false}, {15 * kMiB, false}, {16 * kMiB, true}, {16 * kMiB, false},
                                {19 * kMiB, false}, {6 * kMiB, false},  {9 * kMiB, false}, {10 * kMiB, true},
                                {13 * kMiB, false}, {14 * kMiB, true},  {2 * kMiB, false}, {6 * kMiB, true}};
  Keeper keeper;
  for (std::size_t step = 0; step < steps.size(); ++step)
    EXPECT_EQ(keeper.trims(steps[step].free), steps[step].trims) << "step " << step;
}

}  // namespace
}  // namespace engine::heap
