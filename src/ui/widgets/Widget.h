// What every widget has, whether it is a component (`UIObject`) or a plain object (`UIElement`): a place on the
// 640 x 960 virtual screen, visibility and a click action.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Engine.h"
#include "engine/gui/Gui.h"

namespace vellgard {

using engine::Gui;
using engine::GuiGroup;
using engine::GuiKeepsShape;
using engine::GuiScope;
using engine::Picture;
using engine::Style;

/// The virtual screen, and how many pixels one of its units covers.
struct UIConstants {
  static constexpr int SCREEN_WIDTH = 640;
  static constexpr int SCREEN_HEIGHT = 960;
  static inline float horizRatio = 1;
  static inline float vertRatio = 1;

  static void Init();
};

enum class UIRotation { None, FLIPX, FLIPY, FLIPXY };
VG_ENUM(UIRotation, None, FLIPX, FLIPY, FLIPXY);

/// A click handler; it may take the click's parameter or nothing.
class ClickAction {
 public:
  ClickAction() = default;
  ClickAction(std::nullptr_t) {}
  template <class F>
    requires(!std::same_as<F, ClickAction> && std::invocable<F&, const Value&>)
  ClickAction(F action) : action_(std::move(action)) {}
  template <class F>
    requires(!std::same_as<F, ClickAction> && std::invocable<F&> && !std::invocable<F&, const Value&>)
  ClickAction(F action) {
    if (std::function<void()> plain = std::move(action)) action_ = [plain](const Value&) { plain(); };
  }

  /// So that it can travel in a table of options. Any other value reads as no action.
  Value toValue() const { return Value::box(*this); }
  static ClickAction fromValue(const Value& value) {
    const auto* found = value.find<ClickAction>();
    return found ? *found : ClickAction();
  }

  explicit operator bool() const { return bool(action_); }
  /// Does nothing when empty. The handler may replace itself, or the parameter, while it runs.
  void operator()(Value param = {}) const {
    if (const auto action = action_) action(param);
  }

 private:
  std::function<void(const Value&)> action_;
};

class Widget {
 public:
  static constexpr Rect EMPTY_RECT{};

  Widget() = default;
  Widget(const Widget&) = default;
  Widget& operator=(const Widget&) = default;
  virtual ~Widget() = default;

  /// In virtual units, from the corner of the enclosing group.
  Rect rect{0, 0, UIConstants::SCREEN_WIDTH, UIConstants::SCREEN_HEIGHT};
  bool visible = true;
  float alpha = 1;
  std::string tips;
  std::string uiName;
  ClickAction OnClick;

  /// Called by the owner once per GUI event.
  virtual void Draw() {}
  virtual void Click(const Value& param = {}) { OnClick(param); }
  virtual void SetVisible(bool enable) { visible = enable; }
  bool isVisible() const { return visible; }
  virtual void SetDisabled(bool disable) { disabled = disable; }
  virtual bool GetDisabled() const { return disabled; }
  void SetColor(Color color) { m_color = color; }
  Color GetColor() const { return m_color; }
  Rect Region() const { return rect; }
  void SetRegion(const Rect& region) { rect = region; }

  static bool IsPaint() { return Gui::isRepaint(); }

  /// On a screen of another shape, the box that the widget keeps its shape about, in the coordinates of `rect`; none
  /// for a widget that stretches with the screen.
  virtual std::optional<Rect> keptBox() const { return std::nullopt; }
  /// Where `area`, in the coordinates of `rect`, is drawn: within the widget's box where it keeps its shape, which
  /// its hit area and a guide that points at it follow. For use outside the widget's own drawing.
  Rect drawnAt(const Rect& area) const {
    const auto box = keptBox();
    return box ? Gui::keptAbout(area, *box) : area;
  }

  /// Where the widget was last drawn, in pixels. It is kept up to date only on request.
  Rect ScreenRect() const { return m_rectOnScreen; }
  bool NeedScreenRect() const { return m_needScreenRect != 0; }
  /// Requests are counted: each `true` is withdrawn by one `false`.
  void SetNeedScreenRect(bool need) { ChangeScreenRectCount(need ? 1 : -1); }
  void ChangeScreenRectCount(int count) { m_needScreenRect = std::max(0, m_needScreenRect + count); }
  void MakeNeedScreenRectOnce() { m_needScreenRectOnce = true; }
  void prot_calcScreenRect();
  static Rect CalcScreenRect(const Rect& area) { return Gui::toScreen(area); }

  /// Stretches the part `sourceRect` of a picture, measured from its top left, into `paintRect`.
  static void DrawTextureClipped(const Picture& texture, const Rect& sourceRect, const Rect& paintRect,
                                 UIRotation rotation = UIRotation::None);
  static void drawTexture(const Picture& texture, float px, float py);
  static void drawTexture(const Picture& texture, float px, float py, float pw, float ph,
                          UIRotation rotation = UIRotation::None);

 protected:
  /// Whether a widget that takes input has anything to do in this GUI event: a disabled one only paints.
  bool handlesEvent() const { return visible && (!disabled || IsPaint()); }

  template <class T>
  static void describeWidget(engine::ClassBuilder<T>& description) {
    using Self = Widget;
    VG_FIELDS(rect, visible, disabled, alpha, tips, uiName, m_color);
  }

  bool disabled = false;
  Color m_color = Color::white();
  Rect m_rectOnScreen;

 private:
  int m_needScreenRect = 0;
  bool m_needScreenRectOnce = false;
};

/// From pixels with y up, as touches are reported, to the virtual screen.
Vec2 pointerToVirtual(Vec2 pixel);
/// From pixels with y down to the virtual screen.
Rect pixelsToVirtual(const Rect& pixels);
/// From the virtual screen to pixels with y down.
Rect virtualToPixels(const Rect& area);

/// A style of the theme, or the default one if the theme lacks it.
const Style& themeStyle(std::string_view name);
/// What a template's `text` stands for: the localised string if it looks like a key ("Common.OK"), else itself.
std::string templateText(const std::string& written);

}  // namespace vellgard
