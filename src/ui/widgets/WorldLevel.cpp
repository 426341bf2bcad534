/*
 * Clones the template once, under this node, and places the copy locally at the template's
 * position and rotation; later calls return the copy already made.
 */
#include "ui/widgets/WorldLevel.h"

#include "engine/world/Renderer.h"

namespace vellgard {

VG_DESCRIBE(WorldLevel) { VG_FIELDS(templateObject, cloned); }

Ref<Node> WorldLevel::clonedObject() {
  if (cloned || !templateObject) return cloned;
  cloned = engine::clone(*templateObject, &node());
  cloned->setLocalPosition(templateObject->position());
  cloned->setLocalRotation(templateObject->rotation());
  return cloned;
}

void WorldLevel::EnableRender(bool enable) {
  if (auto* renderer = node().get<engine::Renderer>()) renderer->setEnabled(enable);
}

}  // namespace vellgard
