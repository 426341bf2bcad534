// The place and style that a template gave a widget which a screen moves or restyles for one state of its own.
#pragma once

#include <concepts>
#include <optional>

#include "ui/widgets/StyledText.h"
#include "ui/widgets/Widget.h"

namespace vellgard {

/// A widget's rectangle, and for a widget with a text its style, as the template (and whoever holds the screen, before
/// its first layout) left them. A screen that changes them for one state calls `reset` where each layout of the widget
/// begins: the first call takes the look, every later one puts it back. So each layout starts from the template, never
/// from the layout before, however often the screen is pushed again or its `Init` repeated.
class TemplateLook {
 public:
  template <class W>
    requires std::derived_from<W, Widget>
  W& reset(W& widget) {
    if (!rect_) {
      rect_ = widget.rect;
      if constexpr (std::derived_from<W, StyledText>) style_ = widget.mystyle;
      return widget;
    }
    widget.rect = *rect_;
    if constexpr (std::derived_from<W, StyledText>)
      if (style_) widget.mystyle = *style_;
    return widget;
  }

  /// The rectangle taken; empty before the first `reset`.
  const Rect& rect() const { return rect_ ? *rect_ : Widget::EMPTY_RECT; }

 private:
  std::optional<Rect> rect_;
  std::optional<Style> style_;
};

}  // namespace vellgard
