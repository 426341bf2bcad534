/*
 * Fills, sizes and runs the error pop-up. The texts go in first, since `SetDefault` measures them
 * and also wipes the action and any lock; a content box, an action or `lockScreen` comes after it.
 * The button, the back key and the end of a timed lock all meet in `confirm`, which pops the
 * dialog through `ErrorMgr` and then runs the stored action.
 */
#include "ui/menus/ErrorDialog.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

constexpr float kWidth = 560;
constexpr float kTextMargin = 44;
constexpr float kShortestText = 64;
constexpr float kTallestText = 560;
constexpr float kGap = 18;
constexpr float kBottomMargin = 30;

}  // namespace

VG_DESCRIBE(ErrorDialog) { VG_FIELDS(tip, Icon, errorMsg, btnConfirm, timerMsgLabel, timerLabel); }

void ErrorDialog::Init() {
  Super::Init();
  btnClose->OnClick = [] { ErrorMgr::instance().PopError(); };
  showTimer(false);
}

void ErrorDialog::OnPush(const Value&) {
  center();
  paneBlock.set(true);
}

// Stops the countdown at once, so `Update` no longer counts while the dialog zooms out.
void ErrorDialog::OnPop() {
  showTimer(false);
  Super::OnPop();
}

void ErrorDialog::OnPopOver() { paneBlock.set(false); }

bool ErrorDialog::OnBackButton() {
  confirm();
  return true;
}

void ErrorDialog::confirm() {
  // `PopError` disables the dialog, so a second press during the zoom-out ends here.
  const bool closing = GetDisabled();
  if (closing) return;
  ErrorMgr::instance().PopError();
  // The action leaves `callBack` before it runs, so it cannot run twice, and whatever it stores
  // there survives.
  if (const auto action = std::exchange(callBack, nullptr)) action();
}

void ErrorDialog::Update() {
  if (!isDisplayTimer) return;
  // Rounded up: 0.4 s left shows 1, and 0.5 s past the end still shows 0. A full second past it,
  // the count reaches -1 and confirms.
  const auto left = engine::saturate<std::int64_t>(std::ceil(lockEndsAt - engine::clock::realtime()));
  if (left < 0) return confirm();
  timerLabel->txt = Global::timeFormatStr(left);
}

void ErrorDialog::SetDefault() {
  btnClose->SetVisible(true);
  btnClose->SetDisabled(false);
  btnConfirm->SetVisible(true);
  btnConfirm->txt = Datas::IsExistString("Common.OK_Button") ? Datas::getArString("Common.OK_Button") : "OK";
  btnConfirm->OnClick = guard([this] { confirm(); });
  callBack = nullptr;
  showTimer(false);
  fitToTexts();
}

/// The heading is the title, or else the icon.
void ErrorDialog::fitToTexts() {
  Icon->SetVisible(tip->txt.empty());
  const float top = (Icon->visible ? Icon : tip)->rect.yMax() + kGap / 2;
  const float width = kWidth - 2 * kTextMargin;
  // The text is 560 - 2 * 44 = 472 wide. A measured height of 30 becomes 64, 100 becomes 101, and
  // 900 is cut to 560.
  const float height = std::clamp(errorMsg->mystyle.heightOf(errorMsg->txt, width) + 1, kShortestText, kTallestText);
  errorMsg->rect = {kTextMargin, top, width, height};
  setLayout(kWidth, top + height + kGap + btnConfirm->rect.height + kBottomMargin);
}

void ErrorDialog::SetTip(std::string text) { tip->txt = std::move(text); }

void ErrorDialog::SetMsg(std::string text) { errorMsg->txt = std::move(text); }

void ErrorDialog::setAction(const std::string& text, std::function<void()> action) {
  if (!text.empty()) setButtonName(text);
  callBack = std::move(action);
}

void ErrorDialog::setButtonName(std::string text) { btnConfirm->txt = std::move(text); }

void ErrorDialog::setTitleY(float y) { tip->rect.y = y; }

void ErrorDialog::setContentRect(const Rect& area) {
  errorMsg->rect = withMargins(area.x, area.y, area.width, area.height);
  Icon->SetVisible(Icon->visible && area.y >= Icon->rect.yMax());
  // The dialog grows if the box needs it but does not shrink: a box ending at 350 over a button 80
  // high asks for 350 + 18 + 80 + 30 = 478.
  setLayout(0, std::max(rect.height, area.yMax() + kGap + btnConfirm->rect.height + kBottomMargin));
}

void ErrorDialog::setLayout(float width, float height) {
  resize(width, height);
  Rect& button = btnConfirm->rect;
  button.x = (rect.width - button.width) / 2;
  button.y = rect.height - button.height - kBottomMargin;
  // A lock's two lines take the button's place.
  timerMsgLabel->rect = withMargins(kTextMargin, button.y, 0, timerMsgLabel->rect.height);
  timerLabel->rect = withMargins(kTextMargin, timerMsgLabel->rect.yMax(), 0, timerLabel->rect.height);
}

void ErrorDialog::lockScreen(bool isTimeType, std::int64_t time) {
  btnClose->SetVisible(false);
  btnConfirm->SetVisible(false);
  if (!isTimeType) return;
  // Turns the server's deadline into the machine's clock once: with `time` 1000, server time 940
  // and a clock at 12.5, the lock ends at 72.5.
  lockEndsAt = engine::clock::realtime() + static_cast<double>(time) - static_cast<double>(GameMain::unixtime());
  timerMsgLabel->txt = Datas::getArString("PopUpInfor.AccessGame");
  timerLabel->txt.clear();
  showTimer(true);
}

void ErrorDialog::showTimer(bool shown) {
  isDisplayTimer = shown;
  timerLabel->SetVisible(shown);
  timerMsgLabel->SetVisible(shown);
}

}  // namespace vellgard
