/*
 * Resolves a frame name to a picture and paints it, on repaint events only. Setting a name looks
 * the picture up at once and drops any held sprite, so a particular sprite has to be given after
 * the name, which is then looked up among that sprite's frames.
 */
#include "ui/widgets/Tile.h"

#include "gamedata/assets/TextureMgr.h"

namespace vellgard {

void Tile::setName(std::string frameName) {
  _name = std::move(frameName);
  _spt = nullptr;
  _picture = _name.empty() ? Picture() : Picture::find(_name);
}

Shared<QVRSprite> Tile::spt() const {
  // A sprite fetched here is not stored, so the atlas border in edge() comes only from one given
  // through setSpt.
  return _spt || _name.empty() ? _spt : TextureMgr::instance().FetchSpriteByImageName(_name);
}

void Tile::setSpt(Shared<QVRSprite> sprite) {
  _spt = std::move(sprite);
  if (_spt) _picture = _spt->frame(_name);
}

int Tile::edge() const {
  if (sptedge >= 0) return sptedge;
  return _spt ? _spt->border : 0;
}

void Tile::draw(const Rect& position, const engine::Paint& paint) const {
  if (Gui::isRepaint() && (_picture || !_name.empty())) QVRSprite::DrawFrame(_picture, _name, edge(), position, paint);
}

void Tile::Draw(const Rect& position, engine::Effect effect, Color color) const {
  draw(position, {.color = unitColor(color), .effect = effect});
}

void Tile::DrawJewel(const Rect& position, Color color) const {
  if (!Gui::isRepaint() || JewelName.empty()) return;
  const Picture layer = _spt ? _spt->frame(JewelName) : Picture::find(JewelName);
  QVRSprite::DrawFrame(layer, JewelName, edge(), position, {.color = unitColor(color)});
}

Color unitColor(Color color) {
  constexpr float kLargestUnit = 1.2f;
  // {255, 128, 0} becomes about {1, 0.5, 0}, while {1.1, 1, 1} passes unchanged; alpha is never
  // scaled.
  if (std::max({color.r, color.g, color.b}) <= kLargestUnit) return color;
  return {color.r / 255, color.g / 255, color.b / 255, color.a};
}

}  // namespace vellgard

void engine::Codec<vellgard::Tile>::read(vellgard::Tile& value, const Data& data, Loader&) {
  value.setName(data.text());
  if (!value.picture() && !value.name().empty()) data.fail("unknown picture '" + data.text() + "'");
}
