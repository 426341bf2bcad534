// A few upright rectangles of pixels that together hold every pixel that changed, so that a frame is drawn again only
// inside them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Region {
 public:
  /// An empty rectangle adds nothing.
  void add(const Rect& rect);
  void add(const Region& other);
  /// A rectangle that already holds every pixel that changed there, soft edges and all, which needs no margin.
  void addExact(const Rect& rect);
  /// In whole pixels, with a margin for soft edges where not exact, inside `screen`, and merged down to a handful.
  Region settled(const Rect& screen) const;

  /// Those added by `add`; a settled region holds only these.
  const std::vector<Rect>& rects() const { return rects_; }
  /// Those added by `addExact`, before the region is settled.
  const std::vector<Rect>& exactRects() const { return exact_; }
  float area() const;

 private:
  std::vector<Rect> rects_;
  std::vector<Rect> exact_;
};

/// What two frames hold, each as a key for every thing in drawing order.
struct FrameDifference {
  std::vector<std::size_t> onlyNow, onlyBefore;  ///< The places of the things that the other frame lacks.
  bool reordered = false;                        ///< What both hold is drawn in another order.
};
FrameDifference compareFrames(std::span<const std::uint64_t> now, std::span<const std::uint64_t> before);

}  // namespace engine
