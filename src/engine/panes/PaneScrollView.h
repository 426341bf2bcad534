// A clipping panel whose content is dragged, glides on and springs back. The node moves with the content, and the
// window is kept in place by the clip offset.
#pragma once

#include "engine/panes/PaneControls.h"

namespace engine {

enum class Movement { Horizontal, Vertical, Unrestricted };
VG_ENUM(Movement, Horizontal, Vertical, Unrestricted);
enum class DragEffect { Plain, Momentum, MomentumAndSpring };
VG_ENUM(DragEffect, Plain, Momentum, MomentumAndSpring);

class PaneScrollView : public PanePanel {
  VG_CLASS(PaneScrollView, PanePanel)
  PaneScrollView();

  Movement movement = Movement::Vertical;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  /// On a page that stays whole over a tall screen, the list takes no more of the height left over than its rows
  /// need, and ends under them with the card that frames it, as a short list of a few lines should: what stands
  /// below it on the card follows, what stands below the card still keeps to the bottom. A sideways list of pages
  /// ends under the upright table of its fullest page.
  bool growsToRows = false;
  Ref<PaneScrollBar> scrollBar;
  std::function<void()> onDragFinished;

  bool canMoveHorizontally() const { return movement != Movement::Vertical; }
  bool canMoveVertically() const { return movement != Movement::Horizontal; }
  /// Of the widgets and of the padding that tables keep about their rows, in this node's space: the one measure of
  /// what the view holds, wherever its ends are reckoned.
  std::optional<Extent> contentBounds(bool includeInactive = false) const;

  /// Every step of a drag or glide goes through here.
  virtual void MoveRelative(Vec2 relative) { shift(relative); }
  /// Moves the content by exactly this much.
  void shift(Vec2 relative);
  /// Back to the start of the content, at once.
  void resetPosition();
  /// Eases the node to a local position; a greater strength is quicker.
  void springTo(Vec2 localPosition, float strength);
  void stopMoving();
  /// The window grows about its middle, and what it shows keeps its place below the window's top.
  void setGrowth(float height) override;

  bool takesDrags() const override { return true; }
  bool dragsAlong(Vec2 direction) const override;
  bool isGliding() const override;
  bool wheeled(float notches) override;
  void pressed(bool down, Vec2) override;
  void dragged(Vec2, Vec2 delta) override;
  void AfterUpdate() override;

 private:
  struct Spring {
    Vec2 target;
    float strength;
  };

  Vec2 alongAxes(Vec2 offset) const { return offset * Vec2(canMoveHorizontally(), canMoveVertically()); }
  Vec2 overshoot() const;
  void glide(float seconds);
  void stepSpring(float seconds);
  void updateScrollBar();

  std::optional<Spring> spring_;
  Vec2 velocity_{0}, draggedThisFrame_{0};
  bool held_ = false;
};

}  // namespace engine
