// Bars that fill from the left: one by a ratio, one by the clock.
#pragma once

#include "ui/widgets/Label.h"

namespace vellgard {

class FillBar : public UIObject {
  VG_CLASS(FillBar, UIObject)

  /// The track. `style` in templates.
  Style mystyle = themeStyle("bar");
  /// The fill; a green one is made if the template has none.
  Ref<Label> thumb;
  /// Between the track's edge and the fill.
  engine::Insets border;
  /// Written over the bar, in the track's style.
  std::string txt;

  void OnFieldsSet() override { prepareThumb(); }
  void Draw() override;
  void UpdateRectNow();

 protected:
  virtual double ratio() const { return 0; }
  void prepareThumb();

 private:
  void drawFill();
};

class PercentBar : public FillBar {
  VG_CLASS(PercentBar, FillBar)

  double maxValue = 1, curValue = 0;

  using FillBar::Init;
  void Init(double current, double max);
  void update(double current) { curValue = current; }

 protected:
  double ratio() const override { return curValue / maxValue; }
};

/// Its values are seconds, and each `Update` adds the frame's length.
class ProgressBar : public FillBar {
  VG_CLASS(ProgressBar, FillBar)

  double minValue = 0, maxValue = 1, curValue = 0;
  /// Whatever the owner attaches.
  Value data;

  using FillBar::Init;
  void Init(Value updateData, double min, double max);
  void Update() override;
  /// The next `Update` finishes the bar.
  void InstantFinish() { maxValue = curValue; }
  bool IsFinished() const { return finished; }
  double GetRestValue() const { return maxValue - curValue; }
  void SetCurValue(double value);
  double GetCurValue() const { return curValue; }

 protected:
  double ratio() const override { return maxValue > minValue ? (curValue - minValue) / (maxValue - minValue) : 1; }

 private:
  bool finished = false;
};

}  // namespace vellgard
