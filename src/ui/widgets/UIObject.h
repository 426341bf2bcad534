// The base of the widgets that live on scene nodes. The engine never steps them: their owner calls `Draw` once per GUI
// event and `Update` once per frame.
#pragma once

#include <optional>

#include "engine/gui/Codecs.h"
#include "ui/widgets/Widget.h"

namespace vellgard {

/// A card, rule, caption or icon that no code touches, listed under `decor` in its owner's template.
struct Decor : engine::Described {
  VG_CLASS(Decor, engine::Described)

  Rect rect;
  Style style = themeStyle("label");
  std::string txt;
  Picture picture;
  /// On a screen of another shape, it keeps its shape about its own middle, as a slot's frame under its icon.
  bool keepsShape = false;
  /// On a tall screen, how much of its height it keeps, with what lies within it, as a widget's `keepsHeight`.
  float keepsHeight = 0;
};

class UIObject : public Component, public Widget {
  VG_CLASS(UIObject, Component)

  /// Degrees about the centre, for the widgets that can turn.
  float rotateAngle = 0;
  /// Whether `alpha` is applied.
  bool alphaEnable = false;
  /// For subclasses to draw behind their content.
  Picture background;
  /// On a screen of another shape, all that the widget's group holds keeps its shape as one about its middle: an
  /// icon's tile with its frame, plate and marks.
  bool keepsShape = false;
  /// Where it keeps its shape about instead, in the coordinates of `rect`, when it is one of several pieces that
  /// are drawn one after another: the card that they make up, so that each keeps its place on it. Setting it keeps
  /// the shape.
  Rect keepsShapeAbout;
  /// On a screen taller than the design's, how much of its height the box keeps, all of it at 1, as a bar of
  /// buttons or a card of slots does: the rest of its menu takes the height that it leaves, and what lies wholly in
  /// its height keeps it with it. 0 stretches with the screen.
  float keepsHeight = 0;
  /// Whether the box, a list or the card that frames one, takes the height that those which keep theirs leave, in
  /// place of the rest of the menu.
  bool takesHeight = false;
  std::vector<Decor> decor;

  void OnCreate() override { setEnabled(false); }
  virtual void Init();
  virtual void OnClear() {}
  virtual void willBeShow() {}
  virtual void didShowed() {}
  virtual void willBeRemove() {}
  virtual void didRemoved() {}
  virtual void SetScrollPos(float pos, float listHeight) {}
  /// Once a second of the game's clock, for each shown widget of every menu on the stack, those under the menu in
  /// front too, which are not stepped: a widget that shows a time running down sets its text and bar here, and
  /// nothing else, for a menu may lie under a pop-up. Nothing that closes, asks the realm or changes the stack.
  virtual void FollowClock() {}
  /// The owning menu or page has been popped and its transition is over.
  virtual void OnPopOver() {}
  virtual void SetUIData(const Value& data) {}
  virtual void SetRect(const Rect& area) { rect = area; }
  virtual void SetScale(float scale) { m_scale = scale; }

  std::optional<Rect> keptBox() const override;

  void center();
  void setXY(float x, float y);
  /// Turns the GUI matrix by `rotateAngle` and tells whether it changed. Call it inside a `GuiScope`.
  bool applyRotationAndScaling() const;
  static void SetGUIAlpha(float opacity) { Gui::setAlpha(opacity); }

  /// Tells the menu around what it asks of its height, in the coordinates of `rect`. Owners that draw their fields
  /// and `WidgetGroup` call it; a widget drawn otherwise calls it from its `Draw`.
  void NoteHeight() const {
    if (keepsHeight > 0 || takesHeight) noteHeights();
  }
  /// Draws `decor` in the current group.
  void DrawDecor() const;
  /// Draws the visible widgets that the template made below this one, in the template's order, in the current group.
  void DrawFields();

  /// Destroys a copy of a template; anything else is left alone and gives false.
  static bool TryDestroy(UIObject* object);
  Component* FindChild(std::string_view subName, std::string_view typeName) const;

 protected:
  /// Multiplies `alpha` into the GUI colour if it is enabled. Call it inside a `GuiScope`.
  void applyAlpha() const;

  /// Fills a field that the template left out with a default widget.
  template <class T>
  T& ensureChild(Ref<T>& field, std::string name) {
    if (!field) field = Node::create(std::move(name), &node()).template add<T>();
    return *field;
  }

  float m_scale = 1;

 private:
  /// What `NoteHeight` tells, once it has found that there is something to tell.
  void noteHeights() const;
};

/// Opens a group at a widget's rectangle and draws its decor: `const WidgetGroup group(*this);`. The group is marked
/// as a holder, so that a journey can tell which row or card a text belongs to.
/// A widget that keeps its shape keeps it with all it holds.
class WidgetGroup : GuiGroup {
 public:
  // The box's height is noted in its owner's coordinates, before the group opens.
  explicit WidgetGroup(const UIObject& owner) : GuiGroup((owner.NoteHeight(), owner.rect)) {
    if (const auto about = owner.keptBox()) kept_.emplace(about->moved(-owner.rect.position()));
    Gui::markHolder({0, 0, owner.rect.width, owner.rect.height});
    owner.DrawDecor();
  }

 private:
  std::optional<GuiKeepsShape> kept_;
};

/// Keeps the shape of what is drawn in its scope as a widget keeps its own, about the same box, in the coordinates of
/// its `rect`: for what code draws over a piece of a card. Nothing changes for a widget that does not.
class GuiKeepsShapeOf {
 public:
  /// `offset` is where the corner of the widget's coordinates lies in the current ones.
  explicit GuiKeepsShapeOf(const Widget& widget, Vec2 offset = {}) {
    if (const auto about = widget.keptBox()) kept_.emplace(about->moved(offset));
  }

 private:
  std::optional<GuiKeepsShape> kept_;
};

/// Draws, in order, those of the given handles that are not empty.
template <class... Handles>
void drawAll(const Handles&... widgets) {
  ((widgets ? widgets->Draw() : void()), ...);
}

/// The kinds of over-the-air load message.
struct UIMsgType {
  static constexpr char modelLoad[] = "modelOTA";
  static constexpr char textureLoad[] = "textureOTA";
};

}  // namespace vellgard
