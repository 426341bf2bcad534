#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>

#include "engine/render/Rasteriser.h"
#include "tests/engine/RasteriserFixture.h"

namespace engine {
namespace {

TEST_F(RasteriserTest, ATextureKnowsWhereItIsOpaqueAndWhereClearOnceOnTheGpu) {
  const auto texture = redUpTo(32, 16);
  EXPECT_FALSE(texture->opaqueWithin({0, 0, 0.25f, 1})) << "not known before it is uploaded";
  EXPECT_FALSE(texture->clearWithin({0.625f, 0, 0.375f, 1})) << "not known before it is uploaded";
  list.picture(Picture(texture), {0, 0, 32, 32});
  draw();
  // The coarsest mipmap blends blocks of four texels, so what lies within four texels of transparency is not opaque.
  const std::vector<std::pair<Rect, bool>> cases{{{0, 0, 0.25f, 1}, true},       {{0, 0, 0.375f, 1}, true},
                                                 {{0, 0, 0.4f, 1}, false},       {{0.1f, 0.2f, 0.2f, 0.5f}, true},
                                                 {{0.5f, 0, 0.1f, 0.1f}, false}, {{0.25f, 0, -0.25f, 1}, true}};
  // Asked again, as every frame asks, past what it keeps of the answers before.
  for (const int round : {1, 2})
    for (const auto& [uv, opaque] : cases)
      EXPECT_EQ(texture->opaqueWithin(uv), opaque) << uv.x << " " << uv.width << ", asked " << round;
  // And clear alike: only four texels from the red on.
  for (const auto& [uv, clear] : std::vector<std::pair<Rect, bool>>{{{0.625f, 0, 0.375f, 1}, true},
                                                                    {{0.6f, 0, 0.4f, 1}, false},
                                                                    {{0.7f, 0.2f, 0.1f, 0.1f}, true},
                                                                    {{0, 0, 0.25f, 1}, false},
                                                                    {{1, 0, -0.375f, 1}, true}})
    EXPECT_EQ(texture->clearWithin(uv), clear) << uv.x << " " << uv.width;
  texture->setRepeat(true);
  EXPECT_FALSE(texture->opaqueWithin({0, 0, 0.25f, 1})) << "a repeated texture shows its far edge too";
  EXPECT_FALSE(texture->clearWithin({0.625f, 0, 0.375f, 1})) << "nor is it clear there";
}

/// Once on the GPU, a texture of broad plain parts tells the colour of any part that reads only texels of one, clear
/// ones included, and nothing where the texels differ or filtering reaches texels of another. One that is drawn small
/// or repeated, or one of small plain parts in many places, tells nothing.
TEST_F(RasteriserTest, ATextureOfBroadPlainPartsTellsTheirColour) {
  const auto half = redUpTo(64, 32), mipmapped = redUpTo(64, 32), repeated = redUpTo(64, 32);
  mipmapped->setMipmapped(true);
  repeated->setRepeat(true);
  // Red and blue in squares of a block each, so that every block is plain and none is like the next.
  std::vector<std::uint8_t> squares;
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x)
      squares.insert(squares.end(), {std::uint8_t((x / 4 + y / 4) % 2 ? 255 : 0), 0,
                                     std::uint8_t((x / 4 + y / 4) % 2 ? 0 : 255), 255});
  const auto speckled = Texture::fromPixels(256, 256, squares);
  EXPECT_EQ(half->uniformWithin({0, 0, 0.25f, 1}), std::nullopt) << "not known before it is uploaded";
  for (const auto& texture : {half, mipmapped, repeated, speckled}) list.picture(Picture(texture), {0, 0, 64, 64});
  draw();
  std::uint32_t red = 0;
  std::memcpy(&red, std::array<std::uint8_t, 4>{255, 0, 0, 255}.data(), sizeof red);
  const std::vector<std::pair<Rect, std::optional<std::uint32_t>>> cases{
      {{0, 0, 0.25f, 1}, red},
      {{0.3f, 0.1f, 0.1f, 0.1f}, red},
      {{0.4f, 0.1f, 0.1f, 0.1f}, std::nullopt},
      {{0.6f, 0, 0.4f, 1}, 0U},
      {{0.25f, 0.5f, -0.25f, -0.5f}, red},
      {{0.2f, 0, 0.6f, 0.2f}, std::nullopt},
      {{0.9f, 0.9f, 0.5f, 0.5f}, 0U},
      // Without mipmaps, filtering reads a texel beyond and no further: red to within a texel of its edge.
      {{0.4f, 0.1f, 0.08f, 0.1f}, red},
      {{0.4f, 0.1f, 0.095f, 0.1f}, std::nullopt}};
  for (const auto& [uv, color] : cases)
    EXPECT_EQ(half->uniformWithin(uv), color) << uv.x << " " << uv.y << " " << uv.width << " " << uv.height;
  for (const auto& texture : {mipmapped, repeated, speckled}) {
    EXPECT_FALSE(texture->knowsPlainParts());
    EXPECT_EQ(texture->uniformWithin({0, 0, 0.25f, 1}), std::nullopt);
  }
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

}  // namespace
}  // namespace engine
