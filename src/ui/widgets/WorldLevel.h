// Keeps one copy of a template below its own node.
#pragma once

#include "core/Engine.h"

namespace vellgard {

class WorldLevel : public Component {
  VG_CLASS(WorldLevel, Component)

  Ref<Node> templateObject;

  void OnCreate() override { clonedObject(); }
  /// Made on first use; empty without a template.
  Ref<Node> clonedObject();
  /// Switches the renderer on this node.
  void EnableRender(bool enable);

 private:
  Ref<Node> cloned;
};

}  // namespace vellgard
