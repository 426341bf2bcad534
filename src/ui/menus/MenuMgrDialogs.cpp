// The shared dialogs and toasts.
#include "app/Datas.h"
#include "engine/runtime/Random.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/EventDoneDialog.h"
#include "ui/menus/FloatMessage.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/MenuSupport.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

// Left, top, width and height: a band 640 wide that runs from y 800 down to y 960.
constexpr Rect kToastRect{0, 800, 640, 160};
constexpr float kLongToastSeconds = 5;

}  // namespace

// The dialog made here is kept until a push takes it, so repeated calls before that push reach the
// same one. `askToQuit` relies on this: it sets layout and title first, then pushes.
Ref<ConfirmDialog> MenuMgr::getConfirmDialog() {
  if (!catch_confirmDialog) catch_confirmDialog = confirmDialog->GetNewDialog();
  return catch_confirmDialog;
}

void MenuMgr::PushConfirmDialog(std::string content, std::string title, ClickAction ok, ClickAction cancel,
                                bool autoClose, bool notHideMapTilePop, Action closeFunc) {
  // The lambda copies its arguments, as it may run after the caller has returned, when a
  // transition is over.
  whenIdle([=, this] {
    const auto dialog = getConfirmDialog();
    // Let go before showing, so that the next question gets a dialog of its own and cannot rewrite
    // this one.
    catch_confirmDialog = nullptr;
    if (!notHideMapTilePop) menus::hideTilePopup();
    dialog->SetAction(content, title, ok, cancel, autoClose, closeFunc);
    showDialog(*dialog);
  });
}

void MenuMgr::PushUpgrade(std::string content, std::string title, ClickAction ok, ClickAction cancel) {
  if (Top() == confirmDialog) PopMenu();
  PushConfirmDialog(std::move(content), std::move(title), std::move(ok), std::move(cancel));
}

Ref<ConfirmGemDialog> MenuMgr::getConfirmGemDialog() {
  ConfirmGemPopup->Init();
  return ConfirmGemPopup;
}

void MenuMgr::PushConfirmGemDialog(std::string content, std::string title, ClickAction ok, ClickAction cancel,
                                   bool autoClose, bool notHideMapTilePop, Action closeFunc) {
  whenIdle([=, this] {
    const auto dialog = getConfirmGemDialog();
    if (!notHideMapTilePop) menus::hideTilePopup();
    dialog->SetAction(content, title, ok, cancel, autoClose, closeFunc);
    // There is only one gem dialog. When it is on top already, the new text and actions take
    // effect in place, and a second push would put it on the stack twice.
    if (Top() != dialog) showDialog(*dialog);
  });
}

void MenuMgr::PushConfirmGemDialog(Value param) {
  hurryChange();
  // Takes the member directly, not through `getConfirmGemDialog`, whose `Init` would run over what
  // the caller has set up.
  whenIdle([=, this] { showDialogOver(*ConfirmGemPopup, param); });
}

Ref<EventDoneDialog> MenuMgr::getEventDoneDialog() {
  EventDonePopup->Init();
  return EventDonePopup;
}

void MenuMgr::PushEventDoneDialog(Hash options) {
  // Tested before the hurry, so that a repeated request cuts no transition short; its options are
  // dropped.
  if (Top() == EventDonePopup) return;
  hurryChange();
  OpenInputPage(std::move(options));
}

void MenuMgr::OpenInputPage(Hash options) {
  whenIdle([=, this] { showDialogOver(*EventDonePopup, options); });
}

void MenuMgr::PushConfirmCodeDialog(std::string_view tipMsgKey, Action ok) {
  // Both bounds have four digits, so the code never starts with a zero. The check compares text:
  // for 4821, an entry of "04821" fails.
  const std::string code = std::to_string(engine::random::range(1000, 9999));
  const std::string tip = Datas::getArString(tipMsgKey, {code});
  // `Init` runs in this call, so the labels and layout have to be set after it. `OpenInputPage`
  // does not run it again.
  const auto dialog = getEventDoneDialog();
  dialog->DisableLabels();
  dialog->extraLabe->txt = tip;
  dialog->inputTextLabel->txt.clear();
  dialog->setLayout(560, 360);
  dialog->setMsgLayout(82.8f, 40, 390, 110);
  dialog->setInputBoxLayour(170, 162, 0, 64);
  dialog->btnConfirm->rect = {140, 251, 280, 80};

  // Reads the input when the button is tapped. A wrong entry raises an error and leaves the code
  // as it was, so the same number can be tried again.
  const auto check = [dialog, code, ok] {
    if (dialog->inputTextLabel->txt != code)
      ErrorMgr::instance().PushError("", Datas::getArString("Gear.InputRetry"));
    else if (ok)
      ok();
  };
  OpenInputPage({{"Msg", tip},
                 {"isShowCloseButton", true},
                 {"isShowInputText", true},
                 {"btnHandler", ClickAction(check)},
                 {"btnTxt", Datas::getArString("Common.OK_Button")}});
}

// Starts the push at once without asking whether the stack is idle, so callers come through
// `whenIdle`. The covered menu is read first, because after `pushOnStack` the top is the dialog
// itself.
void MenuMgr::showDialog(NuvexMenu& dialog, const Value& param) {
  const auto covered = Top();
  if (covered) covered->SetDisabled(true);
  pushOnStack(dialog, zoomTransition);
  beginPush(covered, dialog, param);
}

/// For the dialogs of which there is only one. The march menu stays live beneath them.
void MenuMgr::showDialogOver(NuvexMenu& dialog, const Value& param) {
  if (Top() == &dialog) return;
  menus::hideTilePopup();
  // Looked up while it is still the current menu; `showDialog` then disables it, which the last
  // line undoes.
  const auto marchMenu = currentIfNamed("MarchMenu");
  showDialog(dialog, param);
  if (marchMenu) marchMenu->SetDisabled(false);
}

void MenuMgr::retryDlg(const std::string& msg, const std::string& errorCode, Action retryFunc) {
  const std::string text =
      errorCode == LoomNet::NET_ERROR ? Datas::getArString("Error.Network_error") : LoomNet::localError(errorCode, msg);
  // With no text to show, no error appears and `retryFunc` is dropped without being called.
  if (!text.empty())
    ErrorMgr::instance().PushError("", text, false, Datas::getArString("FTE.Retry"), std::move(retryFunc));
}

void MenuMgr::PushPaymentMenu(int biType) { Payment::instance().PushPaymentMenu(biType); }

void MenuMgr::PushMessage(const std::string& msg, float showTime, bool showImage) {
  floatMessage->StartShow(msg, kToastRect, showTime, showImage);
}

void MenuMgr::PushMessage(const std::string& msg, const Rect& rect) {
  floatMessage->StartShow(msg, rect, kToastSeconds);
}

void MenuMgr::PushMessage(const std::string& msg, const Rect& startRect, const Rect& endRect) {
  floatMessage->StartShow(msg, startRect, endRect, kToastSeconds, false, true);
}

void MenuMgr::PushMessage(const std::string& msg, const Rect& endRect, bool drop) {
  floatMessage->drop = drop;
  floatMessage->StartShow(msg, endRect, kToastSeconds, false);
}

// Uses a toast object of its own, so it can stand beside a `PushMessage` toast, and stays 5
// seconds instead of 2.
void MenuMgr::PushMessageNew(const std::string& msg) { newFloatMessage->StartShow(msg, kToastRect, kLongToastSeconds); }

// `OnGuiPass` draws this toast before the menu stack, so open menus cover it, while the other two
// toasts lie over them.
void MenuMgr::PushScenceMessage(const std::string& msg, const Rect& startRect, const Rect& endRect) {
  scenceMessage->StartShow(msg, startRect, endRect, kToastSeconds, false, true);
}

void MenuMgr::PushPaymentOkMessage(const std::string& msg) {
  // Hands the toast's present `showImage` back to it, so the choice made by an earlier toast
  // carries over.
  floatMessage->StartShow(msg, kToastRect, kToastSeconds, floatMessage->showImage, "Purchase5");
}

}  // namespace vellgard
