/*
 * Finds frames by joining the atlas folder and the frame's name, and measures or draws them. All
 * lookups of a picture go through `frame`, which returns the single picture for any name when
 * there is no atlas. The measuring methods give an empty rectangle for an unknown frame, whereas
 * drawing one reports it and shows the default picture.
 */
#include "ui/widgets/QVRSprite.h"

#include "engine/content/PictureIndex.h"
#include "engine/render/Texture.h"

namespace vellgard {
namespace {

constexpr char kDefaultPicture[] = "Textures/UI/icon/icon_default";

Vec2 texelsOf(const Picture& picture) {
  const auto& texture = picture.texture();
  // At least one texel each way, because callers divide by the result.
  return texture ? glm::max(Vec2(texture->width(), texture->height()), Vec2(1)) : Vec2(1);
}

}  // namespace

Picture QVRSprite::frame(std::string_view name) const {
  if (_atlas.empty()) return texture;
  return Picture::find(fmt::format("{}/{}", _atlas, name));
}

// Asks for the exact path in this atlas, so a single picture has no modules although `frame`
// returns it for any name.
bool QVRSprite::IsModuleExist(std::string_view name) const {
  return !_atlas.empty() && engine::PictureIndex::findAtPath(fmt::format("{}/{}", _atlas, name));
}

Rect QVRSprite::GetModuleRect(std::string_view name) const {
  const Picture found = frame(name);
  if (!found) return {};
  // Scales the shares of the texture to design units: a frame 64 wide that starts at 0.25 and
  // spans 0.125 of its texture lies at 128.
  const Vec2 corner = _atlas.empty() ? Vec2() : found.uv().position() / found.uv().size() * found.size();
  return {corner.x, corner.y, found.width(), found.height()};
}

Rect QVRSprite::GetAbsolutiveSourceRect(std::string_view name) const {
  const Rect whole = GetModuleRect(name);
  // An unknown frame stays an empty rectangle, which callers can test for; an inset would change
  // it.
  return whole == Rect() ? whole : whole.inset(float(border));
}

Rect QVRSprite::GetModuleUV(std::string_view name) const {
  const Picture found = frame(name);
  if (!found) return {};
  const Vec2 edge = float(border) / texelsOf(found);
  const Rect uv = found.uv();
  // Flips the vertical axis: a frame from 0.1 to 0.3 down the texture begins at 0.7 from the
  // bottom, before the border is taken off.
  return {uv.x + edge.x, 1 - uv.yMax() + edge.y, uv.width - 2 * edge.x, uv.height - 2 * edge.y};
}

void QVRSprite::Draw(std::string_view moduleName, const Rect& position, const engine::Paint& paint) const {
  // A sprite with neither atlas nor picture draws nothing, not even the default picture.
  if (Gui::isRepaint() && !IsNone() && !moduleName.empty())
    DrawFrame(frame(moduleName), moduleName, border, position, paint);
}

void QVRSprite::DrawDefaultImage(const Rect& position) { Gui::picture(position, Picture::find(kDefaultPicture)); }

void QVRSprite::DrawFrame(const Picture& frame, std::string_view name, int edge, const Rect& position,
                          engine::Paint paint) {
  if (!frame) {
    Picture::reportMissing(name);
    return DrawDefaultImage(position);
  }
  // Trimming a nine-sliced frame would stretch its corners.
  if (edge > 0 && frame.border() == engine::Insets{}) {
    // Texels become shares of the frame itself, not of its texture: 2 off a frame 64 texels wide
    // is 0.03125, leaving a part 0.9375 wide.
    const Vec2 share = float(edge) / (texelsOf(frame) * frame.uv().size());
    paint.part = {share.x, share.y, 1 - 2 * share.x, 1 - 2 * share.y};
  }
  Gui::picture(position, frame, paint);
}

}  // namespace vellgard
