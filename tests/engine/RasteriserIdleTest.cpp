// What the renderer lets go of while it idles: the pictures that no frame shows, the programs that no frame draws
// with, and what the driver's shader compiler keeps between compiles.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/render/Gl.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Texture.h"
#include "tests/engine/RasteriserFixture.h"

namespace engine {
namespace {

/// A full-screen menu that stands still draws no frame, yet the city that it hides lets go of its pictures in time,
/// while the menu's own stay.
TEST_F(RasteriserTest, WhatACoverHidesLeavesTheGpuThoughNoFrameIsDrawn) {
  Rasteriser drawn(0.05);
  const auto city = redUpTo(8, 8), menu = redUpTo(8, 8);
  const Picture cityPicture(city), menuPicture(menu);
  list.picture(cityPicture, {0, 0, 50, 50});
  ASSERT_TRUE(drawn.draw(list, glm::ivec2(kSide)));
  list.fill({0, 0, kSide, kSide}, Color::rgb(kBlue));
  list.picture(menuPicture, {10, 10, 20, 20});
  ASSERT_TRUE(drawn.draw(list, glm::ivec2(kSide)));
  for (int frame = 0; frame < 5; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_FALSE(drawn.draw(list, glm::ivec2(kSide)));
  }
  EXPECT_FALSE(city->onGpu()) << "hidden for long";
  EXPECT_TRUE(menu->onGpu()) << "shown all along";
}

/// Once no program has been made for a while the driver's compiler lets go of what it keeps between compiles; the
/// programs made before draw as they did, and one made after is compiled afresh.
TEST_F(RasteriserTest, TheShaderCompilerGoesWhenIdleAndComesBackForTheNextProgram) {
  // The span is long beside one frame, even a sanitized one on a loaded machine, so that the frame that compiles does
  // not outlast it and let the compiler go before the test has looked.
  constexpr double kSpan = 0.5;
  Rasteriser drawn(kSpan);
  const auto frame = [&](Effect effect) {
    list.reset(Vec2(kSide));
    list.picture(framed, {0, 0, 100, 100});
    list.picture(framed, {100, 0, 100, 100}, {.effect = effect});
    drawn.draw(list, glm::ivec2(kSide));
    return drawn.readPixels();
  };
  frame(Effect::Grey);
  ASSERT_TRUE(gl::compilerHeld());
  for (int still = 0; still < 40 && gl::compilerHeld(); ++still) {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    drawn.draw(list, glm::ivec2(kSide));
  }
  EXPECT_FALSE(gl::compilerHeld()) << "no program made for longer than the idle span";

  const std::vector<std::uint8_t> silhouette = frame(Effect::Silhouette);
  EXPECT_TRUE(gl::compilerHeld());
  EXPECT_EQ(colorOf(silhouette, kSide, 20, 50), kBlue);
  EXPECT_EQ(colorOf(silhouette, kSide, 150, 50), kWhite) << "the tint alone, in the shape of the picture";
  const std::vector<std::uint8_t> grey = frame(Effect::Grey);
  EXPECT_EQ(colorOf(grey, kSide, 150, 50), 0x1d1d1dU) << "made before the compiler went";
  EXPECT_EQ(colorOf(grey, kSide, 50, 50), kBlue);
}

/// A program that no frame has drawn with for a while leaves the driver, and is linked again when next drawn with.
TEST_F(RasteriserTest, AProgramLeftUnusedIsLetGoAndLinkedAgainWhenNextDrawnWith) {
  // The span is long beside one frame, even on a loaded machine, so that the programs drawn with at every frame stay.
  constexpr double kSpan = 0.25;
  Rasteriser drawn(kSpan);
  const auto frame = [&](std::optional<Effect> effect, Color fill) {
    list.reset(Vec2(kSide));
    list.picture(framed, {0, 0, 100, 100});
    if (effect) list.picture(framed, {100, 0, 100, 100}, {.effect = *effect});
    list.fill({0, 150, 10, 10}, fill);
    drawn.drawNextFromScratch();
    drawn.draw(list, glm::ivec2(kSide));
    return drawn.readPixels();
  };
  frame(Effect::Grey, Color::white());
  const std::size_t linked = gl::Program::linkedCount();
  // However slow each frame is, a few are drawn once the span has passed, for it is a frame that lets go.
  const auto start = std::chrono::steady_clock::now();
  for (int still = 0, afterSpan = 0; afterSpan < 3; ++still) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    frame(std::nullopt, still % 2 ? Color::white() : Color::rgb(kRed));
    if (std::chrono::steady_clock::now() - start >= std::chrono::duration<double>(1.5 * kSpan)) ++afterSpan;
  }
  EXPECT_EQ(gl::Program::linkedCount(), linked - 1) << "the grey one, and only it, unused for longer than the span";

  const std::vector<std::uint8_t> again = frame(Effect::Grey, Color::white());
  EXPECT_EQ(gl::Program::linkedCount(), linked);
  EXPECT_EQ(colorOf(again, kSide, 150, 50), 0x1d1d1dU);
  EXPECT_EQ(colorOf(again, kSide, 120, 50), 0x1d1d1dU);
  EXPECT_EQ(colorOf(again, kSide, 20, 50), kBlue);
  EXPECT_EQ(colorOf(again, kSide, 5, 155), kWhite);
}

}  // namespace
}  // namespace engine
