// A short message bar that pops in, stays a while and shrinks away.
#pragma once

#include <functional>

#include "ui/widgets/UIObject.h"

namespace vellgard {

class IGUIAnimation;

class TipBar : public UIObject {
  VG_CLASS(TipBar, UIObject)

  void Init() override;
  void Update() override;
  /// Its decor and widgets, at its present scale.
  void Draw() override;

  virtual bool IsShow() const { return visible; }
  /// Where it stands when shown: by default, where its template put it.
  virtual Rect CreateRect() const { return rect; }
  virtual void Show();
  virtual void Hide();
  virtual void OnOutFinish();
  /// The other way in and out: unfolding from the middle of the screen, and folding flat.
  void LineIn();
  void LineOut();

  /// Where a tip of `size` stands to explain `anchor` and leave what lies beside the anchor in sight: above it where
  /// there is room, else beside it, to the right or the left, else below it, `gap` away and lined up with its middle;
  /// kept within `room`, over the anchor's top only when it fits nowhere else.
  static Rect PlaceBy(const Rect& anchor, Vec2 size, const Rect& room, float gap = 6);

  /// Seconds before it hides itself; 0 or less keeps it.
  double stopTime = 0;
  float initInSpeed = 0.1f, initOutSpeed = 0.1f, scaleAcc = 6;
  ClickAction OnLineInFinish, OnLineOutFinish, OnScaleInFinish, OnScaleOutFinish;

 protected:
  /// Runs `content` in a group at the bar's rectangle, at the bar's present scale about its middle, so that what a
  /// bar draws of its own grows in and shrinks away with it.
  void DrawScaled(const std::function<void()>& content);

 private:
  /// Ends the animation that was running, so that the two do not fight.
  void play(Shared<IGUIAnimation> animation);

  Shared<IGUIAnimation> running;
  Rect shownRect;
  double time_ = 0;
};

}  // namespace vellgard
