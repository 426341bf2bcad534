/*
 * Passes showing, hiding and destroying on to the parts that one march has, and falls back on a
 * plain fight where an effect has no look of its own.
 */
#include "Map/marchanim/MarchFigures.h"

#include <fmt/format.h>

#include "Map/marchanim/MapMoveAnim.h"
#include "Map/marchanim/MapMoveLineAnim.h"
#include "Map/marchanim/MapMoveLineCurve.h"
#include "engine/runtime/Templates.h"

namespace vellgard {

void MarchFigure::setShown(bool shown) {
  sprite->EnableRender(shown);
  if (curve) curve->DeActiveObj(shown);
  if (line) line->isactive = shown;
  // Showing the figure again does not bring the fight back; that takes another addFight.
  if (!shown) dropFight();
}

void MarchFigure::addFight(engine::Node& parent, int effect) {
  const engine::templates::Held look = engine::templates::hold(fmt::format("Prefabs/Modle/AE_zhandou_{}", effect));
  fight =
      look ? &engine::clone(*look, &parent) : &engine::templates::instantiate("Prefabs/Modle/AE_zhandou_0", &parent);
}

// The reference is emptied here so that it does not go on naming a destroyed node.
void MarchFigure::dropFight() { engine::destroy(std::exchange(fight, nullptr).get()); }

void MarchFigure::destroy() {
  engine::destroyNodeOf(sprite.get());
  engine::destroyNodeOf(curve.get());
  engine::destroyNodeOf(line.get());
  dropFight();
}

}  // namespace vellgard
