/*
 * Makes items from templates and switches their nodes on and off. Show and Hide touch the node
 * only when the item's own flag changes, so repeated calls do nothing.
 */
#include "Views/Common/VistaItem.h"

namespace vellgard::Views::Common {

VG_DESCRIBE(VistaItem) {
  VG_MESSAGES(Show, Hide, HideAndClean);
  description.key("size", readPaneSize);
}

Ref<VistaItem> VistaItem::CreateVistaItem(Node* parentTf, std::string_view resPath) {
  const engine::templates::Held held = engine::templates::hold(resPath);
  const auto* original = held ? held->get<VistaItem>() : nullptr;
  if (!original) {
    engine::log::error("pane prefab : {0} has not VistaItem component!", resPath);
    return {};
  }
  VistaItem& item = engine::clone(*original);
  placeUnder(item.node(), parentTf);
  // The copy starts inactive to agree with its flag, which is false until the first Show.
  item.node().setActive(false);
  return item;
}

void VistaItem::Show() {
  if (!std::exchange(shown_, true)) node().setActive(true);
}

void VistaItem::Hide() {
  if (std::exchange(shown_, false)) node().setActive(false);
}

void VistaItem::HideAndClean() {
  shown_ = false;
  node().setActive(false);
  engine::destroyNodeOf(this);
}

}  // namespace vellgard::Views::Common
