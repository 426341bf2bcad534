#include "engine/render/Rasteriser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/render/Gl.h"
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

/// A frame in which little moves draws only that part again, and looks exactly as if it had been drawn whole, also in
/// a window that shows the screen larger or smaller than it is.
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
  const std::vector<std::tuple<float, bool, bool>> frames{{20, true, false}, {21.5f, true, false}, {24, false, false},
                                                          {24, false, true}, {90, false, true},    {90, true, true},
                                                          {20, true, true},  {20, true, false}};
  for (const int side : {kSide, kSide * 3 / 2, kSide * 2 / 3}) {
    const auto pixelsOf = [&](auto... state) {
      scene(state...);
      window.rasteriser().draw(list, glm::ivec2(side));
      return window.rasteriser().readPixels();
    };
    pixelsOf(0.f, false, false);
    for (const auto& [walker, flag, extra] : frames) {
      const std::vector<std::uint8_t> partly = pixelsOf(walker, flag, extra);
      EXPECT_LT(window.rasteriser().redrawnArea(), side * side / 2) << walker << " at " << side;
      Rasteriser fresh;
      ASSERT_TRUE(fresh.draw(list, glm::ivec2(side)));
      EXPECT_TRUE(partly == fresh.readPixels()) << "the frame with the walker at " << walker << ", " << side;
    }
  }
}

/// A part drawn again sends the GPU only the triangles that reach it, not every triangle of the batches that do, and
/// still looks as if the frame had been drawn whole.
TEST_F(RasteriserTest, APartSendsOnlyTheTrianglesThatReachIt) {
  const auto scene = [&](float walker) {
    list.reset(Vec2(kSide));
    for (int row = 0; row < 10; ++row)
      for (int column = 0; column < 10; ++column)
        list.fill({column * 20.f, row * 20.f, 15, 15}, Color::rgb(column % 2 ? kRed : kBlue));
    list.fill({walker, 102, 6, 6}, Color::white());
  };
  scene(2);
  draw();
  EXPECT_EQ(window.rasteriser().trianglesSent(), 202U) << "all of them, in a frame drawn whole";
  for (const float walker : {3.f, 5.5f, 150.f}) {
    scene(walker);
    ASSERT_TRUE(draw());
    // The squares under the walker where it was and is, each of two triangles, and the walker's own two.
    EXPECT_LE(window.rasteriser().trianglesSent(), 12U) << walker;
    const std::vector<std::uint8_t> partly = window.rasteriser().readPixels();
    Rasteriser fresh;
    ASSERT_TRUE(fresh.draw(list, glm::ivec2(kSide)));
    EXPECT_TRUE(partly == fresh.readPixels()) << "the walker at " << walker;
  }
}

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

/// Of `side` texels square, opaque red but for the texels at and right of `clearFrom`, which are transparent.
std::shared_ptr<Texture> redUpTo(int side, int clearFrom) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) pixels.insert(pixels.end(), {255, 0, 0, std::uint8_t(x < clearFrom ? 255 : 0)});
  return Texture::fromPixels(side, side, pixels);
}

TEST_F(RasteriserTest, ATextureKnowsWhereItIsOpaqueOnceOnTheGpu) {
  const auto texture = redUpTo(32, 16);
  EXPECT_FALSE(texture->opaqueWithin({0, 0, 0.25f, 1})) << "not known before it is uploaded";
  list.picture(Picture(texture), {0, 0, 32, 32});
  draw();
  // The coarsest mipmap blends blocks of four texels, so what lies within four texels of transparency is not opaque.
  const std::vector<std::pair<Rect, bool>> cases{{{0, 0, 0.25f, 1}, true},       {{0, 0, 0.375f, 1}, true},
                                                 {{0, 0, 0.4f, 1}, false},       {{0.1f, 0.2f, 0.2f, 0.5f}, true},
                                                 {{0.5f, 0, 0.1f, 0.1f}, false}, {{0.25f, 0, -0.25f, 1}, true}};
  for (const auto& [uv, opaque] : cases) EXPECT_EQ(texture->opaqueWithin(uv), opaque) << uv.x << " " << uv.width;
  texture->setRepeat(true);
  EXPECT_FALSE(texture->opaqueWithin({0, 0, 0.25f, 1})) << "a repeated texture shows its far edge too";
}

/// Of `width` x `height` texels, in columns of one texel that are red and blue in turn.
std::shared_ptr<Texture> stripes(int width, int height) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels.insert(pixels.end(), {std::uint8_t(x % 2 ? 0 : 255), 0, std::uint8_t(x % 2 ? 255 : 0), 255});
  return Texture::fromPixels(width, height, pixels);
}

TEST_F(RasteriserTest, ArtHeldAtHalfSizeLooksAsItWouldShownAtHalf) {
  struct Halving {
    Halving() { Texture::setHalvingArt(true); }
    ~Halving() { Texture::setHalvingArt(false); }
  } halving;
  const auto halvable = stripes(64, 64), odd = stripes(63, 64), unmarked = stripes(64, 64);
  halvable->setHalvable(true);
  odd->setHalvable(true);
  const auto purple = [](std::uint32_t color) {
    const int red = int(color >> 16), blue = int(color & 0xff);
    return std::abs(red - 128) <= 2 && std::abs(blue - 128) <= 2 && (color >> 8 & 0xff) == 0;
  };
  list.picture(Picture(halvable), {0, 0, 32, 32});
  list.picture(Picture(unmarked), {0, 40, 32, 32});
  list.picture(Picture(odd), {0, 80, 63, 64});
  list.picture(Picture(unmarked), {100, 0, 64, 64});
  list.picture(Picture(halvable), {100, 100, 64, 64});
  for (const auto& [x, y, what] : std::vector<std::tuple<int, int, std::string>>{{5, 5, "halved"},
                                                                                 {6, 20, "halved"},
                                                                                 {5, 50, "whole, shown at half"},
                                                                                 {6, 60, "whole, shown at half"},
                                                                                 {110, 110, "halved, at full size"},
                                                                                 {111, 110, "halved, at full size"}})
    EXPECT_TRUE(purple(colorAt(x, y))) << what << " at " << x << ", " << y << ": " << std::hex << colorAt(x, y);
  // What is not marked, or has an odd side, keeps every texel.
  EXPECT_EQ(colorAt(110, 10), kRed);
  EXPECT_EQ(colorAt(111, 10), kBlue);
  EXPECT_EQ(colorAt(10, 90), kRed);
  EXPECT_EQ(colorAt(11, 90), kBlue);

  // Its opacity is known in the texels of the half-size copy, and never claimed where the whole is clear.
  const auto clearHalf = redUpTo(32, 16);
  clearHalf->setHalvable(true);
  list.reset(Vec2(kSide));
  list.picture(Picture(clearHalf), {0, 0, 16, 16});
  draw();
  EXPECT_TRUE(clearHalf->opaqueWithin({0, 0, 0.25f, 1}));
  // Its coarsest mipmap is a level finer, so two of its texels from transparency are enough: the margin that keeps the
  // pictures of a sheet apart, held at half size, such as a full-screen menu's paper beside a faded picture.
  EXPECT_TRUE(clearHalf->opaqueWithin({0, 0, 0.375f, 1}));
  for (const Rect& uv : {Rect{0, 0, 0.4f, 1}, Rect{0, 0, 0.6f, 1}, Rect{0.5f, 0, 0.1f, 0.1f}})
    EXPECT_FALSE(clearHalf->opaqueWithin(uv)) << uv.x << " " << uv.width;
}

/// Of `side` x `side` texels, black and white in turn like a chessboard: what a mipmap turns grey, and filtering alone
/// does not.
std::shared_ptr<Texture> chessboard(int side) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) pixels.insert(pixels.end(), {std::uint8_t((x + y) % 2 ? 255 : 0), 0, 0, 255});
  const auto texture = Texture::fromPixels(side, side, pixels);
  texture->setMipmapped(true);
  return texture;
}

/// A texture gets its mipmaps only once it is drawn far below its size, and looks at every size as one that had them
/// from the start, also turned, as a mesh, and held at half its size.
TEST_F(RasteriserTest, MipmapsAreMadeWhenFirstDrawnSmallAndLookAsIfMadeAtOnce) {
  struct Case {
    float scale;
    bool turned, halved, mipmaps;
  };
  const std::vector<Case> cases{{1, false, false, false},   {0.8f, false, false, false}, {0.7f, true, false, false},
                                {0.6f, false, false, true}, {0.45f, false, false, true}, {0.45f, true, false, true},
                                {0.9f, false, true, false}, {0.3f, false, true, true},   {0.25f, false, false, true}};
  for (const auto& [scale, turned, halved, mipmaps] : cases) {
    Texture::setHalvingArt(halved);
    const auto lazy = chessboard(64), eager = chessboard(64);
    lazy->setHalvable(true);
    eager->setHalvable(true);
    eager->bind();
    ASSERT_TRUE(eager->hasMipmaps());
    list.reset(Vec2(kSide));
    const float side = 64 * scale;
    for (const auto& [texture, x] : {std::pair{lazy, 0.f}, std::pair{eager, 100.f}}) {
      const auto at = [&](float y) {
        list.setTransform(turned ? Affine{{0.8f, 0.6f}, {-0.6f, 0.8f}, {x + 30, y}} : Affine{{1, 0}, {0, 1}, {x, y}});
      };
      at(0);
      list.picture(Picture(texture), {0, 0, side, side});
      at(100);
      const std::vector<Vertex> triangle{{.position = {0, 0}, .uv = {0, 0}, .color = Color::white()},
                                         {.position = {side, 0}, .uv = {1, 0}, .color = Color::white()},
                                         {.position = {0, side}, .uv = {0, 1}, .color = Color::white()}};
      list.triangles(Picture(texture), triangle);
    }
    draw();
    EXPECT_EQ(lazy->hasMipmaps(), mipmaps) << "at " << scale << (halved ? ", held at half size" : "");
    const std::vector<std::uint8_t> pixels = window.rasteriser().readPixels();
    int differing = 0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < 100; ++x)
        for (int channel = 0; channel < 3; ++channel)
          differing += pixels[(y * kSide + x) * 4 + channel] != pixels[(y * kSide + x + 100) * 4 + channel];
    EXPECT_EQ(differing, 0) << "at " << scale << (turned ? ", turned" : "") << (halved ? ", held at half size" : "");
  }
  Texture::setHalvingArt(false);
}

/// Only the row of glyphs still being filled is kept off the GPU, so glyphs that a later frame adds to it, below it
/// and on a new page show as they do when every glyph comes in one frame.
TEST_F(RasteriserTest, GlyphsAddedFrameByFrameLookAsIfAddedAtOnce) {
  const auto scene = [&](int sizes) {
    list.reset(Vec2(kSide));
    for (int size = 0; size < sizes; ++size)
      for (const char letter : std::string_view("AbgQ5W")) {
        const float pixels = 10.f + 23.f * static_cast<float>(size);
        list.text(TextLayout::of(std::string(1, letter), {.size = pixels, .fit = Fit::Overflow}, Vec2(pixels * 2)),
                  {float(size % 4) * 40, float(letter % 5) * 30}, {});
      }
  };
  for (const int sizes : {1, 2, 3, 6, 9, 12}) {
    scene(sizes);
    draw();
  }
  const std::vector<std::uint8_t> added = window.rasteriser().readPixels();
  Rasteriser fresh;
  ASSERT_TRUE(fresh.draw(list, glm::ivec2(kSide)));
  EXPECT_TRUE(added == fresh.readPixels());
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

/// Drawn at more than half its size, a picture shows only the full-size level of its mipmaps, which it can then be
/// sampled from without choosing a level at every pixel; smaller, it needs them.
TEST_F(RasteriserTest, OnlyPicturesDrawnAtMoreThanHalfTheirSizeSkipTheirMipmaps) {
  const auto mipmapped = stripes(64, 32), plain = stripes(64, 32);
  mipmapped->setMipmapped(true);
  list.picture(Picture(mipmapped), {0, 0, 64, 32});
  list.picture(Picture(plain), {0, 40, 64, 32});
  draw();
  // What is drawn at its size makes no mipmaps; something drawn smaller has made them.
  EXPECT_TRUE(mipmapped->showsFullSizeOnly({Vec2(1), Vec2(1)}));
  mipmapped->bind();
  ASSERT_TRUE(mipmapped->hasMipmaps());
  // A picture upright, at this share of its size, or turned by 45 degrees.
  const auto fullSizeAt = [&](const std::shared_ptr<Texture>& texture, float scale, bool turned = false) {
    const float turn = turned ? glm::quarter_pi<float>() : 0;
    const Vec2 across = Vec2(std::cos(turn), std::sin(turn)) * 64.f * scale;
    const Vec2 down = Vec2(-std::sin(turn), std::cos(turn)) * 32.f * scale;
    UvSteps steps;
    steps.add({5, 5}, {0, 0}, Vec2(5) + across, {1, 0}, Vec2(5) + down, {0, 1});
    return texture->showsFullSizeOnly(steps);
  };
  for (const auto& [scale, fullSize] :
       std::vector<std::pair<float, bool>>{{2, true}, {1, true}, {0.6f, true}, {0.5f, false}, {0.25f, false}})
    EXPECT_EQ(fullSizeAt(mipmapped, scale), fullSize) << scale;
  EXPECT_TRUE(fullSizeAt(plain, 0.25f)) << "what has no mipmaps shows its full size anyway";
  EXPECT_TRUE(fullSizeAt(mipmapped, 0.6f, true));
  EXPECT_FALSE(fullSizeAt(mipmapped, 0.5f, true));
  EXPECT_EQ(colorAt(10, 10), kRed);
  EXPECT_EQ(colorAt(11, 10), kBlue);
}

TEST_F(RasteriserTest, APictureThatLeftTheGpuComesBackWhenDrawnAgain) {
  list.picture(framed, {0, 0, kSide, kSide});
  EXPECT_EQ(colorAt(100, 100), kBlue);
  Texture::releaseIdle(0);
  list.fill({0, 0, 10, 10}, Color::white());
  EXPECT_EQ(colorAt(100, 100), kBlue);
  EXPECT_EQ(colorAt(1, 100), kRed);
}

/// A picture that stays on the screen while only something elsewhere moves is drawn by no part of a frame, yet it is
/// shown, and leaving the GPU would only have it decoded again when something next passes over it.
TEST_F(RasteriserTest, APictureShownButOutsideEveryRedrawnPartStaysOnTheGpu) {
  const auto still = redUpTo(8, 8);
  const Picture picture(still);
  const auto scene = [&](float walker) {
    list.reset(Vec2(kSide));
    list.picture(picture, {0, 0, 40, 40});
    list.fill({walker, 150, 10, 10}, Color::white());
  };
  scene(100);
  draw();
  ASSERT_TRUE(still->onGpu());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  for (const float walker : {110.f, 120.f}) {
    scene(walker);
    ASSERT_TRUE(draw());
    ASSERT_LT(window.rasteriser().redrawnArea(), kSide * kSide / 4) << "only the walker is drawn again";
  }
  Texture::releaseIdle(0.2);
  EXPECT_TRUE(still->onGpu()) << "the frame still shows it";

  // Once a frame no longer shows it, it goes.
  list.reset(Vec2(kSide));
  list.fill({130, 150, 10, 10}, Color::white());
  draw();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Texture::releaseIdle(0.2);
  EXPECT_FALSE(still->onGpu());
}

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

/// Under an opaque cover of the whole screen, such as a menu over the city, what changes is not drawn at all.
TEST_F(RasteriserTest, WhatACoverOfTheWholeScreenHidesIsNotDrawn) {
  struct Pass final : CustomPass {
    bool onScreenOnly;
    int* renders;
    Pass(bool onScreenOnly, int* renders) : onScreenOnly(onScreenOnly), renders(renders) {}
    void render(const Surface&) const override { ++*renders; }
    bool tellsChanges() const override { return onScreenOnly; }
    std::optional<Region> changedSince(const CustomPass&) const override { return std::nullopt; }
  };
  const Picture opaque(redUpTo(8, 8)), clear(redUpTo(8, 7));
  enum Hides { Never, OnceUploaded, AtOnce };
  const std::vector<std::tuple<std::string, std::function<void()>, Hides>> covers{
      {"opaque, over all",
       [&] {
         list.picture(opaque, {-5, -5, kSide + 10, kSide + 10});
       },
       OnceUploaded},
      {"a plain fill",
       [&] {
         list.fill({0, 0, kSide, kSide}, Color::rgb(kRed));
       },
       AtOnce},
      {"short of an edge",
       [&] {
         list.picture(opaque, {0, 1, kSide, kSide});
       },
       Never},
      {"translucent",
       [&] {
         list.picture(opaque, {0, 0, kSide, kSide}, {.color = {1, 1, 1, 0.99f}});
       },
       Never},
      {"with a clear texel",
       [&] {
         list.picture(clear, {0, 0, kSide, kSide});
       },
       Never},
      {"clipped",
       [&] {
         list.pushClip({0, 0, kSide, kSide / 2});
         list.fill({0, 0, kSide, kSide}, Color::rgb(kRed));
         list.popClip();
       },
       Never}};
  for (const auto& [name, cover, hides] : covers) {
    int hiddenRenders = 0, textureRenders = 0;
    std::vector<bool> drawn;
    for (const std::uint64_t signature : {1, 2, 3, 4}) {
      list.reset(Vec2(kSide));
      list.custom(signature, std::make_shared<const Pass>(true, &hiddenRenders));
      list.custom(7, std::make_shared<const Pass>(false, &textureRenders));
      cover();
      list.fill({10, 10, 20, 20}, Color::rgb(kBlue, 0.5f));
      drawn.push_back(draw());
    }
    // A texture shows whether it is opaque once it has been uploaded, by the first frame that draws it.
    const int framesDrawn = hides == Never ? 4 : hides == OnceUploaded ? 2 : 1;
    EXPECT_EQ(drawn, std::vector<bool>({true, framesDrawn > 1, framesDrawn > 2, framesDrawn > 3})) << name;
    EXPECT_EQ(hiddenRenders, hides == Never ? 4 : hides == OnceUploaded ? 1 : 0) << name;
    EXPECT_EQ(textureRenders, framesDrawn) << name << ": a pass that may draw into a texture still runs";
    if (hides != Never) EXPECT_EQ(colorAt(100, 100), kRed) << name;
  }
}

}  // namespace
}  // namespace engine
