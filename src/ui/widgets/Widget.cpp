/*
 * Converts between pixels and the virtual screen and passes pictures to the GUI. The two axes
 * scale separately, by the screen's current size, so the conversions follow a resize without Init,
 * which only stores a copy of the ratios.
 */
#include "ui/widgets/Widget.h"

#include "app/Datas.h"
#include "engine/gui/Theme.h"
#include "engine/render/Screen.h"

namespace vellgard {
namespace {

// A 1280 x 1920 screen gives 2 on both axes; 1280 x 2400 gives 2 and 2.5.
Vec2 pixelsPerUnit() { return engine::Screen::size() / Vec2(UIConstants::SCREEN_WIDTH, UIConstants::SCREEN_HEIGHT); }

// A mirrored rectangle starts at its far edge with a negative size: {10, 0, 50, 20} flipped in x
// becomes {60, 0, -50, 20}. FLIPXY takes both steps.
Rect flipped(Rect area, UIRotation rotation) {
  if (rotation == UIRotation::FLIPX || rotation == UIRotation::FLIPXY)
    area = {area.xMax(), area.y, -area.width, area.height};
  if (rotation == UIRotation::FLIPY || rotation == UIRotation::FLIPXY)
    area = {area.x, area.yMax(), area.width, -area.height};
  return area;
}

bool looksLikeKey(std::string_view text) {
  const auto isKeyCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
  // The search for a dot comes first, so front and back are never asked of an empty text.
  // "Common.OK" passes; "Done." fails by its final dot and "3.5" by its first character.
  return text.find('.') != text.npos && text.back() != '.' && std::isalpha(static_cast<unsigned char>(text.front())) &&
         std::all_of(text.begin(), text.end(), isKeyCharacter);
}

}  // namespace

void UIConstants::Init() {
  horizRatio = pixelsPerUnit().x;
  vertRatio = pixelsPerUnit().y;
}

void Widget::prot_calcScreenRect() {
  // The exchange stands first, so a one-time request is used up even while a counted one is open.
  if (std::exchange(m_needScreenRectOnce, false) || NeedScreenRect()) m_rectOnScreen = CalcScreenRect(drawnAt(rect));
}

void Widget::DrawTextureClipped(const Picture& texture, const Rect& sourceRect, const Rect& paintRect,
                                UIRotation rotation) {
  // Both sizes are divisors below, where the part becomes fractions of the picture: x 32 in a
  // width of 128 is 0.25.
  if (!texture || texture.width() <= 0 || texture.height() <= 0) return;
  const Vec2 size = texture.size();
  const Rect part(sourceRect.x / size.x, sourceRect.y / size.y, sourceRect.width / size.x, sourceRect.height / size.y);
  Gui::picture(flipped(paintRect, rotation), texture, {.part = part});
}

void Widget::drawTexture(const Picture& texture, float px, float py) {
  if (texture) drawTexture(texture, px, py, texture.width(), texture.height());
}

void Widget::drawTexture(const Picture& texture, float px, float py, float pw, float ph, UIRotation rotation) {
  if (texture) Gui::picture(flipped({px, py, pw, ph}, rotation), texture);
}

// Touch y runs up and the virtual screen's down: y 1900 on a 1280 x 1920 screen lies 20 pixels
// from the top, 10 units where unfolding moves nothing.
Vec2 pointerToVirtual(Vec2 pixel) {
  // Matched with the widgets' own places, which know nothing of a tall screen's boxes that keep their heights.
  return Gui::unfoldPixel({pixel.x, float(engine::Screen::height()) - pixel.y}) / pixelsPerUnit();
}

Rect pixelsToVirtual(const Rect& pixels) {
  const Vec2 ratio = pixelsPerUnit();
  return {pixels.x / ratio.x, pixels.y / ratio.y, pixels.width / ratio.x, pixels.height / ratio.y};
}

Rect virtualToPixels(const Rect& area) {
  const Vec2 ratio = pixelsPerUnit();
  return {area.x * ratio.x, area.y * ratio.y, area.width * ratio.x, area.height * ratio.y};
}

const Style& themeStyle(std::string_view name) {
  const Style* style = engine::Theme::findStyle(name);
  return style ? *style : engine::Theme::defaultStyle();
}

std::string templateText(const std::string& written) {
  return looksLikeKey(written) ? Datas::getArString(written) : written;
}

}  // namespace vellgard
