// What counts as a frame that shows the same as the one before.
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The empty clip is opened and closed before the fill, so it leaves a trace in the list without
// affecting any pixel.
DrawList framed(const Rect& drawnIn, const Rect& empty) {
  DrawList list;
  list.reset({200, 200});
  list.pushClip(empty);
  list.popClip();
  list.pushClip(drawnIn);
  list.fill({0, 0, 200, 200}, Color::rgb(0x2050a0));
  list.popClip();
  return list;
}

TEST(DrawList, ShowsTheSameWhereOnlyAClipThatNothingIsDrawnInHasMoved) {
  const DrawList before = framed({10, 10, 50, 50}, {100, 100, 40, 40});
  EXPECT_TRUE(framed({10, 10, 50, 50}, {0, 90, 0, 40}).showsSameAs(before)) << "the empty clip shows nothing";
  // Moving the left edge from 10 to 12 uncovers two columns of the fill, so the frames differ.
  EXPECT_FALSE(framed({12, 10, 50, 50}, {100, 100, 40, 40}).showsSameAs(before)) << "the fill is cut elsewhere";

  DrawList opensAnother = framed({10, 10, 50, 50}, {100, 100, 40, 40});
  // Records afresh in a list already used. The fill now comes under the third clip instead of the
  // second, so clips must be compared by their rectangles and not by their place in the list.
  opensAnother.reset({200, 200});
  opensAnother.pushClip({100, 100, 40, 40});
  opensAnother.popClip();
  opensAnother.pushClip({0, 0, 5, 5});
  opensAnother.popClip();
  opensAnother.pushClip({10, 10, 50, 50});
  opensAnother.fill({0, 0, 200, 200}, Color::rgb(0x2050a0));
  opensAnother.popClip();
  EXPECT_TRUE(opensAnother.showsSameAs(before)) << "one more empty clip before it, and the fill's clip is the same";
}

}  // namespace
}  // namespace engine
