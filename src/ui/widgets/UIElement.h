// The bases of the light widgets: plain objects that their owner holds by value, with no scene node.
#pragma once

#include "ui/widgets/StyledText.h"

namespace vellgard {

class UIElement : public engine::Described, public engine::Tracked, public Widget {
  VG_CLASS(UIElement, engine::Described)

  /// The owner calls it once, right after making the widget.
  virtual void Sys_Constructor() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  /// The tutorial has brought this point of the virtual screen into view.
  virtual void focusCamera(float cx, float by) {}

  void SetXYWidth(int x, int y, int w) { rect = {x, y, w, rect.height}; }
  void SetVisibleXYWidth(int x, int y, int w, bool v = true) {
    SetXYWidth(x, y, w);
    visible = v;
  }
};

class SimpleUIElement : public UIElement, public StyledText {
  VG_CLASS(SimpleUIElement, UIElement)

  void Sys_Constructor() override { Init(); }
  virtual void Init() { applyFont(); }
  float GetTxtHeight() { return heightAt(txt, rect.width); }

  /// Takes over the rectangle, style and string key of a label or button of either family.
  template <class Source>
  void Copy(const Source& source) {
    rect = source.rect;
    copyLook(source);
  }
};

}  // namespace vellgard
