#include "gear_views/JewelEmbedTab.h"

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

void JewelEmbedTab::Draw() {
  if (visible && container) container->Draw();
}

}  // namespace vellgard
