// A scrolling stack of widgets of any size. Call `AutoLayout` after every change of its content.
#pragma once

#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/Scroller.h"

namespace vellgard {

class ScrollView : public ComposedUIObj, public Scroller {
  VG_CLASS(ScrollView, ComposedUIObj)

  /// The content starts after, and is followed by, a blank as long as the view.
  bool hasMargin = true;
  /// A horizontal view can be pulled further than a quarter of its width.
  bool horizontalFreeRoll = false;
  /// While false, the view neither moves nor updates its children.
  bool scrollAble = true;
  /// The content with its margins; its length is laid out.
  Rect windowRect;
  /// On a tall phone an upright view's content keeps its height, as tall for its width as on a phone of the design's
  /// shape, and the view shows more of it rather than stretching a picture or a card.
  bool contentKeepsHeight = false;

  void Init() override;
  void Update() override;
  void Draw() override;
  void AutoLayout() override;
  /// Lets the content run on `extra` past its last child, as when a child is moved down after the layout.
  void Lengthen(float extra);
  /// How long its content runs, as last laid out, margins left out.
  float contentLength() const { return along(windowRect.size()) - 2 * margin; }
  void Clear() { clearUIObject(); }
  /// Brings a laid-out child to the start of the view, or as near to it as the content's end allows.
  void ScrollToChild(const UIObject& child);

  bool IsTouched() const { return m_bTouch; }
  bool IsMoved() const { return m_bTouch && touchScrolled_; }
  /// The pointer on the virtual screen, and in pixels with y down.
  static Vec2 GetTouchPos();
  static Vec2 GetTouchScreenPos();

  Rect GetAbsoluteRect() override { return {mAbsoluteVector.x, mAbsoluteVector.y, rect.width, rect.height}; }
  bool IsVisible() override { return visible; }

 private:
  /// How much shorter the content is drawn than laid out, 1 where it stretches with the screen.
  float contentSqueeze() const;
  /// The view's box in the units of its content.
  Rect shownRect() const;

  float margin = 0;
};

}  // namespace vellgard
