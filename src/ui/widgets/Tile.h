// A named atlas frame, as widgets hold and draw it. In a template it is written as the frame's name.
#pragma once

#include "ui/widgets/QVRSprite.h"

namespace vellgard {

class Tile {
 public:
  Tile() = default;
  explicit Tile(std::string frameName) { setName(std::move(frameName)); }

  Rect rect;
  /// A second frame of the same atlas, for icons made of layers.
  std::string JewelName;

  const std::string& name() const { return _name; }
  /// Also switches to whichever atlas holds that frame.
  void setName(std::string frameName);
  Shared<QVRSprite> spt() const;
  void setSpt(Shared<QVRSprite> sprite);
  /// Whether there is an atlas to draw from.
  bool hasSprite() const { return _spt || !_name.empty(); }
  /// The frame; empty if there is none of that name.
  const Picture& picture() const { return _picture; }
  /// Replaces the atlas's border for this tile; negative keeps it.
  void SetSpriteEdge(int edge) { sptedge = edge; }

  void Draw() const { Draw(rect); }
  void Draw(const Rect& position) const { draw(position, {}); }
  /// Tinted; red, green and blue may be given from 0 to 255.
  void Draw(const Rect& position, engine::Effect effect, Color color) const;
  void DrawJewel(const Rect& position, Color color = Color::white()) const;

 private:
  void draw(const Rect& position, const engine::Paint& paint) const;
  int edge() const;

  std::string _name;
  Shared<QVRSprite> _spt;
  Picture _picture;
  int sptedge = -1;
};

/// Reads red, green and blue as running to 255 if any of them is above 1.2.
Color unitColor(Color color);

}  // namespace vellgard

namespace engine {
VG_DECLARE_CODEC(vellgard::Tile);
}
