#include "engine/render/Rasteriser.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"
#include "engine/window/Window.h"

namespace engine {
namespace {

constexpr int kSide = 200;
constexpr std::uint32_t kRed = 0xff0000, kBlue = 0x0000ff, kWhite = 0xffffff, kBlack = 0;

/// Blue, in a red frame two texels wide that is also its nine-slice border.
Picture framedPicture() {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool edge = std::min(x, y) < 2 || std::max(x, y) >= 6;
      pixels.insert(pixels.end(), {std::uint8_t(edge ? 255 : 0), 0, std::uint8_t(edge ? 0 : 255), 255});
    }
  return Picture({.texture = Texture::fromPixels(8, 8, pixels), .size = {8, 8}, .border = {2, 2, 2, 2}});
}

struct RasteriserTest : testing::Test {
  RasteriserTest() { list.reset(Vec2(kSide)); }

  bool draw() { return window.rasteriser().draw(list, glm::ivec2(kSide)); }
  std::uint32_t colorAt(int x, int y) {
    draw();
    const std::vector<std::uint8_t> pixels = window.rasteriser().readPixels();
    const int at = (y * kSide + x) * 4;
    return pixels[at] << 16 | pixels[at + 1] << 8 | pixels[at + 2];
  }

  Window window{{.size = {1, 1}, .offscreen = true}};
  DrawList list;
  Picture framed = framedPicture();
};

TEST_F(RasteriserTest, NineSliceKeepsItsBorderAndEffectsApply) {
  list.picture(framed, {0, 0, 100, 100});
  list.picture(framed, {100, 0, 100, 100}, {.effect = Effect::Grey});
  list.fill({0, 100, 100, 100}, Color::rgb(kRed));
  list.picture(framed, {100, 100, -100, 100}, {.effect = Effect::Additive});
  EXPECT_EQ(colorAt(0, 50), kRed);
  EXPECT_EQ(colorAt(20, 50), kBlue);
  EXPECT_EQ(colorAt(150, 50), 0x1d1d1dU);
  EXPECT_EQ(colorAt(50, 150), kRed | kBlue);
}

TEST_F(RasteriserTest, ClipsUnderATurnedAndMirroredMatrix) {
  list.pushClip({0, 0, kSide, 110});
  list.setTransform(Affine{{1, 1}, {1, -1}, {100, 100}});
  list.pushClip({-25, -25, 50, 50});
  list.fill({-500, -500, 1000, 1000}, Color::white());
  EXPECT_EQ(colorAt(100, 55), kWhite);
  EXPECT_EQ(colorAt(60, 60), kBlack);
  EXPECT_EQ(colorAt(100, 120), kBlack);
}

TEST_F(RasteriserTest, BatchesByTextureWithoutChangingWhatIsOnTop) {
  for (int row = 0; row < 8; ++row) {
    list.picture(framed, {0, row * 24, 100, 24});
    list.text(TextLayout::of("Row", {.size = 14}, {90, 24}), {4, row * 24}, {});
  }
  draw();
  EXPECT_EQ(window.rasteriser().drawCalls(), 2);

  list.fill({150, 0, 50, 50}, Color::white());
  list.picture(framed, {150, 0, 50, 50});
  EXPECT_EQ(colorAt(175, 25), kBlue);
}

TEST_F(RasteriserTest, AnUnchangedFrameIsNotRasterised) {
  int renders = 0;
  for (const std::uint64_t signature : {1, 1, 2}) {
    list.reset(Vec2(kSide));
    list.custom(signature, [&](const Surface&) { ++renders; });
    list.text(TextLayout::of("Same", {}, {90, 24}), {}, {});
    draw();
  }
  EXPECT_EQ(renders, 2);
}

/// A frame in which little moves draws only that part again, and looks exactly as if it had been drawn whole.
TEST_F(RasteriserTest, APartlyChangedFrameLooksAsIfDrawnWhole) {
  const auto scene = [&](float walker, bool flag, bool extra) {
    list.reset(Vec2(kSide));
    list.picture(framed, {0, 0, kSide, kSide});
    list.fill({walker, 120, 12, 12}, Color::white());
    list.setTransform(Affine{{1, 1}, {-1, 1}, {40, 40}});
    if (flag) list.fill({0, 0, 10, 10}, Color::rgb(kRed));
    list.setTransform(Affine{});
    if (extra) list.text(TextLayout::of("Lv 3", {.size = 14}, {60, 24}), {130, 10}, {.shadowOffset = {0, 3}});
    list.fill({walker + 30, 60, 8, 8}, Color::rgb(kBlue, 0.5f));
  };
  const auto pixelsOf = [&](auto... state) {
    scene(state...);
    draw();
    return window.rasteriser().readPixels();
  };
  const std::vector<std::tuple<float, bool, bool>> frames{{20, true, false}, {21.5f, true, false}, {24, false, false},
                                                          {24, false, true}, {90, false, true},    {90, true, true},
                                                          {20, true, true},  {20, true, false}};
  pixelsOf(0.f, false, false);
  for (const auto& [walker, flag, extra] : frames) {
    const std::vector<std::uint8_t> partly = pixelsOf(walker, flag, extra);
    EXPECT_LT(window.rasteriser().redrawnArea(), kSide * kSide / 2) << walker;
    Rasteriser fresh;
    ASSERT_TRUE(fresh.draw(list, glm::ivec2(kSide)));
    EXPECT_TRUE(partly == fresh.readPixels()) << "the frame with the walker at " << walker;
  }
}

}  // namespace
}  // namespace engine
