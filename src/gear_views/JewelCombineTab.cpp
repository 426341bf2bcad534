/*
 * Loads the jewel combining screen when its tab is picked and unloads it for another tab, showing
 * a prompt with the unlock conditions while the gear system's check fails.
 */
#include "gear_views/JewelCombineTab.h"

#include "core/ServiceLocator.h"
#include "gear/GearSysController.h"
#include "gear/screens/ArmMenu.h"
#include "gear_views/JewelCombine.h"
#include "ui/widgets/Label.h"

namespace vellgard {

VG_DESCRIBE(JewelCombineTab) { VG_FIELDS(lockedPrompt); }

void JewelCombineTab::OnMenuTabChanged(int index) {
  if (index != kTabIndex) return UnloadObject();
  const auto locked = [this](const GearSysController::Conditions& conditions) {
    if (!lockedPrompt) return;
    lockedPrompt->SetVisible(true);
    lockedPrompt->txt = ArmMenu::LockedText(conditions);
  };
  auto* gates = ServiceLocator::GetGearSysController();
  // A missing controller counts as unlocked. A failed check ends here, before Init, so the screen
  // is not loaded by this call.
  if (gates && !gates->CheckIsJewelUnlocked(nullptr, locked)) return;
  if (lockedPrompt) lockedPrompt->SetVisible(false);
  Init();
  if (clonedObject) SetVisible(true);
}

bool JewelCombineTab::OnBackButton() {
  auto* screen = isVisible() && clonedObject ? clonedObject->get<JewelCombineView>() : nullptr;
  return screen && screen->ClosePopup();
}

void JewelCombineTab::Draw() {
  if (!isVisible()) return;
  if (lockedPrompt && lockedPrompt->isVisible()) lockedPrompt->Draw();
  VistaContainer::Draw();
}

}  // namespace vellgard
