// What a frame has drawn so far, as grounds that later shapes stand on: the colour behind a point, for a text whose
// inks depend on it.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Grounds {
 public:
  void clear() { layers_.clear(); }
  /// A picture or plain fill drawn at `pixels` within `clip`, both on the screen.
  void add(const DrawList::PictureShape& shape, const Rect& pixels, const Rect& clip);
  /// Something whose colours cannot be told, such as a camera's view.
  void addUnknown(const Rect& clip);
  /// The colour that what was drawn shows at a point, opaque; none where most of it is unknown or nothing was drawn.
  std::optional<Color> at(Vec2 pixel) const;
  /// What the letters of a text whose middle is at `pixel` stand on: their outline where they have one, else what lies
  /// behind them.
  std::optional<Color> underLetters(const TextPaint& paint, Vec2 pixel) const;
  /// The same for the text of one of a list's commands, over what the list draws before it.
  static std::optional<Color> underLetters(const DrawList& list, std::size_t command);

 private:
  struct Layer {
    Rect pixels;
    Rect clip;
    std::optional<Color> color;  ///< Straight alpha; none when it cannot be told.
  };
  std::vector<Layer> layers_;
};

}  // namespace engine
