// The retained toolkit's rectangles. Unlike the immediate GUI they live on nodes: y is up, and the origin is the middle
// of the screen. Templates place both kinds alike, with `rect: [x, y, width, height]` from the parent's top left.
#pragma once

#include <optional>

#include "engine/gui/Style.h"
#include "engine/runtime/Actions.h"
#include "engine/tween/Tweener.h"

namespace engine {

class PanePanel;

/// The design screen, which also stands in for the rectangle of a parent that has none.
inline constexpr Vec2 paneScreenSize{640, 960};

/// An upright box, y up.
struct Extent {
  Vec2 min{0}, max{0};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.f; }
  Extent moved(Vec2 by) const { return {min + by, max + by}; }
  Extent transformed(const Mat4& matrix) const;
};

/// A rectangle that wears its style's background and may take touches.
class PaneWidget : public Component {
  VG_CLASS(PaneWidget, Component)
  PaneWidget();

  Vec2 size{100, 100};
  /// The point of the rectangle that lies on the node's origin.
  Align pivot = Align::Center;
  Style style;
  /// Multiplies what the widget draws; its alpha fades the children too.
  Color tint;
  /// Within a panel, a higher depth is in front; equal depths draw in the order of the tree.
  int depth = 0;
  /// Takes touches and keeps them from what is behind. Giving `onClick` an action implies it.
  bool touchable = false;
  /// Under a menu that shares its height out on a screen taller than the design's, how much of its height the box
  /// keeps, as a menu's widget does (`Gui::keepHeight`): a card of slots or a bar of buttons, with what lies within its
  /// height. 0 stretches with the screen.
  float keepsHeight = 0;
  /// Whether the box takes the height that those which keep theirs leave, in place of the rest of the screen. An
  /// upright list that takes it shows more of its rows, which keep their height.
  bool takesHeight = false;

  /// Components on the same node also get the messages "OnClick", "OnPress", "OnHover" and "OnSelect".
  Actions onClick;
  /// Told when the widget gains or loses the last touch.
  std::function<void(bool)> onSelect;

  /// In the node's own space.
  virtual Extent extent() const;
  /// The height beyond its own that a page on a tall screen has given it (`PaneStaysWhole`), shared evenly above and
  /// below its middle, which stays where it was.
  float growth() const { return growth_; }
  virtual void setGrowth(float height);
  /// The panel that it is drawn in.
  PanePanel* panel() const;
  /// Around every widget on or below `root`, in the space of `relativeTo`; empty when there is none.
  static std::optional<Extent> boundsOf(Node& root, const Node& relativeTo, bool includeInactive = false);
  /// Takes points from the space of `from` to that of `space`, from the local transforms where `space` is above.
  static Mat4 spaceMatrix(const Node& from, const Node& space);

  /// The rest is for the camera. Points are in the node's space; `rect` is the same rectangle, y down.
  virtual void paint(const Rect& rect);
  /// Told in every frame that the camera goes over the widget, drawn or clipped away, before anything is painted.
  virtual void passedOver() {}
  /// Where it shows within `rect`, for journeys to find: the box itself, unless its picture keeps its shape within.
  virtual Rect drawnIn(const Rect& rect) const { return rect; }
  virtual bool takesTouches() const { return touchable || !onClick.empty(); }
  /// A disabled widget still keeps touches from what is behind it, but is not clicked.
  virtual bool isEnabled() const { return true; }
  virtual bool takesDrags() const { return false; }
  /// Whether a drag that sets out this way, in pixels, is its own: a strip that only runs across leaves a drag up or
  /// down, and the wheel, to the list that holds it.
  virtual bool dragsAlong(Vec2 direction) const { return takesDrags(); }
  /// A touch that stops a gliding widget is no tap on what it carries.
  virtual bool isGliding() const { return false; }
  /// Whether the widget has a use for the mouse wheel.
  virtual bool wheeled(float notches) { return false; }
  virtual void pressed(bool down, Vec2 point) {}
  virtual void hovered(bool over) {}
  virtual void dragged(Vec2 point, Vec2 delta) {}
  virtual void clicked() { onClick.run(*this); }
  /// Containers only arrange others and are left out of bounds.
  virtual bool isContainer() const { return false; }

  void OnFieldsSet() override;

 private:
  std::optional<Rect> placement_;
  float growth_ = 0;
};

/// Groups widgets at one depth, and may clip them to its rectangle.
class PanePanel : public PaneWidget {
  VG_CLASS(PanePanel, PaneWidget)
  PanePanel() { size = paneScreenSize; }

  bool clips = false;
  /// The margin that scrolled content keeps from the edges.
  Vec2 clipSoftness{0};
  std::function<void()> onClipMoved;

  Vec2 clipOffset() const { return clipOffset_; }
  void setClipOffset(Vec2 offset);
  Extent extent() const override { return Super::extent().moved(clipOffset_); }
  /// The move that brings `content` back over the window. Content that is too short goes to the top left.
  Vec2 offsetToConstrain(const Extent& content) const;
  bool isContainer() const override { return true; }

 private:
  Vec2 clipOffset_{0};
};

/// Text, with an optional picture beside it. In a template, `text` may be a string key.
class PaneLabel : public PaneWidget {
  VG_CLASS(PaneLabel, PaneWidget)

  std::string text;
  Picture picture;

  void setTextColor(Color color) { style.normal.textColor = color; }
  /// The height that the text needs at the present width.
  float textHeight() const;
  /// How template texts are turned into the player's language.
  static void setTranslator(std::function<std::string(const std::string&)> translate);

  void paint(const Rect& rect) override;
  void passedOver() override;
  void OnFieldsSet() override;
  void OnCreate() override;

 private:
  /// What the size of its text follows from. Code sets the fields straight, so the label compares them with these as
  /// the camera goes over it, and tells the rows above it when they change.
  struct Caption {
    std::string text;
    Vec2 image{0}, size{0};
    TextFormat format;
    Insets padding;
    ImagePosition imagePosition = ImagePosition::Left;
    float imageSize = 0, imageGap = 0;
  };

  /// In a row of a list, one that a layout lays out or that the list marks as its rows, a text that shrinks to fit on
  /// one line reads at one size with the labels at its place in the other rows; elsewhere the style's size.
  float columnTextSize() const;
  /// Tells the rows above that the text alone changed, and whether it had one before.
  void retexted(bool hadText);

  std::string writtenText_;
  std::optional<Caption> caption_;
};

/// A picture, nine-sliced if it has a border.
class PaneImage : public PaneWidget {
  VG_CLASS(PaneImage, PaneWidget)

  Picture picture;
  bool keepAspect = false;
  bool grey = false;
  /// The share of the picture to show, from its top left.
  Rect part{0, 0, 1, 1};

  void setPicture(std::string_view name) { picture = Picture::load(name); }
  std::string pictureName() const { return picture ? picture.name() : std::string(); }
  void fitToPicture();
  void paint(const Rect& rect) override;
  Rect drawnIn(const Rect& rect) const override;
};

/// Fades the widget on its node.
class AlphaTweener : public Tweener {
  VG_CLASS(AlphaTweener, Tweener)
  float from = 1, to = 1;
  void step(float factor, bool) override;
};

}  // namespace engine
