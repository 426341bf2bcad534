/*
 * Crops a picture to cover a box, and passes markup colours through one replaceable rule, without
 * which they stay as marked.
 */
#include "engine/render/Paint.h"

namespace engine {
namespace {

MarkupInk& rule() {
  static MarkupInk chosen = nullptr;
  return chosen;
}

}  // namespace

Rect coveringPart(Vec2 box, Vec2 picture) {
  if (box.x <= 0 || box.y <= 0 || picture.x <= 0 || picture.y <= 0) return {0, 0, 1, 1};
  const float wanted = box.x / box.y, own = picture.x / picture.y;
  // A 200 by 100 picture in a square box keeps half its width, from 0.25.
  if (own > wanted) return {(1 - wanted / own) / 2, 0, wanted / own, 1};
  return {0, (1 - own / wanted) / 2, 1, own / wanted};
}

void setMarkupInk(MarkupInk chosen) { rule() = chosen; }

Color markupInk(Color marked, Color ink, std::optional<Color> ground) {
  return rule() ? rule()(marked, ink, ground) : marked;
}

}  // namespace engine
