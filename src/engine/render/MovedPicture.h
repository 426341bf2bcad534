// What a picture that only moved changes on the screen: where it is plain, as a cloud is inside and clear around it,
// the pixels that it covers in both places show the same, and only its edges need drawing again.
#pragma once

#include <optional>

#include "engine/Geometry.h"
#include "engine/render/Region.h"

namespace engine {

class Texture;

/// A picture drawn upright at one place, in the units of the screen.
struct PlacedPicture {
  const Texture* texture = nullptr;
  Rect shown;  ///< Where it lies, within its clip.
  /// Its uv at a point of the screen: `uvAtOrigin + uvPerUnit * point`, axis by axis.
  Vec2 uvAtOrigin{0}, uvPerUnit{0};
  /// Where it lies, clipped or not, and the clip: known for a picture that its clip cuts, it lets a move under the
  /// same clip be weighed as the move of the whole picture.
  std::optional<Rect> whole, clip;
};

/// The parts of the screen that change when the same picture, with all else under and over it alike, is drawn at
/// `now` instead of `before`: none where both show the same plain colour, or nothing. Whole units, each to be drawn
/// as it is (`Region::addExact`). Nothing when the texture knows none of its plain parts.
std::optional<Region> changedByMove(const PlacedPicture& before, const PlacedPicture& now);

}  // namespace engine
