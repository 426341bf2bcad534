/*
 * Draws world texts as a 2D overlay. Each non-empty label adds itself to the shot, and drawTexts
 * later places the collected ones through the camera, clipped to its pixel rectangle. The list's
 * outer transform is put back at the end.
 */
#include "engine/world/TextRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/text/TextLayout.h"
#include "engine/world/Camera.h"
#include "engine/world/Codecs.h"
#include "engine/world/Shot.h"

namespace engine {
namespace {

// Flips y, as the camera counts from the bottom and the draw list from the top: on a screen 1080
// high, 300 becomes 780.
Vec2 fromTopLeft(Vec2 pixel) { return {pixel.x, Screen::size().y - pixel.y}; }

void draw(const TextRenderer& label, DrawList& list) {
  const Rect box(-label.box.x / 2, -label.box.y / 2, label.box.x, label.box.y);
  if (label.style.normal.background) list.picture(label.style.normal.background, box, {.color = label.color});
  const Rect room = label.style.padding.shrink(box);
  TextPaint paint = label.style.textPaint();
  paint.tint = label.color;
  list.text(TextLayout::of(label.text, label.style.text, room.size()), room.position(), paint);
}

}  // namespace

VG_DESCRIBE(TextRenderer) { VG_FIELDS(text, style, color, box, unitsPerPixel); }

void TextRenderer::show(Shot& shot) const {
  if (!text.empty()) shot.addText(*this);
}

void Shot::drawTexts() const {
  if (texts_.empty()) return;
  DrawList& list = DrawList::current();
  const Affine outer = list.transform();
  const Rect pixels = camera_->pixelRect();
  list.setTransform(Affine());
  list.pushClip({pixels.x, Screen::size().y - pixels.yMax(), pixels.width, pixels.height});
  for (const TextRenderer* label : texts_) {
    const Vec3 place = label->node().position();
    const float unit = label->unitsPerPixel * std::abs(label->node().worldScale().y);
    if (!sees({place, Vec3(label->box.x * unit)})) continue;
    const Vec3 center = camera_->worldToScreen(place);
    // Pixels per design unit, measured by projecting a point one unit higher. If the centre lands
    // at y 300 and that point at 302, the scale is 2 and a box 240 wide covers 480 pixels.
    const float scale = camera_->worldToScreen(place + up() * unit).y - center.y;
    list.setTransform(Affine{{scale, 0}, {0, scale}, fromTopLeft(center)});
    draw(*label, list);
  }
  list.popClip();
  list.setTransform(outer);
}

}  // namespace engine
