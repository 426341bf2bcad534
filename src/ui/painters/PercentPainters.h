// Draw a share of a picture: as a bar with two layers, or as a ring.
#pragma once

#include "ui/widgets/Widget.h"

namespace vellgard {

/// A share of at most 1, which ignores changes too small to see.
class FillRate {
 public:
  float value() const { return value_; }
  void set(float rate);

 private:
  float value_ = 0;
};

/// The first layer lies over the second; each is the picture in its own colour.
class TwoPercentPainter {
 public:
  TwoPercentPainter(Color firstColor, Color secondColor) : firstColor_(firstColor), secondColor_(secondColor) {}

  Picture Tex;

  float Percent() const { return first_.value(); }
  void SetPercent(float rate) { first_.set(rate); }
  float PrePercent() const { return second_.value(); }
  void SetPrePercent(float rate) { second_.set(rate); }
  void DrawTexture(const Rect& rect) const;

 private:
  Color firstColor_, secondColor_;
  FillRate first_, second_;
};

/// Fills clockwise from the top.
class RingPercentPainter {
 public:
  Picture Tex;

  float Percent() const { return rate_.value(); }
  void SetPercent(float rate) { rate_.set(rate); }
  void DrawTexture(const Rect& rect) const;

 private:
  FillRate rate_;
};

}  // namespace vellgard
