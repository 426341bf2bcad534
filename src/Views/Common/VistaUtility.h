// Look-ups in the scene that panes and the city share.
#pragma once

#include "Views/Common/Panes.h"

namespace vellgard::Views::Common {

struct VistaUtility {
  /// The panel that draws the node; null outside any.
  static PanePanel* GetObjectUIPanel(const Node& obj) { return obj.getInParents<PanePanel>(); }

  template <class Interface>
  static Interface* GetInterfaceComponent(const Node* obj) {
    return obj ? obj->get<Interface>() : nullptr;
  }

  /// Lists a node's implementation once for each component that the node has.
  template <class Interface>
  static std::vector<Interface*> FindObjectsOfInterface() {
    std::vector<Interface*> found;
    for (const Component* component : engine::scene::findAll<Component>())
      if (auto* implementation = component->node().get<Interface>()) found.push_back(implementation);
    return found;
  }
};

}  // namespace vellgard::Views::Common
