/*
 * Passes a menu's life on to one pane container, which draws the whole body in place of the base's
 * passes. A push binds the container and then gives it the parameter; a pop tells the pane to go,
 * and the clearing waits for `OnPopOver`.
 */
#include "ui/menus/QVRVistaMenu.h"

#include "Views/Common/VistaContainer.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

VG_DESCRIBE(QVRVistaMenu) { VG_FIELDS(container); }

void QVRVistaMenu::Init() {
  constexpr int kPaymentSourceHead = 1;
  // Looked for again at each push until one is found; without it the other methods do nothing with
  // the pane.
  if (!container) container = node().getInTree<Views::Common::VistaMenuContainer>();
  if (!container) return;
  container->closeBtnClick = guard([this] { close(); });
  container->buyVeskarClick = [] { MenuMgr::Instance().PushPaymentMenu(kPaymentSourceHead); };
}

void QVRVistaMenu::OnPush(const Value& param) {
  Active = true;
  PlayModalOpen();
  // Comes before `InitWithObject`, so that the container and its callbacks are in place when the
  // pane is set up.
  Init();
  if (container) container->InitWithObject(param);
}

void QVRVistaMenu::OnPop() {
  Active = false;
  if (hasPane()) container->PopVistaMenuPane();
}

void QVRVistaMenu::OnPopOver() {
  if (container) container->OnClear();
}

void QVRVistaMenu::SetDisabled(bool disable) {
  if (container) container->SetVistaMenuDisabled(disable);
}

void QVRVistaMenu::Draw() {
  if (!handlesEvent() || !container) return;
  if (!container->isVisible()) container->SetVisible(true);
  container->Draw();
}

// The navigator's pages go first; the pane is asked only when none was popped.
bool QVRVistaMenu::OnBackButton() { return NuvexMenu::OnBackButton() || (hasPane() && container->OnBackButton()); }

bool QVRVistaMenu::hasPane() const { return container && container->initialized(); }

void QVRVistaMenu::RegistHideOverEvt(std::function<void()> callback) {
  if (container) container->RegistHideVistaMenuEndEvt(std::move(callback));
}

}  // namespace vellgard
