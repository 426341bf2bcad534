// The retained toolkit's buttons, toggles, bars and text field.
#pragma once

#include "engine/input/Keyboard.h"
#include "engine/panes/PaneWidget.h"

namespace engine {

/// A label that wears its style's pressed and disabled looks.
class PaneButton : public PaneLabel {
  VG_CLASS(PaneButton, PaneLabel)
  enum class State { Normal, Hover, Pressed, Disabled };

  PaneButton() { touchable = true; }

  /// Wears the style's "on" look, as a chosen tab does.
  bool on = false;

  bool isEnabled() const override { return interactive_; }
  virtual void setIsEnabled(bool enabled);
  State state() const { return state_; }
  virtual void SetState(State state, bool immediate) { state_ = state; }
  /// Runs before the actions of every button, for the tap sound.
  static void setClickFeedback(std::function<void()> feedback);

  void paint(const Rect& rect) override;
  void pressed(bool down, Vec2) override { hovered(down); }
  /// The size its caption is drawn at: a tab's is the smallest that any tab of its row shrinks to, worked out again
  /// only when a caption, its letters or its tab change.
  float rowTextSize() const;
  void hovered(bool over) override;
  void clicked() override;

 private:
  bool interactive_ = true;
  State state_ = State::Normal;
};

/// A button that flips `on`. Toggles of one group, other than 0, below one parent exclude each other.
class PaneToggle : public PaneButton {
  VG_CLASS(PaneToggle, PaneButton)

  int group = 0;
  Actions onChange;

  void setValue(bool value);
  void clicked() override;
};

/// A track filled from the left, or from the top when it is taller than wide.
class PaneBar : public PaneWidget {
  VG_CLASS(PaneBar, PaneWidget)

  Style fillStyle;
  Actions onChange;

  float value() const { return value_; }
  /// Clamped to 0..1; runs `onChange` when it differs.
  void setValue(float value);
  void paint(const Rect& rect) override;

 protected:
  bool isVertical() const { return size.y > size.x; }
  /// The stretch of the track between two shares of its length.
  Rect span(const Rect& rect, float from, float to) const;

 private:
  float value_ = 0;
};

class PaneSlider : public PaneBar {
  VG_CLASS(PaneSlider, PaneBar)
  PaneSlider();

  Style thumbStyle;
  /// Thickness of the track; the whole rectangle takes touches.
  float trackHeight = 22;

  void paint(const Rect& rect) override;
  bool takesDrags() const override { return true; }
  /// Along its track only, so that a drag across it in a list moves the list.
  bool dragsAlong(Vec2 direction) const override { return std::abs(direction.x) >= std::abs(direction.y); }
  void pressed(bool down, Vec2 point) override;
  void dragged(Vec2 point, Vec2) override { pressed(true, point); }
};

/// Shows where a scroll view stands: `value` runs from the start to the end, `barSize` is the share in view.
class PaneScrollBar : public PaneBar {
  VG_CLASS(PaneScrollBar, PaneBar)
  float barSize = 1;
  void paint(const Rect& rect) override;
};

/// A one-line text field that a tap opens the keyboard for.
class PaneInput : public PaneLabel {
  VG_CLASS(PaneInput, PaneLabel)
  PaneInput() { touchable = true; }

  std::string placeholder;
  KeyboardType keyboardType = KeyboardType::Default;
  /// Keeps only digits and a leading minus.
  bool integersOnly = false;
  Actions onChange, onSubmit;

  /// Runs `onChange` when the text differs.
  void setValue(std::string value);

  void paint(const Rect& rect) override;
  void clicked() override;
  void Update() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Keyboard> keyboard_;
};

}  // namespace engine
