#include "gear_views/JewelEmbedTab.h"

#include "gear_views/JewelEmbedControllers.h"
#include "gear_views/JewelSocketsManager.h"

namespace vellgard {

VG_DESCRIBE(JewelEmbedTab) { VG_FIELDS(container); }

void JewelEmbedTab::RefreshOnShow() {
  if (!container) return;
  unload();
  container->Init();
  container->SetVisible(true);
  // The sockets may have been opened or filled from another device since the list came: the tab asks once each time
  // the gear menu opens, and again only after something may have changed them.
  JewelSocketsManager::Instance().ReloadIfOutdated();
}

void JewelEmbedTab::SetVisible(bool show) {
  Super::SetVisible(show);
  if (!show) unload();
}

bool JewelEmbedTab::OnBackButton() {
  auto* screen =
      container && container->clonedObject ? container->clonedObject->get<JewelEmbedViewController>() : nullptr;
  return screen && screen->ClosePopup();
}

void JewelEmbedTab::Draw() {
  if (visible && container) container->Draw();
}

}  // namespace vellgard
