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
  std::vector<Decor> decor;

  void OnCreate() override { setEnabled(false); }
  virtual void Init();
  virtual void OnClear() {}
  virtual void willBeShow() {}
  virtual void didShowed() {}
  virtual void willBeRemove() {}
  virtual void didRemoved() {}
  virtual void SetScrollPos(float pos, float listHeight) {}
  /// The owning menu or page has been popped and its transition is over.
  virtual void OnPopOver() {}
  virtual void SetUIData(const Value& data) {}
  virtual void SetRect(const Rect& area) { rect = area; }
  virtual void SetScale(float scale) { m_scale = scale; }

  void center();
  void setXY(float x, float y);
  /// Turns the GUI matrix by `rotateAngle` and tells whether it changed. Call it inside a `GuiScope`.
  bool applyRotationAndScaling() const;
  static void SetGUIAlpha(float opacity) { Gui::setAlpha(opacity); }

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
};

/// Opens a group at a widget's rectangle and draws its decor: `const WidgetGroup group(*this);`. The group is marked
/// as a holder, so that a journey can tell which row or card a text belongs to.
/// A widget that keeps its shape keeps it with all it holds.
class WidgetGroup : GuiGroup {
 public:
  explicit WidgetGroup(const UIObject& owner) : GuiGroup(owner.rect) {
    const Rect box{0, 0, owner.rect.width, owner.rect.height};
    if (owner.keepsShape) kept_.emplace(box);
    Gui::markHolder(box);
    owner.DrawDecor();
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
