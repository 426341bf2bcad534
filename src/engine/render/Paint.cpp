#include "engine/render/Paint.h"

namespace engine {
namespace {

MarkupInk& rule() {
  static MarkupInk chosen = nullptr;
  return chosen;
}

}  // namespace

void setMarkupInk(MarkupInk chosen) { rule() = chosen; }

Color markupInk(Color marked, Color ink, std::optional<Color> ground) {
  return rule() ? rule()(marked, ink, ground) : marked;
}

}  // namespace engine
