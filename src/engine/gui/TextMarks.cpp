/*
 * Finds where the caret and the band of a chosen text belong by sending their corners through
 * Gui::drawnInText about each line's own anchor, as the letters are.
 */
#include "engine/gui/TextMarks.h"

#include "engine/gui/Gui.h"

namespace engine::textmarks {

Rect caret(const TextLayout& text) {
  if (text.lines.empty()) return text.caret;
  const Vec2 anchor = text.lines.back().anchor, corner = Gui::drawnInText(text.caret.position(), anchor);
  // Both ends are mapped, so the height follows the squeeze; the width stays as laid out.
  const float height = Gui::drawnInText(text.caret.position() + Vec2(0, text.caret.height), anchor).y - corner.y;
  return {corner.x, corner.y, text.caret.width, height};
}

void fillChosen(const TextLayout& text, Align align, Vec2 origin, Color color) {
  for (const TextLayout::Line& line : text.lines) {
    const float left = line.anchor.x - line.width * horizontalShare(align), top = line.anchor.y - text.size / 2;
    const Vec2 corner = Gui::drawnInText({left, top}, line.anchor) + origin;
    const Vec2 far = Gui::drawnInText({left + line.width, top + text.size}, line.anchor) + origin;
    Gui::fill({corner.x, corner.y, far.x - corner.x, far.y - corner.y}, color);
  }
}

}  // namespace engine::textmarks
