#include "engine/render/Region.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

// The few rectangles that a frame is drawn again in.
namespace engine {
namespace {

const Rect kScreen(0, 0, 640, 960);

/// Rectangles that overlap are drawn as one only where that costs little more than drawing each: a walker's old and
/// new places become one, while a bar that crosses another, or a corner that touches a large rectangle, stays apart
/// from it and so does not bring the whole square around both to be drawn again.
TEST(Region, MergesWhatOverlapsOnlyWhereThatDrawsLittleMore) {
  struct Case {
    std::string what;
    std::vector<Rect> added;
    std::size_t rects;
  };
  const std::vector<Case> cases{
      {"a walker's two places", {{100, 100, 26, 38}, {101, 101, 26, 38}}, 1},
      {"two bars that cross", {{100, 300, 300, 10}, {245, 150, 10, 300}}, 2},
      {"a corner over a large rectangle", {{0, 600, 160, 130}, {150, 720, 60, 60}}, 2},
      {"two that nearly touch", {{300, 300, 40, 40}, {342, 300, 40, 40}}, 1},
      {"two far apart", {{10, 10, 20, 20}, {500, 800, 20, 20}}, 2},
  };
  for (const Case& next : cases) {
    Region region;
    float alone = 0;
    for (const Rect& rect : next.added) {
      region.add(rect);
      alone += (rect.width + 4) * (rect.height + 4);
    }
    const Region settled = region.settled(kScreen);
    EXPECT_EQ(settled.rects().size(), next.rects) << next.what;
    EXPECT_LE(settled.area(), alone * 1.3f) << next.what;
    // Whatever was added is drawn again, with its soft edges, as far as the screen goes.
    for (const Rect& rect : next.added)
      for (Vec2 corner : {rect.position() - 2.f, rect.position() + rect.size() + 2.f}) {
        corner = glm::clamp(corner, kScreen.position(), kScreen.position() + kScreen.size());
        const bool held = std::any_of(settled.rects().begin(), settled.rects().end(), [&](const Rect& part) {
          return corner.x >= part.x && corner.y >= part.y && corner.x <= part.xMax() && corner.y <= part.yMax();
        });
        EXPECT_TRUE(held) << next.what << ": " << fmt::format("{},{}", corner.x, corner.y);
      }
  }
}

}  // namespace
}  // namespace engine
