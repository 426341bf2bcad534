/*
 * Keeps a queue of errors and plays them one by one in a single dialog, which it updates and draws
 * itself. `PushError` queues, `showNext` fills the dialog, and `FixedUpdate` moves the state from
 * zooming in to shown, and from zooming out to hidden, where the next error starts in the same
 * step. While the state is `Hidden`, nothing waits.
 */
#include "ui/menus/ErrorMgr.h"

#include "app/Datas.h"
#include "core/Global.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/MenuSupport.h"
#include "ui/widgets/Button.h"

namespace vellgard {

VG_DESCRIBE(ErrorMgr) { VG_FIELDS(m_errorDialog); }

ErrorMgr& ErrorMgr::instance() {
  // Instantiating the template has to run `OnCreate`, which sets `singleton`, before the return
  // below reads it.
  if (!singleton) engine::templates::instantiate("Prefabs/ErrorMgr");
  return *singleton;
}

void ErrorMgr::OnCreate() {
  if (singleton) return engine::destroy(&node());
  singleton = this;
  engine::scene::keep(node());
  m_errorDialog->Init();
}

void ErrorMgr::PushError(std::string title, std::string msg, bool closeAble, std::string btnName, Action action,
                         Rect contentRect) {
  if (IsShowError() && !action) return;
  errorQueue.push_back(
      {std::move(title), std::move(msg), std::move(btnName), std::move(action), contentRect, closeAble});
  if (!IsShowError()) showNext();
}

void ErrorMgr::ForcePushError(std::string title, std::string msg) {
  DropAll();
  PushError(std::move(title), std::move(msg));
}

// The error's action does not run, as `PopError` only hides. The state is set by hand, so no later
// step finds a zoom-out to finish.
void ErrorMgr::DropAll() {
  errorQueue.clear();
  if (!IsShowError()) return;
  PopError();
  transition.FadeOut2End();
  state = State::Hidden;
}

void ErrorMgr::OpenNoMoneyDialog(int) {
  PushError(Datas::getArString("Error.NeedCash_Title "), Datas::getArString("Error.NeedCash"));
}

void ErrorMgr::PopError() {
  if (state == State::Hidden || state == State::ZoomingOut) return;
  m_errorDialog->OnPop();
  m_errorDialog->SetDisabled(true);
  if (MenuMgr::exists()) MenuMgr::Instance().NoteScreenChange();
  state = State::ZoomingOut;
  transition.StartTrans(m_errorDialog, nullptr);
  transition.FadeoutUpdate();
}

void ErrorMgr::showNext() {
  const Error error = std::move(errorQueue.front());
  errorQueue.pop_front();
  menus::hideTilePopup();

  ErrorDialog& dialog = *m_errorDialog;
  // `SetDefault` measures these texts, so they come first; it also resets the caption, the action
  // and the size, so a custom box and action follow it.
  dialog.SetTip(error.title);
  dialog.SetMsg(error.errorMsg);
  dialog.SetDefault();
  dialog.btnClose->SetVisible(false);
  if (error.rect.width > 0) dialog.setContentRect(error.rect);
  if (error.action) dialog.setAction(error.btnName, error.action);
  dialog.OnPush({});
  dialog.SetVisible(true);
  dialog.SetDisabled(false);
  if (MenuMgr::exists()) MenuMgr::Instance().NoteScreenChange();

  state = State::ZoomingIn;
  transition.StartTrans(nullptr, &dialog);
  transition.FadeinUpdate();
  menus::endTextInput();
}

void ErrorMgr::FixedUpdate() {
  if (state == State::ZoomingIn) {
    transition.FadeinUpdate();
    if (transition.IsFin()) state = State::Shown;
  } else if (state == State::ZoomingOut) {
    transition.FadeoutUpdate();
    if (transition.IsFin()) state = State::Hidden;
    if (!IsShowError() && !errorQueue.empty()) showNext();
  }
  m_errorDialog->Update();
}

void ErrorMgr::OnGuiPass() {
  if (!IsShowError()) return;
  // The OK of an error that has just come up is not the second tap of what raised it.
  const bool quickTap = Gui::rawEventType() == engine::GuiEventType::MouseDown && MenuMgr::exists() &&
                        MenuMgr::Instance().GuardsThisPress();
  // Skipping the draw for this one event keeps the press from the dialog's button; other events
  // still draw it.
  if (quickTap) return;
  Global::setGUIMatrix();
  m_errorDialog->Draw();
}

}  // namespace vellgard
