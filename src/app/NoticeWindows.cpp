/*
 * Shows each kind of server notice in a dialog. A ban, maintenance or a forced update goes up as a
 * forced error dialog. The other two let the game go on and clear PopupMgr's current notice,
 * without which PopupMgr::update would open no further one.
 */
#include "app/NoticeWindows.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/PopupMgr.h"
#include "net/http/URLManager.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"

namespace vellgard {
namespace {

// Hands back the dialog that ErrorMgr holds after the push, so that callers can still set its
// action or lock it.
ErrorDialog& forceError(const char* textKey) {
  ErrorMgr::instance().ForcePushError("", Datas::getArString(textKey));
  return *ErrorMgr::instance().m_errorDialog;
}

void lockUntilRestart(const char* textKey, bool countsDown, std::int64_t endTime) {
  ErrorDialog& dialog = forceError(textKey);
  dialog.setAction("", GameMain::restartFromAnywhere);
  dialog.lockScreen(countsDown, endTime);
}

void demandUpdate(const std::string& url) {
  // The url is captured by value because the action runs after this call has returned.
  forceError("PopUpInfor.HardUpdate").setAction(Datas::getArString("PopUpInfor.ButtonUpdate"), [url] {
    URLManager::OpenURL(url);
    // The button, or the back key, has closed the dialog, and there is no way back into the game.
    demandUpdate(url);
  });
}

}  // namespace

void NormalUpdate::openWindow(Shared<PopupInfor> notice) {
  BaseTemplate::openWindow(notice);
  MenuMgr& menus = MenuMgr::Instance();
  const auto dialog = menus.getConfirmDialog();
  dialog->setLayout(600, 320);
  dialog->setContentRect(70, 80, 0, 140);
  dialog->setButtonText(Datas::getArString("PopUpInfor.ButtonView"), Datas::getArString("PopUpInfor.ButtonIgnore"));
  // The captured notice is shared, so its URL is still there when the player answers.
  menus.PushConfirmDialog(
      Datas::getArString("PopUpInfor.NormalUpdate"), "", [notice] { URLManager::OpenURL(notice->URL); },
      [] { MenuMgr::Instance().PopMenu(); });
  // Later notices appear over this question, so they need not wait for it.
  PopupMgr::Instance().clearCurPopInfor();
}

void HardUpdate::openWindow(Shared<PopupInfor> notice) {
  BaseTemplate::openWindow(notice);
  demandUpdate(notice->URL);
}

void Maintenance::openWindow(Shared<PopupInfor> notice) {
  BaseTemplate::openWindow(notice);
  lockUntilRestart("PopUpInfor.ServerIsUnderMaintain", false, notice->endTime);
}

void BanUser::openWindow(Shared<PopupInfor> notice) {
  BaseTemplate::openWindow(notice);
  lockUntilRestart("PopUpInfor.BannedUser", true, notice->endTime);
}

void PopupMessage::openWindow(Shared<PopupInfor> notice) {
  BaseTemplate::openWindow(notice);
  // The notice is cleared in the callback and not here, so the next one waits until the callback
  // runs.
  ErrorMgr::instance().PushError("", notice->message, false, "", [] { PopupMgr::Instance().clearCurPopInfor(); });
}

// PopupMgr::forceCloseCurWindow comes here when a locking notice pushes a broadcast aside.
void PopupMessage::closeWindow() { ErrorMgr::instance().PopError(); }

}  // namespace vellgard
