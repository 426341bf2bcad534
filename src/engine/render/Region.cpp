#include "engine/render/Region.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/render/Polygon.h"

namespace engine {
namespace {

/// Antialiased edges and linear filtering reach a little past a shape's own rectangle.
constexpr float kBleed = 2;
/// Each rectangle costs a pass over everything in the frame, so beyond this many they are merged.
constexpr std::size_t kMostRects = 16;
/// Two rectangles are drawn as one when that costs at most this share of pixels more.
constexpr float kMergeWaste = 0.3f;

float areaOf(const Rect& r) { return r.width * r.height; }

/// The pixels that drawing both as one would draw for nothing.
float waste(const Rect& a, const Rect& b) { return areaOf(polygon::around(a, b)) - areaOf(a) - areaOf(b); }

Rect wholePixels(const Rect& rect, const Rect& screen, float bleed) {
  const float left = std::max(screen.x, std::floor(rect.x - bleed));
  const float top = std::max(screen.y, std::floor(rect.y - bleed));
  const float right = std::min(screen.xMax(), std::ceil(rect.xMax() + bleed));
  const float bottom = std::min(screen.yMax(), std::ceil(rect.yMax() + bleed));
  return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
}

}  // namespace

void Region::add(const Rect& rect) {
  if (rect.width > 0 && rect.height > 0) rects_.push_back(rect);
}

void Region::add(const Region& other) {
  rects_.insert(rects_.end(), other.rects_.begin(), other.rects_.end());
  exact_.insert(exact_.end(), other.exact_.begin(), other.exact_.end());
}

void Region::addExact(const Rect& rect) {
  if (rect.width > 0 && rect.height > 0) exact_.push_back(rect);
}

float Region::area() const {
  float sum = 0;
  for (const auto* rects : {&rects_, &exact_})
    for (const Rect& rect : *rects) sum += areaOf(rect);
  return sum;
}

Region Region::settled(const Rect& screen) const {
  Region result;
  for (std::size_t index = 0; index < rects_.size() + exact_.size(); ++index) {
    const bool exact = index >= rects_.size();
    Rect next =
        exact ? wholePixels(exact_[index - rects_.size()], screen, 0) : wholePixels(rects_[index], screen, kBleed);
    if (areaOf(next) <= 0) continue;
    // Whatever drawing as one with it costs few pixels more, it swallows, and the result may swallow more. Parts that
    // overlap otherwise stay apart: each is drawn whole and over all that lay there, so what they share is drawn twice
    // alike, where the rectangle around both could hold many times their pixels, as around two bars that cross.
    for (bool grew = true; grew;) {
      grew = false;
      for (auto it = result.rects_.begin(); it != result.rects_.end(); ++it)
        if (waste(*it, next) <= kMergeWaste * (areaOf(*it) + areaOf(next))) {
          next = polygon::around(*it, next);
          result.rects_.erase(it);
          grew = true;
          break;
        }
    }
    result.rects_.push_back(next);
  }
  while (result.rects_.size() > kMostRects) {
    std::size_t best = 0, partner = 1;
    float least = waste(result.rects_[0], result.rects_[1]);
    for (std::size_t i = 0; i < result.rects_.size(); ++i)
      for (std::size_t j = i + 1; j < result.rects_.size(); ++j)
        if (const float w = waste(result.rects_[i], result.rects_[j]); w < least) {
          least = w;
          best = i;
          partner = j;
        }
    result.rects_[best] = polygon::around(result.rects_[best], result.rects_[partner]);
    result.rects_.erase(result.rects_.begin() + std::ptrdiff_t(partner));
  }
  return result;
}

FrameDifference compareFrames(std::span<const std::uint64_t> now, std::span<const std::uint64_t> before) {
  FrameDifference difference;
  const auto keep = [](std::span<const std::uint64_t> these, std::span<const std::uint64_t> others,
                       std::vector<std::size_t>& only) {
    std::unordered_map<std::uint64_t, int> left;
    for (const std::uint64_t key : others) ++left[key];
    std::vector<std::uint64_t> kept;
    for (std::size_t i = 0; i < these.size(); ++i) {
      if (int& count = left[these[i]]; count > 0) {
        --count;
        kept.push_back(these[i]);
      } else {
        only.push_back(i);
      }
    }
    return kept;
  };
  difference.reordered = keep(now, before, difference.onlyNow) != keep(before, now, difference.onlyBefore);
  return difference;
}

}  // namespace engine
