// A menu scene on the design screen that a test can put panes on, and touch.
#pragma once

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "tests/ui/MenuScene.h"

namespace vellgard {

class PaneScene : public MenuScene {
 protected:
  PaneScene() { engine::Screen::setSize(640, 960); }

  /// Shows a template under a camera of its own.
  template <class T>
  static T& show(const char* yaml) {
    Node& camera = engine::templates::build(engine::Data::parse("{type: PaneCamera, automatic: true}", "camera"));
    T& component = *engine::templates::build(engine::Data::parse(yaml, "test"), &camera).getInTree<T>();
    step(2);
    return component;
  }

  static void swipe(Vec2 from, Vec2 to) {
    engine::Input::postFingerDown(0, from);
    step(2);
    engine::Input::postFingerMove(0, to);
    step(20);
    engine::Input::postFingerUp(0, to);
    step(2);
  }
  static void tap(Vec2 point) { swipe(point, point); }
};

}  // namespace vellgard
