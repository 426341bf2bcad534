// What the scroll list and the scroll view share: finding the touch that is theirs, and the fading bar.
#pragma once

#include "ui/widgets/ITouchable.h"
#include "ui/widgets/ScrollMotion.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class ScrollBar : public UIObject {
  VG_CLASS(ScrollBar, UIObject)

  Style mystyle = themeStyle("scrollBar");
  float width = 6;
  /// Seconds that the fade-out takes.
  float fadeinTime = 0.5f;

  void Init() override;
  void Draw() override;
  void MoveTo(float x, float y) { setXY(x, y); }
  void SetLength(float length) { rect.height = length; }
  float GetLength() const { return rect.height; }
  void Show();
  /// Starts the fade-out.
  void Hide();
  void UpdateData();

 private:
  bool hiding = false;
  float eclipseTime = 0;
};

class Scroller : public ScrollMotion, public Touchable {
 public:
  /// Made by `Init` if the template has none.
  Ref<ScrollBar> scrollBar;
  /// A touch anywhere on the screen scrolls, not just one that begins in `actRect`.
  bool HoleScreenAct = false;
  /// On the virtual screen.
  Rect actRect;
  /// Keeps `actRect` where the widget is drawn.
  bool bindActRectToRect = true;

  void ScrollBarFlash();
  /// Touches that begin in this part of the virtual screen do not scroll.
  void setUnTouchArea(const Rect& area) { unTouchableArea = area; }
  Vec2 GetScrollViewVector() const { return scrollViewVector; }
  /// Nothing scrolls while this control holds the press, so that a slider in a row can be dragged.
  static void claimDrag(Gui::Id control) { dragOwner_ = control; }

  /// While one stands, no list or view follows the finger or the wheel: what a tutorial lights on a screen that it
  /// steps stays under its frame.
  class HoldStill {
   public:
    HoldStill() { ++stillHolds_; }
    ~HoldStill() { --stillHolds_; }
    HoldStill(const HoldStill&) = delete;
    HoldStill& operator=(const HoldStill&) = delete;
  };

 protected:
  /// Reads the touch and the wheel, moves the content one frame on and places the bar.
  void stepScrolling(Frame frame, const Rect& view, bool enabled);
  /// Notes where the view is drawn. False if its content is to get no input in this GUI event.
  bool beginDraw(const Rect& view);
  void drawBar() const;
  float pageSize(const Rect& view) const { return along(view.size()); }
  bool canTouch(Vec2 pointer) const;

  template <class T>
  static void describeScroller(engine::ClassBuilder<T>& description) {
    using Self = Scroller;
    VG_FIELDS(orientation, moveThreshold, autoArrange, scrollBar, HoleScreenAct, actRect, bindActRectToRect);
  }

  /// How much shorter than laid out the content is drawn along the way it scrolls, so that it follows the finger.
  float motionSqueeze = 1;
  bool m_bTouch = false;
  /// The touch has moved the content or stopped it, and so is no tap.
  bool touchScrolled_ = false;
  Vec2 scrollViewVector{};

 private:
  void sampleTouch(Vec2 pointer);
  void scrollByWheel(float distance);
  void placeBar(const Rect& view);

  static inline Gui::Id dragOwner_ = nullptr;
  static inline int stillHolds_ = 0;
  Rect unTouchableArea;
  bool wasMoving_ = false;
};

}  // namespace vellgard
