// Draws the retained widgets below its node, and hands them the touches.
#pragma once

#include "engine/panes/PaneWidget.h"

namespace engine {

class PaneCamera : public Component {
  VG_CLASS(PaneCamera, Component)

  /// The view is `manualHeight` units high and `aspect` times as wide, stretched over the viewport.
  float manualHeight = paneScreenSize.y;
  float aspect = paneScreenSize.x / paneScreenSize.y;
  /// A share of the screen, from its bottom left.
  Rect viewport{0, 0, 1, 1};
  bool usesTouch = true;
  /// Takes part in the GUI passes by itself, at `guiDepth`, rather than being drawn by a menu.
  bool automatic = false;

  /// Call it in every GUI pass: it paints in the repaint pass, and takes a touch that meets one of its widgets.
  void draw();

  void OnGuiPass() override;
  void Update() override;

 private:
  /// A widget as it was last painted.
  struct Shown {
    Ref<PaneWidget> widget;
    int panelDepth, depth;
    float alpha;
    Mat4 toPixels;
    Rect pixels, clip;
  };

  void collect(Node& node, Shown outer);
  void paint();
  PaneWidget* widgetAt(Vec2 pixel) const;
  Vec2 localPoint(const PaneWidget& widget, Vec2 pixel) const;
  void press(Vec2 pixel);
  void drag(Vec2 pixel);
  void release(std::optional<Vec2> pixel);
  void turnWheel(Vec2 pixel) const;
  void setOver(bool over);

  std::vector<Shown> shown_;
  /// `dragger_` is the widget, at or above the pressed one, that gets the drag.
  Ref<PaneWidget> pressed_, dragger_, selected_;
  Vec2 pressPixel_{0}, lastPixel_{0};
  bool held_ = false, dragging_ = false, over_ = false;
};

}  // namespace engine
