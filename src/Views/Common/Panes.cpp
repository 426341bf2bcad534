#include "Views/Common/Panes.h"

namespace vellgard {

void readPaneSize(Component& owner, const engine::Data& data) {
  const auto size = data.numbers(2, 2);
  owner.node().getOrAdd<PaneWidget>().size = {size[0], size[1]};
}

void placeUnder(Node& node, Node* parent) {
  node.setLocalPosition(Vec3(0));
  node.setLocalScale(Vec3(1));
  node.setParent(parent);
}

}  // namespace vellgard
