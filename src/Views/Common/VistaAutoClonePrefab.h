// Clones its template once below its own node, the first time someone asks for the clone.
#pragma once

#include "core/Engine.h"

namespace vellgard::Views::Common {

class VistaAutoClonePrefab : public Component {
  VG_CLASS(VistaAutoClonePrefab, Component)

 public:
  Ref<Node> prefab;

  /// The clone; null without a template.
  Node* Init();
  Node* GetClone() const { return cloned_.get(); }

 private:
  Ref<Node> cloned_;
};

}  // namespace vellgard::Views::Common
