#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/Rasteriser.h"
#include "engine/text/TextLayout.h"
#include "engine/window/Window.h"
#include "tests/engine/RasteriserFixture.h"

// What the rasteriser hands to a window that shows its frames.
namespace engine {
namespace {

/// The window's own pixels, top row first, as they would be shown.
std::vector<std::uint8_t> windowPixels(glm::ivec2 size) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  const std::size_t stride = static_cast<std::size_t>(size.x) * 4;
  for (int row = 0; row < size.y / 2; ++row)
    std::swap_ranges(&pixels[row * stride], &pixels[row * stride] + stride, &pixels[(size.y - 1 - row) * stride]);
  for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
  return pixels;
}

/// A window that still shows the last frame and is given only the parts drawn again shows what a copy of the whole
/// image would, with the image in a corner of the window or filling it.
TEST_F(RasteriserTest, AWindowGivenOnlyTheRedrawnPartsShowsTheWholeFrame) {
  const glm::ivec2 windowSize(kSide + 20, kSide + 10);
  Window shown{{.size = windowSize, .offscreen = true}};
  Rasteriser& rasteriser = shown.rasteriser();
  for (const glm::ivec2 corner : {glm::ivec2(0), glm::ivec2(20, 10)}) {
    const glm::ivec2 side = windowSize - corner;
    const auto scene = [&](float walker) {
      list.reset(Vec2(kSide));
      list.picture(framed, {0, 0, kSide, kSide});
      list.fill({walker, 120.5f, 12, 12}, Color::white());
      list.text(TextLayout::of(fmt::format("{}", int(walker)), {.size = 14}, {60, 24}), {130, 10}, {});
    };
    scene(0);
    rasteriser.draw(list, side);
    rasteriser.copyToWindow(corner, windowSize);
    for (const float walker : {3.f, 7.5f, 40.f, 41.f}) {
      scene(walker);
      ASSERT_TRUE(rasteriser.draw(list, side));
      ASSERT_LT(rasteriser.redrawnArea(), float(side.x * side.y) / 2) << walker;
      for (const Rect& part : rasteriser.redrawnParts()) {
        const Rect copied = rasteriser.copyToWindow(corner, part);
        EXPECT_GE(copied.width * copied.height, part.width * part.height) << walker;
      }
      const std::vector<std::uint8_t> partly = windowPixels(windowSize);
      rasteriser.copyToWindow(corner, windowSize);
      EXPECT_TRUE(partly == windowPixels(windowSize)) << "the walker at " << walker << ", the image at " << corner.x;
    }
  }
}

/// Drawn straight into a window of its size that keeps its pixels, a frame looks as one drawn into an image of its own;
/// a frame with a pass that may need a depth buffer, which the window lacks, is drawn into an image again.
TEST_F(RasteriserTest, AFrameDrawnOnTheWindowLooksAsOneDrawnInAnImage) {
  Window shown{{.size = glm::ivec2(kSide), .offscreen = true}};
  Rasteriser& rasteriser = shown.rasteriser();
  rasteriser.allowDrawingOnScreen(true);
  const auto scene = [&](float walker, bool pass) {
    list.reset(Vec2(kSide));
    list.picture(framed, {0, 0, kSide, kSide});
    if (pass) list.custom(1, [](const Surface&) {});
    list.fill({walker, 120.5f, 12, 12}, Color::rgb(kRed, 0.5f));
    list.text(TextLayout::of(fmt::format("{}", int(walker)), {.size = 14}, {60, 24}), {130, 10}, {});
  };
  bool passBefore = true;
  for (const auto& [walker, pass] : std::vector<std::pair<float, bool>>{
           {0, false}, {3, false}, {7.5f, false}, {40, true}, {41, true}, {42, false}, {60, false}}) {
    scene(walker, pass);
    ASSERT_TRUE(rasteriser.draw(list, glm::ivec2(kSide)));
    EXPECT_EQ(rasteriser.drewOnScreen(), !pass) << walker;
    if (pass) rasteriser.copyToWindow(glm::ivec2(0), glm::ivec2(kSide));
    for (const Rect& part : rasteriser.redrawnParts()) {
      const Rect toShow = rasteriser.copyToWindow(glm::ivec2(0), part);
      EXPECT_GE(toShow.width * toShow.height, part.width * part.height) << walker;
    }
    Rasteriser fresh;
    ASSERT_TRUE(fresh.draw(list, glm::ivec2(kSide)));
    EXPECT_TRUE(windowPixels(glm::ivec2(kSide)) == fresh.readPixels()) << "the walker at " << walker;
    // On the screen as in the frame before, only what moved is drawn again. A frame that moves on or off it is drawn
    // whole, as is every frame with a pass that cannot tell what it changed.
    const bool stayed = !std::exchange(passBefore, pass) && !pass;
    EXPECT_EQ(rasteriser.redrawnArea() < kSide * kSide / 2, stayed) << walker;
  }
}

/// A window opened on another thread tells its size first, and is then drawn into from this one, with pictures
/// whose decoding began before there was any GL.
TEST(WindowOpeningTest, TellsItsSizeAndThenDrawsFromTheThreadThatWaitsForIt) {
  Window::Opening opening({.size = {60, 90}, .offscreen = true});
  EXPECT_EQ(opening.pixelSize(), glm::ivec2(60, 90));
  DrawList list;
  list.reset(Vec2(60, 90));
  list.picture(framedPicture(), {0, 0, 60, 90});
  Rasteriser::prefetch(list);
  const std::unique_ptr<Window> window = opening.window();
  ASSERT_TRUE(window->rasteriser().draw(list, {60, 90}));
  const std::vector<std::uint8_t> pixels = window->rasteriser().readPixels();
  const auto colorAt = [&](int x, int y) {
    const auto at = static_cast<std::size_t>(y * 60 + x) * 4;
    return std::uint32_t(pixels[at] << 16 | pixels[at + 1] << 8 | pixels[at + 2]);
  };
  EXPECT_EQ(colorAt(1, 45), kRed);
  EXPECT_EQ(colorAt(30, 45), kBlue);
}

}  // namespace
}  // namespace engine
