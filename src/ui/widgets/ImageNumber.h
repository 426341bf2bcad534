// Numbers and short words written with a picture for each character.
#pragma once

#include "ui/widgets/Tile.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

/// Large golden figures, or a lower-case word (the French é among its letters).
class ImageNumber : public UIObject {
  VG_CLASS(ImageNumber, UIObject)

  /// From one character to the next.
  float offset = 24;
  float numWidth = 24, numHeigth = 37.6f;

  using UIObject::Init;
  /// Also takes the width of the digits.
  void Init(int num);
  void Init(std::string_view str);
  void Clear() { Characters.clear(); }
  /// How far the characters given last reach from the left.
  float lineWidth() const { return width; }
  void Draw() override;

 private:
  /// The box reaches this far above the line of letters, over an accent that stands above it, and its line stays
  /// where it was laid out.
  void reachAbove(float height);

  std::vector<std::pair<Rect, Picture>> Characters;
  float width = 0;
  float above = 0;
};

class ImageNumberHelper {
 public:
  static void InitImageNumberTexs() { imageNumberTexs(); }
  /// The letters a to z, then the digits.
  static const std::vector<Picture>& imageNumberTexs();
};

/// Small letters and digits on one base line; other characters are left out.
class TileCharacs : public UIObject {
  VG_CLASS(TileCharacs, UIObject)

  using UIObject::Init;
  void Init(std::string_view str);
  void Clear() { tiles.clear(); }
  void Draw() override;

 private:
  std::vector<Tile> tiles;
};

}  // namespace vellgard
