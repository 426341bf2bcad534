/*
 * Fills the march capacity bar with several splits of soldiers and follows its segments from left
 * to right: the existing soldiers, then the basic ones, then the tactics ones. Each visible
 * segment must begin where the one before it ended.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Scene.h"
#include "engine/runtime/Templates.h"
#include "quests/screens/LadderWarMarchCapacity.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

// However the soldiers split, the segments lie end to end within the bar, and stop at its end.
TEST(LadderWarMarchCapacity, SegmentsStayWithinTheBar) {
  struct Case {
    std::int64_t basic, tactics, max, existing;
  };
  // Three of the four splits add up to 120 of 100, so their segments have to be cut; the third
  // uses 60 and fits.
  for (const Case& at : {Case{40, 40, 100, 40}, Case{0, 70, 100, 50}, Case{30, 20, 100, 10}, Case{90, 0, 100, 30}}) {
    auto& bar = engine::templates::instantiate<LadderWarMarchCapacity>("Prefabs/quests/LadderWarMarchCapacity");
    bar.InitUI();
    bar.SetData(at.basic, at.tactics, at.max, false, at.existing);
    const float end = bar.startPoint.x + float(bar.barLength);
    float reached = bar.existCapacity->rect.xMax();
    for (const Label* segment : {bar.basicCapacity.get(), bar.tacticsCapacity.get()}) {
      if (!segment->visible) continue;
      EXPECT_FLOAT_EQ(segment->rect.x, reached) << at.basic << " " << at.tactics << " " << at.existing;
      reached = segment->rect.xMax();
    }
    EXPECT_LE(reached, end + 0.01f) << at.basic << " " << at.tactics << " " << at.existing;
    engine::scene::clear();
  }
}

}  // namespace
}  // namespace vellgard
