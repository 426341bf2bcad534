#include "gear_views/JewelEmbedTab.h"

#include "gear_views/JewelEmbedControllers.h"

namespace vellgard {

VG_DESCRIBE(JewelEmbedTab) { VG_FIELDS(container); }

void JewelEmbedTab::RefreshOnShow() {
  if (!container) return;
  unload();
  container->Init();
  container->SetVisible(true);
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
