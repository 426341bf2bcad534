/*
 * Converts rectangles between the design screen and where a menu draws them, going through pixels
 * because the menus' maps work in pixels.
 */
#include "ui/menus/GuidePlace.h"

#include "ui/menus/MenuMgr.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard::guideplace {

const NuvexMenu* menuInFront() { return MenuMgr::exists() ? MenuMgr::Instance().Top().get() : nullptr; }

Rect drawnIn(const NuvexMenu* menu, const Rect& design) {
  return menu ? pixelsToVirtual(menu->drawnPixels(virtualToPixels(design))) : design;
}

Rect designIn(const NuvexMenu* menu, const Rect& drawn) {
  return menu ? pixelsToVirtual(menu->designPixels(virtualToPixels(drawn))) : drawn;
}

Rect designOf(const Rect& drawn) {
  const Rect pixels = virtualToPixels(drawn);
  // Maps the two corners separately, as the size may change too; the new size is their difference.
  const Vec2 top = Gui::unfoldPixel(pixels.position()), bottom = Gui::unfoldPixel(pixels.position() + pixels.size());
  return pixelsToVirtual({top.x, top.y, bottom.x - top.x, bottom.y - top.y});
}

std::optional<Rect> ofWidget(const Widget& widget) {
  const Rect pixels = widget.ScreenRect();
  // A rectangle with no extent either way means no drawing yet.
  if (pixels.width <= 0 && pixels.height <= 0) return std::nullopt;
  return pixelsToVirtual(pixels);
}

}  // namespace vellgard::guideplace
