#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

#include "engine/render/Rasteriser.h"
#include "tests/engine/RasteriserFixture.h"

// Pictures that turn, as a glow turns behind a button.
namespace engine {
namespace {

/// Turned about its middle by `degrees`, a picture laid out in `rect`.
Affine turnedAbout(const Rect& rect, float degrees) {
  const float angle = glm::radians(degrees), cos = std::cos(angle), sin = std::sin(angle);
  const Vec2 middle = rect.center();
  const Affine turn{{cos, sin}, {-sin, cos}, {}};
  return Affine{turn.xAxis, turn.yAxis, middle - turn(middle)};
}

/// A glow whose corners are clear draws again, as it turns, only about the circle of its ink, where the bounds of its
/// turned square reach half as far again; the frame looks as if drawn whole. Mirrored, or with corners that have ink,
/// it looks as right.
TEST_F(RasteriserTest, ATurningGlowDrawsAgainOnlyTheCircleOfItsInk) {
  const Picture glow(cloud(128, 128));
  const Picture square(redUpTo(128, 128));
  const Rect place(36, 36, 128, 128);
  struct Case {
    const Picture* picture;
    Rect rect;
    float mostArea;
  };
  // About the circle of the glow's ink: two blocks of texels that filtering may read, and the bleed of its edges.
  const float circle = std::pow(128.f + 2 * 14, 2.f);
  for (const Case& next : {Case{&glow, place, circle}, Case{&glow, {164, 36, -128, 128}, circle},
                           Case{&square, place, float(kSide * kSide)}}) {
    const auto frame = [&](float degrees) {
      list.reset(Vec2(kSide));
      list.picture(framed, {0, 0, kSide, kSide});
      list.setTransform(turnedAbout(place, degrees));
      list.picture(*next.picture, next.rect);
      window.rasteriser().draw(list, glm::ivec2(kSide));
      return window.rasteriser().readPixels();
    };
    frame(0);
    for (const float degrees : {30.f, 45.f, 50.f}) {
      const std::string what = fmt::format("{} wide, at {} degrees", next.rect.width, degrees);
      const std::vector<std::uint8_t> partly = frame(degrees);
      EXPECT_GT(window.rasteriser().redrawnArea(), 0) << what;
      EXPECT_LE(window.rasteriser().redrawnArea(), next.mostArea) << what;
      Rasteriser fresh;
      ASSERT_TRUE(fresh.draw(list, glm::ivec2(kSide)));
      EXPECT_TRUE(partly == fresh.readPixels()) << what;
    }
  }
}

}  // namespace
}  // namespace engine
