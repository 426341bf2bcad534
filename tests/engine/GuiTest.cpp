#include "engine/gui/Gui.h"

#include <gmock/gmock.h>

#include "engine/gui/Codecs.h"
#include "engine/gui/Theme.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Scene.h"
#include "engine/window/App.h"

namespace engine {
namespace {

struct Drawer : Component {
  explicit Drawer(std::function<void()> body) : draw(std::move(body)) {}
  void OnGuiPass() override { draw(); }
  std::function<void()> draw;
};

struct GuiTest : testing::Test {
  ~GuiTest() override {
    scene::clear();
    Input::reset();
  }

  static void draw(std::function<void()> body, int depth = 0) {
    Node::create("drawer").add<Drawer>(std::move(body)).guiDepth = depth;
  }
  static void stroke(Vec2 from, Vec2 to) {
    Input::postFingerDown(0, from);
    Input::postFingerMove(0, to);
    Input::postFingerUp(0, to);
    while (Input::pending()) App::frame(0.05);
  }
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
  stroke({50, 50}, {60, 60});
  stroke({50, 50}, {150, 50});
  stroke({300, 50}, {50, 50});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(Gui::pressed(), nullptr);
}

TEST_F(GuiTest, ControlsUnderACoverGoButThoseInItsLitHoleStay) {
  DrawList::keepMarks(true);
  draw([&] {
    button(first, {0, 0, 100, 50});
    button(second, {200, 0, 100, 50});
  });
  App::frame(0.05);
  DrawList& list = DrawList::current();
  ASSERT_EQ(list.controls().size(), 2U);
  const Rect lit = list.controls()[1].pixels;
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
  EXPECT_EQ(std::get<DrawList::PictureShape>(DrawList::current().commands().back().shape).paint.color, Color::black());
}

TEST_F(GuiTest, GroupsMoveAndClipInputUnderTheMatrix) {
  draw([&] {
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
    if (!frozen || Gui::isRepaint()) return button(first, {0, 0, 100, 100});
    if (Gui::pressed()) Gui::holdRelease();
  });
  const auto frame = [] { App::frame(0.05); };

  Input::postFingerDown(0, {50, 50});
  frame();
  frozen = true;
  Input::postFingerUp(0, {50, 50});
  frame();
  frame();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(Gui::pressed(), &first);
  frozen = false;
  frame();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(Gui::pressed(), nullptr);
  frame();
  EXPECT_EQ(first, 1);

  Input::postFingerDown(0, {50, 50});
  frame();
  frozen = true;
  Input::postFingerUp(0, {50, 50});
  frame();
  Input::postFingerDown(0, {300, 300});
  frame();
  frozen = false;
  Input::postFingerUp(0, {300, 300});
  frame();
  frame();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(Gui::pressed(), nullptr);
}

TEST(Theme, EveryStyleBuilds) {
  ASSERT_FALSE(Theme::styleNames().empty());
  for (const std::string& name : Theme::styleNames()) EXPECT_EQ(Theme::style(name).name, name);
}

TEST(Theme, AMistakeInAStyleNamesFileAndLine) {
  for (const char* mistake : {"base: nope", "align: nope", "color: nope", "background: nope", "nope: 1"})
    EXPECT_THAT([&] { readStyle(Data::parse(fmt::format("size: 20\n{}", mistake), "menu.yaml"), {}); },
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex("menu.yaml:2.*nope")));
}

}  // namespace
}  // namespace engine
