#include "engine/render/Rasteriser.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/render/Gl.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"
#include "engine/window/Window.h"
#include "tests/engine/RasteriserFixture.h"

namespace engine {
namespace {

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

/// Where an opaque rectangle hides all that lies under a part drawn again, nothing under it is sent, in its own batch
/// or those before it, and the frame still looks as if it had been drawn whole. One that may show anything behind it
/// there hides nothing.
TEST_F(RasteriserTest, APartThatAnOpaqueRectangleHidesDrawsNothingUnderIt) {
  const Picture opaque(redUpTo(8, 8)), clear(redUpTo(8, 7)), clearAtItsEdge(redUpTo(32, 31));
  // Opaque but for its sixth column, which drawn upright over the rectangle below runs under the walker.
  std::vector<std::uint8_t> texels;
  for (int texel = 0; texel < 32 * 32; ++texel)
    texels.insert(texels.end(), {255, 0, 0, std::uint8_t(texel % 32 == 5 ? 0 : 255)});
  const Picture clearColumn(Texture::fromPixels(32, 32, texels));
  const Rect over(40, 40, 120, 120);
  const std::vector<std::tuple<std::string, std::function<void()>, bool>> covers{
      {"a plain fill", [&] { list.fill(over, Color::rgb(kRed)); }, true},
      {"an opaque picture", [&] { list.picture(opaque, over); }, true},
      {"the middle of a sliced picture", [&] { list.picture(framed, over); }, true},
      {"translucent", [&] { list.fill(over, Color::rgb(kRed, 0.99f)); }, false},
      {"with a clear texel", [&] { list.picture(clear, over); }, false},
      {"clear only far from the part", [&] { list.picture(clearAtItsEdge, over); }, true},
      {"clear under the part", [&] { list.picture(clearColumn, over); }, false},
      {"clear only above the part, turned",
       [&] {
         list.setTransform(Affine{{0, 1}, {-1, 0}, {160, 40}});
         list.picture(clearColumn, {0, 0, 120, 120});
         list.setTransform(Affine{});
       },
       true},
      {"clear only below the part, turned and mirrored",
       [&] {
         list.setTransform(Affine{{0, -1}, {-1, 0}, {160, 160}});
         list.picture(clearColumn, {0, 0, 120, 120});
         list.setTransform(Affine{});
       },
       true},
      {"adding light", [&] { list.picture(opaque, over, {.effect = Effect::Additive}); }, false},
      {"turned",
       [&] {
         list.setTransform(Affine{{0.8f, 0.8f}, {-0.8f, 0.8f}, {100, 20}});
         list.fill({0, 0, 120, 120}, Color::rgb(kRed));
         list.setTransform(Affine{});
       },
       false}};
  for (const auto& [name, cover, hides] : covers) {
    const auto scene = [&](float walker) {
      list.reset(Vec2(kSide));
      list.picture(framed, {0, 0, kSide, kSide});
      for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 20; ++column) list.fill({column * 10.f, row * 10.f, 4, 4}, Color::rgb(kBlue));
      cover();
      list.fill({walker, 90, 12, 12}, Color::rgb(kWhite, 0.5f));
    };
    scene(56);
    ASSERT_TRUE(draw()) << name;
    // The last one crosses the rectangle's edge, where what lies under the part shows.
    for (const float walker : {60.f, 64.5f, 70.f, 150.f}) {
      scene(walker);
      ASSERT_TRUE(draw()) << name;
      ASSERT_LT(window.rasteriser().redrawnArea(), kSide * kSide / 4) << name << " " << walker;
      // The rectangle's two triangles that reach the part and the walker's two.
      if (walker < 100) EXPECT_EQ(window.rasteriser().trianglesSent() == 4, hides) << name << " " << walker;
      const std::vector<std::uint8_t> partly = window.rasteriser().readPixels();
      Rasteriser fresh;
      ASSERT_TRUE(fresh.draw(list, glm::ivec2(kSide)));
      EXPECT_TRUE(partly == fresh.readPixels()) << name << ", the walker at " << walker;
    }
  }
}

/// Where a picture shows only clear texels over a part drawn again, as the empty reaches of a picture as large as the
/// screen do, none of its triangles is sent for that part, and the frame still looks as if it had been drawn whole;
/// where filtering or a coarse mipmap may reach a texel that is not clear, they are sent.
TEST_F(RasteriserTest, APartOverClearTexelsSendsNothingOfThem) {
  // Red in its eight leftmost columns of 64 and clear elsewhere: at 200 wide, clear from some 25 units on.
  const Picture mostlyClear(redUpTo(64, 8));
  // Upright the red lies at the left, mirrored at the right, turned at the top, away from the walker's row.
  const std::vector<std::tuple<std::string, Rect, Affine, std::set<float>>> pictures{
      {"upright", {0, 0, kSide, kSide}, Affine{}, {15, 180}},
      {"mirrored", {kSide, 0, -kSide, kSide}, Affine{}, {180}},
      {"turned", {0, 0, kSide, kSide}, Affine{{0, 1}, {-1, 0}, {kSide, 0}}, {}}};
  const std::vector<float> walkers{104, 110, 15, 180};
  for (const auto& [name, rect, transform, showing] : pictures) {
    // What each step of the walker sends, with the picture and without it.
    std::map<bool, std::vector<std::size_t>> sent;
    for (const bool withPicture : {false, true}) {
      const auto scene = [&](float walker) {
        list.reset(Vec2(kSide));
        list.picture(framed, {0, 0, kSide, kSide});
        list.setTransform(transform);
        if (withPicture) list.picture(mostlyClear, rect);
        list.setTransform(Affine{});
        list.fill({walker, 90, 12, 12}, Color::rgb(kWhite, 0.5f));
      };
      scene(100);
      ASSERT_TRUE(draw()) << name;
      for (const float walker : walkers) {
        scene(walker);
        ASSERT_TRUE(draw()) << name;
        ASSERT_LT(window.rasteriser().redrawnArea(), kSide * kSide / 4) << name << " " << walker;
        sent[withPicture].push_back(window.rasteriser().trianglesSent());
        const std::vector<std::uint8_t> partly = window.rasteriser().readPixels();
        Rasteriser fresh;
        ASSERT_TRUE(fresh.draw(list, glm::ivec2(kSide)));
        EXPECT_TRUE(partly == fresh.readPixels()) << name << ", the walker at " << walker;
      }
    }
    for (std::size_t step = 0; step < walkers.size(); ++step)
      EXPECT_EQ(sent[true][step] > sent[false][step], showing.contains(walkers[step])) << name << " " << walkers[step];
  }
}

/// A picture that only moves, plain inside and clear around as a cloud is, is drawn again only about its edges, where
/// the two places differ, and the frame looks exactly as if it had been drawn whole: moved by whole units and by less,
/// mirrored, scaled, drawn small, cut by a clip, twice over, and under something that changes too. A picture that
/// fades as it moves is drawn again throughout.
TEST_F(RasteriserTest, AMovedPlainPictureIsDrawnAgainOnlyAboutItsEdges) {
  // As a phone's screen holds a cloud: art of twice the density, held at half its size, and drawn smaller still.
  struct Halving {
    Halving() { Texture::setHalvingArt(true); }
    ~Halving() { Texture::setHalvingArt(false); }
  } halving;
  const auto texture = cloud(512, 256);
  texture->setHalvable(true);
  const Picture puff(texture);
  constexpr int kScreen = 400;
  const Rect place(0, 100, 180, 90);
  struct Case {
    std::string name;
    std::function<void(float)> draw;
    float mostDrawn;  ///< Of what drawing both places again would draw.
  };
  const std::vector<Case> cases{{"upright",
                                 [&](float x) {
                                   list.picture(puff, place.moved({x, 0}));
                                 },
                                 0.65f},
                                {"mirrored",
                                 [&](float x) {
                                   list.picture(puff, {x + place.width, place.y, -place.width, place.height});
                                 },
                                 0.65f},
                                {"scaled",
                                 [&](float x) {
                                   list.setTransform(Affine{{2, 0}, {0, 2}, {x, place.y}});
                                   list.picture(puff, {0, 0, place.width / 2, place.height / 2});
                                   list.setTransform(Affine{});
                                 },
                                 0.65f},
                                {"drawn small",
                                 [&](float x) {
                                   list.picture(puff, {x, place.y, 100, 50});
                                 },
                                 0.65f},
                                {"cut by a clip",
                                 [&](float x) {
                                   list.pushClip({120, 0, 150, kScreen});
                                   list.picture(puff, place.moved({x, 0}));
                                   list.popClip();
                                 },
                                 0.65f},
                                {"cut by a clip that moves with it",
                                 [&](float x) {
                                   list.pushClip({x + 50, 0, 70, kScreen});
                                   list.picture(puff, place.moved({x, 0}));
                                   list.popClip();
                                 },
                                 0.65f},
                                {"twice over",
                                 [&](float x) {
                                   list.picture(puff, place.moved({x, 0}));
                                   list.picture(puff, place.moved({x + 60, 40}));
                                 },
                                 0.95f},
                                {"under a changing mark",
                                 [&](float x) {
                                   list.picture(puff, place.moved({x, 0}));
                                   list.fill({300, 300, 8, 8}, Color::rgb(kRed, x / 100));
                                 },
                                 0.65f},
                                {"fading",
                                 [&](float x) {
                                   list.picture(puff, place.moved({x, 0}), {.color = Color::white().withAlpha(x / 60)});
                                 },
                                 0}};
  for (const auto& [name, drawCloud, mostDrawn] : cases) {
    const auto scene = [&](float x) {
      list.reset(Vec2(kScreen));
      list.picture(framed, {0, 0, kScreen, kScreen});
      for (int row = 0; row < 80; ++row)
        for (int column = 0; column < 80; ++column)
          list.fill({column * 5.f, row * 5.f, 3, 2}, Color::rgb(column % 3 ? kBlue : kRed));
      drawCloud(x);
    };
    const auto drawn = [&] { return window.rasteriser().draw(list, glm::ivec2(kScreen)); };
    scene(40);
    ASSERT_TRUE(drawn()) << name;
    // Moved by the same step again, and then again elsewhere, it changes what it did, moved as far.
    for (const float x : {41.f, 42.f, 42.5f, 46.f, 45.f, 20.f, 21.f, 22.f}) {
      scene(x);
      ASSERT_TRUE(drawn()) << name;
      // What drawing both places again would draw.
      const float whole = (place.width + 6) * (place.height + 4) * (name == "twice over" ? 2 : 1);
      if (mostDrawn > 0 && x != 20)
        EXPECT_LT(window.rasteriser().redrawnArea(), whole * mostDrawn) << name << " moved to " << x;
      if (mostDrawn == 0)
        EXPECT_GT(window.rasteriser().redrawnArea(), place.width * place.height) << name << " at " << x;
      const std::vector<std::uint8_t> partly = window.rasteriser().readPixels();
      Rasteriser fresh;
      ASSERT_TRUE(fresh.draw(list, glm::ivec2(kScreen)));
      EXPECT_TRUE(partly == fresh.readPixels()) << name << ", moved to " << x;
    }
  }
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
      {"adding light",
       [&] {
         list.picture(opaque, {-5, -5, kSide + 10, kSide + 10}, {.effect = Effect::Additive});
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

/// A texture that GL draws into, as a camera films into one, shows in a part drawn again as in a frame drawn whole:
/// the blank pixels that it was made with tell nothing of what it holds since.
TEST_F(RasteriserTest, APartDrawnAgainShowsWhatGlDrewIntoATexture) {
  const auto film = Texture::renderTarget(32, 32);
  glBindFramebuffer(GL_FRAMEBUFFER, film->framebuffer());
  glViewport(0, 0, 32, 32);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_FALSE(film->clearWithin({0, 0, 1, 1}));
  const auto scene = [&](float walker) {
    list.reset(Vec2(kSide));
    list.picture(framed, {0, 0, kSide, kSide});
    list.picture(Picture(film), {50, 50, 100, 100});
    list.fill({walker, 90, 12, 12}, Color::rgb(kWhite, 0.5f));
  };
  scene(20);
  ASSERT_TRUE(draw());
  scene(100);
  ASSERT_TRUE(draw());
  ASSERT_LT(window.rasteriser().redrawnArea(), kSide * kSide / 2);
  EXPECT_EQ(colorOf(window.rasteriser().readPixels(), kSide, 80, 96), kRed) << "beside the walker, in its part";
}

}  // namespace
}  // namespace engine
