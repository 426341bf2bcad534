// An invisible area that tells whoever listens of the touches on it: press and release, click, and drag.
#pragma once

#include "engine/panes/PaneWidget.h"

namespace engine {

class PaneTouchArea : public PaneWidget {
  VG_CLASS(PaneTouchArea, PaneWidget)
  PaneTouchArea() { touchable = true; }

  std::function<void(bool down)> onPressed;
  std::function<void()> onClicked;
  /// By how much the finger moved, in this node's units, y up.
  std::function<void(Vec2 delta)> onDragged;

  bool takesDrags() const override { return static_cast<bool>(onDragged); }
  void pressed(bool down, Vec2) override {
    if (const auto listener = onPressed) listener(down);
  }
  void dragged(Vec2, Vec2 delta) override {
    if (const auto listener = onDragged) listener(delta);
  }
  void clicked() override {
    Super::clicked();
    if (const auto listener = onClicked) listener();
  }
};

}  // namespace engine
