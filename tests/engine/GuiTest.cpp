/*
 * Drives the immediate-mode interface through whole frames and checks who gets the input and what
 * lands in the draw list. Each test hangs closures on scene nodes, which run again in every pass
 * of a frame, so they describe the controls anew each time while clicks gather in counters outside
 * them. Fingers are posted to the input queue and take effect only when a frame runs. Scene,
 * input, caption reader and draw list are shared by all tests, so whatever a test sets there has
 * to be undone.
 */
#include "engine/gui/Gui.h"

#include <gmock/gmock.h>

#include "engine/gui/Captions.h"
#include "engine/gui/Codecs.h"
#include "engine/gui/Theme.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Scene.h"
#include "engine/text/TextLayout.h"
#include "engine/window/App.h"

namespace engine {
namespace {

struct Drawer : Component {
  explicit Drawer(std::function<void()> body) : draw(std::move(body)) {}
  void OnGuiPass() override { draw(); }
  std::function<void()> draw;
};

// Clears the scene after each test, because the drawers refer to the test's locals, which are gone
// by then; no later frame may run them.
struct GuiTest : testing::Test {
  ~GuiTest() override {
    scene::clear();
    Input::reset();
  }

  static void draw(std::function<void()> body, int depth = 0) {
    Node::create("drawer").add<Drawer>(std::move(body)).guiDepth = depth;
  }
  // Frames run until the queue is empty, so the whole stroke has been handled on return, however
  // many frames it takes.
  static void stroke(Vec2 from, Vec2 to) {
    Input::postFingerDown(0, from);
    Input::postFingerMove(0, to);
    Input::postFingerUp(0, to);
    while (Input::pending()) App::frame(0.05);
  }
  // The counter's address is also the control's identity, so two buttons in one test need two
  // counters, and Gui::pressed() can be compared with it.
  void button(int& clicks, const Rect& rect) const { clicks += Gui::button(&clicks, rect, {}, style); }

  Style style;
  int first = 0;
  int second = 0;
};

TEST_F(GuiTest, AClickNeedsPressAndReleaseInsideAndGoesToTheFirstControl) {
  draw([&] {
    button(first, {0, 0, 100, 100});
    button(second, {0, 0, 200, 100});
  });
  // Only this stroke counts. The next ends at x 150, inside the second button alone, but its press
  // belonged to the first; the last begins outside both.
  stroke({50, 50}, {60, 60});
  stroke({50, 50}, {150, 50});
  stroke({300, 50}, {50, 50});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(Gui::pressed(), nullptr);
}

TEST_F(GuiTest, ControlsUnderACoverGoButThoseInItsLitHoleStay) {
  // The controls are read back from the list below, which needs marks to be kept while the frame
  // is drawn.
  DrawList::keepMarks(true);
  draw([&] {
    button(first, {0, 0, 100, 50});
    button(second, {200, 0, 100, 50});
  });
  App::frame(0.05);
  DrawList& list = DrawList::current();
  ASSERT_EQ(list.controls().size(), 2U);
  // Copied, because the list it comes from is about to be changed.
  const Rect lit = list.controls()[1].pixels;
  // From index 0 on both buttons are candidates, and only the one inside the lit rectangle
  // survives; the call without a rectangle then drops that one too.
  list.dropControlsAfter(0, lit);
  ASSERT_EQ(list.controls().size(), 1U);
  EXPECT_EQ(list.controls()[0].pixels.center(), lit.center());
  list.dropControlsAfter(0);
  EXPECT_TRUE(list.controls().empty());
  DrawList::keepMarks(false);
}

TEST_F(GuiTest, ALowerDepthGetsInputFirstAndPaintsLast) {
  const auto layer = [&](int& clicks, Color color) {
    return [&clicks, color, this] {
      Gui::fill({0, 0, 100, 100}, color);
      button(clicks, {0, 0, 100, 100});
    };
  };
  draw(layer(first, Color::white()), 1);
  draw(layer(second, Color::black()), 0);
  stroke({50, 50}, {50, 50});
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // The list is in painting order, so its last command is the fill of the layer painted on top.
  EXPECT_EQ(std::get<DrawList::PictureShape>(DrawList::current().commands().back().shape).paint.color, Color::black());
}

TEST_F(GuiTest, GroupsMoveAndClipInputUnderTheMatrix) {
  draw([&] {
    // Scaled by 2 and 3, the group covers pixels 200 to 300 across and 300 to 450 down. The button
    // alone would reach 400 and 600, so a touch at x 320 misses only because the group clips it.
    Gui::transformAround({}, 0, {2, 3});
    const GuiGroup group({100, 100, 50, 50});
    button(first, {0, 0, 100, 100});
  });
  stroke({320, 330}, {320, 330});
  EXPECT_EQ(first, 0);
  stroke({280, 440}, {280, 440});
  EXPECT_EQ(first, 1);
}

TEST_F(GuiTest, WhatAThrowingComponentLeavesOpenDoesNotReachTheNext) {
  draw([&] {
    // If these leaked, the next drawer's button would be shifted, clipped to one unit and
    // disabled.
    Gui::beginGroup({500, 500, 1, 1});
    Gui::setEnabled(false);
    throw std::runtime_error("on purpose");
  });
  draw([&] { button(first, {0, 0, 100, 100}); }, 1);
  stroke({50, 50}, {50, 50});
  EXPECT_EQ(first, 1);
}

TEST_F(GuiTest, AHeldReleaseKeepsItsPressUntilTheLayerTakesItOrANewPressComes) {
  bool frozen = false;
  draw([&] {
    // While frozen, the button is still painted but is not offered any input, so the release finds
    // no taker and has to be held.
    if (!frozen || Gui::isRepaint()) return button(first, {0, 0, 100, 100});
    if (Gui::pressed()) Gui::holdRelease();
  });
  const auto frame = [] { App::frame(0.05); };

  Input::postFingerDown(0, {50, 50});
  frame();
  frozen = true;
  Input::postFingerUp(0, {50, 50});
  // Two frames, so that the hold is seen to last beyond the frame in which the release came.
  frame();
  frame();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(Gui::pressed(), &first);
  frozen = false;
  frame();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(Gui::pressed(), nullptr);
  // The held release is spent by the first click and must not give another.
  frame();
  EXPECT_EQ(first, 1);

  Input::postFingerDown(0, {50, 50});
  frame();
  frozen = true;
  Input::postFingerUp(0, {50, 50});
  frame();
  // A new press away from the button drops the release still held, so thawing afterwards brings no
  // click.
  Input::postFingerDown(0, {300, 300});
  frame();
  frozen = false;
  Input::postFingerUp(0, {300, 300});
  frame();
  frame();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(Gui::pressed(), nullptr);
}

/// A picture's caption is written over its foot, or its middle, through the reader, wherever the whole picture is drawn
/// as it is; not over a part of it, nor over a glow of it.
TEST_F(GuiTest, APicturesCaptionIsWrittenOverItInTheReadersWords) {
  // Any key but the expected one reads as "?", so a caption passed on wrongly shows up in the
  // text.
  captions::setReader([](const std::string& key) { return key == "Days.7" ? "7 j" : "?"; });
  const auto picture = [](std::string caption, bool middle) {
    return Picture(Picture::Frame{.texture = Texture::fromPixels(1, 1, {255, 255, 255, 255}),
                                  .size = {100, 100},
                                  .caption = std::move(caption),
                                  .captionInMiddle = middle});
  };
  struct Case {
    Picture picture;
    Paint paint;
    const char* written;  ///< None where nothing is.
    float lowest;         ///< The least height of the middle of its letters, in the picture's box of 100.
  };
  const Case cases[] = {{picture("Days.7", false), {}, "7 j", 60},
                        {picture("Days.7", true), {.color = {1, 1, 1, 0.5f}}, "7 j", 20},
                        {picture("", false), {}, nullptr, 0},
                        {picture("Days.7", false), {.part = {0, 0, 0.5f, 1}}, nullptr, 0},
                        {picture("Days.7", false), {.effect = Effect::Additive}, nullptr, 0}};
  for (const Case& each : cases) {
    // Otherwise the previous case's drawer would paint its caption into this frame too.
    scene::clear();
    draw([&] { Gui::picture({200, 100, 100, 100}, each.picture, each.paint); });
    App::frame(0.05);
    std::vector<const DrawList::TextShape*> texts;
    for (const DrawList::Command& command : DrawList::current().commands())
      if (const auto* text = std::get_if<DrawList::TextShape>(&command.shape)) texts.push_back(text);
    if (!each.written) {
      EXPECT_TRUE(texts.empty()) << each.picture.caption();
      continue;
    }
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0]->layout->plainText, each.written);
    const Rect bounds = texts[0]->layout->bounds.moved(texts[0]->origin);
    // The picture's box starts at y 100 and is drawn at its own size, so a least height of 60 puts
    // the middle of the letters at 160 or lower.
    EXPECT_GE(bounds.center().y, 100 + each.lowest);
    EXPECT_LE(bounds.y + bounds.height, 200.5f);
    EXPECT_NEAR(bounds.center().x, 250, 1);
    EXPECT_FLOAT_EQ(texts[0]->paint.color.a, each.paint.color.a) << "the letters fade with the picture";
  }
  // The reader is global, and the tests that follow must not get this one.
  captions::setReader({});
}

// A text chosen whole, as a field's is after Select all, lies on a band that covers each of its lines, Hebrew and
// Latin alike, and the letters stand over it; a text not chosen has none.
TEST_F(GuiTest, AChosenTextLiesOnABandUnderAllItsLetters) {
  // Latin, then Hebrew, then Latin, so the order of the glyphs on screen differs from that of the
  // text.
  const std::string mixed = "Hello \u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD ok";
  for (const bool chosen : {true, false}) {
    scene::clear();
    Content content(mixed);
    content.selected = chosen;
    draw([&] { Gui::label({20, 20, 400, 60}, content, style); });
    App::frame(0.05);
    std::vector<Rect> bands;
    const DrawList::TextShape* letters = nullptr;
    for (const DrawList::Command& command : DrawList::current().commands()) {
      // A fill without a picture is the band. Commands are in painting order, so no letters may
      // have been met before it.
      if (const auto* fill = std::get_if<DrawList::PictureShape>(&command.shape); fill && !fill->picture)
        EXPECT_EQ(letters, nullptr) << "a band drawn over the letters";
      if (const auto* fill = std::get_if<DrawList::PictureShape>(&command.shape); fill && !fill->picture)
        bands.push_back(fill->rect);
      if (const auto* text = std::get_if<DrawList::TextShape>(&command.shape)) letters = text;
    }
    ASSERT_NE(letters, nullptr);
    if (!chosen) {
      EXPECT_TRUE(bands.empty());
      continue;
    }
    // One band has to span the runs of both directions, not one band for each.
    ASSERT_EQ(bands.size(), 1U);
    for (const auto& glyph : letters->layout->glyphs) {
      const Vec2 at = glyph.position + letters->origin;
      EXPECT_GE(at.x, bands[0].x - 1) << glyph.cluster;
      EXPECT_LE(at.x, bands[0].xMax()) << glyph.cluster;
      EXPECT_GE(at.y, bands[0].y) << glyph.cluster;
      EXPECT_LE(at.y, bands[0].yMax()) << glyph.cluster;
    }
  }
}

TEST(Theme, EveryStyleBuilds) {
  ASSERT_FALSE(Theme::styleNames().empty());
  for (const std::string& name : Theme::styleNames()) EXPECT_EQ(Theme::style(name).name, name);
}

TEST(Theme, AMistakeInAStyleNamesFileAndLine) {
  // The mistake stands on the second line, after the size, which is why the message must say 2;
  // the last case is an unknown key, the others bad values.
  for (const char* mistake : {"base: nope", "align: nope", "color: nope", "background: nope", "nope: 1"})
    EXPECT_THAT([&] { readStyle(Data::parse(fmt::format("size: 20\n{}", mistake), "menu.yaml"), {}); },
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex("menu.yaml:2.*nope")));
}

}  // namespace
}  // namespace engine
