// A scene with widgets on it that a test can touch, frame by frame.
#pragma once

#include <gtest/gtest.h>

#include "core/Global.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Clock.h"
#include "engine/window/App.h"
#include "tests/support/ScratchDevice.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class WidgetStage : public ScratchDevice {
 protected:
  static constexpr double kFrame = 0.05;

  /// Steps and draws the widgets, as a menu would.
  struct Owner : Component {
    void Update() override {
      for (const auto& widget : widgets) widget->Update();
    }
    void OnGuiPass() override {
      Global::setGUIMatrix();
      if (beforeDraw) beforeDraw();
      for (const auto& widget : widgets) widget->Draw();
    }
    std::vector<Ref<UIObject>> widgets;
    std::function<void()> beforeDraw;
  };

  WidgetStage() {
    engine::Screen::setSize(640, 960);
    engine::Input::reset();
    // A widget set up before the first frame steps by the frame in progress: here one of no length, not the last
    // frame of whichever test ran before.
    engine::clock::beginFrame(0);
    owner = Node::create("owner").add<Owner>();
  }
  ~WidgetStage() override {
    engine::scene::clear();
    engine::Screen::setSize(640, 960);
  }

  template <class T>
  T& add(const Rect& rect) {
    T& widget = Node::create("widget").add<T>();
    widget.rect = rect;
    owner->widgets.emplace_back(widget);
    return widget;
  }

  static void frames(int count = 1) {
    while (count-- > 0) engine::App::frame(kFrame);
  }

  // Points are on the virtual screen. Each of these takes one frame.
  static void press(Vec2 point) {
    engine::Input::postFingerDown(0, toPixels(point));
    frames();
  }
  static void move(Vec2 point) {
    engine::Input::postFingerMove(0, toPixels(point));
    frames();
  }
  static void release(Vec2 point) {
    engine::Input::postFingerUp(0, toPixels(point));
    frames();
  }
  static void tap(Vec2 point) {
    press(point);
    release(point);
  }

  Ref<Owner> owner;

 private:
  static Vec2 toPixels(Vec2 point) { return point * engine::Screen::size() / Vec2(640, 960); }
};

}  // namespace vellgard
