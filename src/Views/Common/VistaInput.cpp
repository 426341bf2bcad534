/*
 * Decides whether pane cameras take touches and holds an immediate-mode menu disabled. A camera
 * takes them only while both the global count and its switch's own count are at zero or above.
 * Changing the global count is followed by a call to every switch found, and each then recomputes
 * its camera from the two counts.
 */
#include "Views/Common/VistaInput.h"

#include "Views/Common/PaneInputBlock.h"
#include "app/Datas.h"
#include "core/Global.h"
#include "engine/panes/PaneCamera.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Views::Common {

VG_DESCRIBE(VistaTouchSwitch) {
  VG_FIELDS(uicamera);
  VG_MESSAGES(DisableInput);
  description.message("EnableInput", [](VistaTouchSwitch& self, const Value&) { self.EnableInput(); });
}
VG_DESCRIBE(VistaDisableGUIMenu) { VG_MESSAGES(DisableGUIMenu, EnableGUIMenu); }
VG_DESCRIBE(VistaDisableGUIMenuOnUpdate) {}

void VistaInputGlobalCtrl::EnableVistaInput(bool enable) {
  Instance().SetVistaInputBlockNum(enable);
  // Every camera of panes that carries a switch: the pane layer's own, and those of panes that a menu of the older
  // system hosts in its tabs. One that is inactive now takes the state when it shows again.
  for (VistaTouchSwitch* touchSwitch : engine::scene::findAll<VistaTouchSwitch>()) touchSwitch->OnGlobalEnableInput();
}

void PaneInputBlock::set(bool blocks) {
  // When the count that took the block is going away, the block goes with it. Forgetting it here
  // keeps a later unblock from raising a count that was never lowered.
  if (count_ && count_->isDoomed()) count_ = nullptr;
  if (blocks == bool(count_)) return;
  count_ = blocks ? &VistaInputGlobalCtrl::Instance() : nullptr;
  VistaInputGlobalCtrl::EnableVistaInput(!blocks);
}

void VistaTouchSwitch::OnCreate() {
  if (!uicamera) uicamera = node().getInTree<engine::PaneCamera>();
}

void VistaTouchSwitch::EnableInput(bool enable) {
  // Two blocks take the count from 0 to -2, and a single unblock leaves it at -1, still blocked.
  mInputBlockNum += enable ? 1 : -1;
  DoEnableInput();
}

void VistaTouchSwitch::DoEnableInput() {
  if (uicamera) uicamera->usesTouch = VistaInputGlobalCtrl::IsVistaInputEnable() && IsEnableInputLocal();
}

bool VistaTouchSwitch::IsEnableInput() const { return uicamera && uicamera->usesTouch; }

std::string VistaMediator::GetLocalizedString(std::string_view key) { return Datas::getArString(key); }
std::string VistaMediator::GetFormatedNumber(std::int64_t value) { return Global::NumFormat(value); }
int VistaMediator::GetRenderQualityLevel() { return Datas::getISALLOW24FPS() ? 1 : 0; }

void VistaDisableGUIMenu::DisableGUIMenu() {
  if (MenuMgr::exists()) currentMenu = MenuMgr::Instance().GetCurMenu();
  Update();
}

void VistaDisableGUIMenu::EnableGUIMenu() {
  // The reference is cleared as the menu is enabled, so the next Update does not disable it again.
  if (currentMenu) std::exchange(currentMenu, nullptr)->SetDisabled(false);
}

void VistaDisableGUIMenu::Update() {
  if (currentMenu) currentMenu->SetDisabled(true);
}

}  // namespace vellgard::Views::Common
