// What a frame drawn again in parts leaves out of its batches, and what it still keeps of what it leaves out.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/render/Batcher.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Rasteriser.h"
#include "engine/text/TextLayout.h"
#include "tests/engine/RasteriserFixture.h"

namespace engine {
namespace {

/// Only what reaches a part drawn again is turned into triangles; what misses every part by a pixel or two is kept, as
/// a rasteriser may round a pixel beyond it.
TEST_F(RasteriserTest, BatchesLeaveOutWhatReachesNoPartDrawnAgain) {
  GlyphAtlas glyphs;
  Batcher batcher(glyphs);
  const auto pointsOf = [&](std::span<const Rect> parts) {
    std::size_t points = 0;
    for (const Batcher::Batch& batch : batcher.build(list, glm::ivec2(kSide), parts)) points += batch.points.size();
    return points;
  };
  list.fill({10, 10, 10, 10}, Color::white());
  const std::size_t near = pointsOf({});
  list.picture(framed, {150, 150, 40, 40});
  list.text(TextLayout::of("Lv 3", {.size = 14}, {60, 24}), {100, 60}, {.outlineWidth = 2});
  const std::size_t everything = pointsOf({});
  const std::vector<Rect> aroundTheFill{{0, 0, 30, 30}};
  EXPECT_EQ(pointsOf(aroundTheFill), near);
  const std::vector<Rect> besideTheWords{{0, 0, 30, 30}, {95, 62, 2, 2}};
  EXPECT_GT(pointsOf(besideTheWords), near) << "words a pixel from a part";
  const std::vector<Rect> theWholeScreen{{0, 0, kSide, kSide}};
  EXPECT_EQ(pointsOf(theWholeScreen), everything);
}

/// A picture that no part drawn again reaches is still on the screen, so it keeps its texture however long it stays
/// outside them.
TEST_F(RasteriserTest, APictureOutsideEveryPartDrawnAgainKeepsItsTexture) {
  Rasteriser drawn(0.05);
  const auto sign = redUpTo(8, 8);
  const Picture signPicture(sign);
  for (int frame = 0; frame < 6; ++frame) {
    list.reset(Vec2(kSide));
    list.picture(signPicture, {150, 150, 40, 40});
    list.fill({10.f + float(frame) * 3, 10, 10, 10}, Color::white());
    ASSERT_TRUE(drawn.draw(list, glm::ivec2(kSide)));
    if (frame > 0) ASSERT_LT(drawn.redrawnArea(), kSide * kSide / 4);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  EXPECT_TRUE(sign->onGpu());
  EXPECT_EQ(colorOf(drawn.readPixels(), kSide, 170, 170), kRed);
}

}  // namespace
}  // namespace engine
