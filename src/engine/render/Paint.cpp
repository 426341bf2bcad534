#include "engine/render/Paint.h"

namespace engine {
namespace {

MarkupInk& rule() {
  static MarkupInk chosen = nullptr;
  return chosen;
}

}  // namespace

void setMarkupInk(MarkupInk chosen) { rule() = chosen; }

Color markupInk(Color marked, Color ink) { return rule() ? rule()(marked, ink) : marked; }

}  // namespace engine
