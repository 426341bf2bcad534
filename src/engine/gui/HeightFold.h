// How a screen laid out on the design's shape shares its height out again on a taller screen.
#pragma once

#include <span>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// A stretch of a screen's design, down its height, that keeps its height on a screen taller than the design's, or
/// that takes the height the others leave.
struct HeightBand {
  float top = 0, bottom = 0;
  /// How much of its height it keeps: 1 keeps all of it, so that it stands as high, for its width, as on a screen of
  /// the design's shape; 0 stretches with the screen. A band that takes height ignores it.
  float keeps = 1;
  bool takes = false;

  bool operator==(const HeightBand&) const = default;
};

/// A rising map of a screen's heights, in design units, that holds both ends of the screen where they are. The bands
/// that keep their height shrink by as much as the screen stretches them beyond the scale of its width, and the height
/// they leave goes to the bands that take it, shared by their heights, or, where none does, to all the rest. Outside
/// the screen, heights move with its ends.
class HeightFold {
 public:
  HeightFold() = default;
  /// `tallness` is how much more the screen stretches its height than its width: 1.44 for 1080 by 2340 on a design
  /// of 640 by 960. At 1 or less, or with no band that keeps its height, nothing moves.
  HeightFold(std::span<const HeightBand> bands, float height, float tallness);

  /// Whether anything moves.
  bool folds() const { return !knots_.empty(); }
  float operator()(float y) const;
  /// The height that the map sends to `y`.
  float unfold(float y) const;
  /// How much the map stretches the heights from `top` to `bottom`, taken as one straight piece; where they meet, the
  /// stretch there.
  float slope(float top, float bottom) const;
  /// Where the map sends `top`, with the slope from `top` to `bottom`: both at once, as a box drawn under the map asks.
  struct Span {
    float top = 0, slope = 1;
  };
  Span span(float top, float bottom) const;

 private:
  /// Design height and where it goes, rising in both; empty where nothing moves.
  std::vector<Vec2> knots_;
};

}  // namespace engine
