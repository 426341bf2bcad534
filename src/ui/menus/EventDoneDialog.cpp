/*
 * Shows a message dialog that callers share in turn, each arranging it anew. `Init` clears the
 * button's handler, the back action and the alignment, so a caller's own alignment and `_callBack`
 * come after it; `OnPush` then overwrites the message, button, icon and glow from the options. On
 * each draw `DrawItem` refreshes a visible countdown and puts the gem row back above the button.
 */
#include "ui/menus/EventDoneDialog.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(EventDoneDialog) {
  VG_FIELDS(MainMsg, btnConfirm, line1, line2, extraLabe, extraLabe2, extraLabe3, extraLabe4, extraLabe5, extraLabe6,
            timeRemaining, lighticon, icon, inputTextLabel);
}

void EventDoneDialog::Init() {
  Super::Init();
  MainMsg->txt = Datas::getArString("AdditionalCity.RestartNotif");
  // A caller may have moved the message within its box; the next one finds it where the template has it.
  if (!templateMsgAlignment) templateMsgAlignment = MainMsg->mystyle.text.align;
  MainMsg->mystyle.text.align = *templateMsgAlignment;
  btnConfirm->txt = Datas::getArString("AdditionalCity.Restart");
  btnConfirm->OnClick = nullptr;
  btnClose->SetVisible(false);
  _callBack = nullptr;
}

void EventDoneDialog::OnPush(const Value& param) {
  Super::OnPush(param);
  const auto options = param.as<Hash>();
  btnClose->SetVisible(options.child("isShowCloseButton").toBool());
  btnClose->SetDisabled(false);
  // Presence alone decides here and for `isLineShown`: an empty caption still shows the button,
  // and a false value still shows the lines.
  btnConfirm->SetVisible(options.has("btnTxt"));
  btnConfirm->txt = options.child("btnTxt").toText();
  btnConfirm->OnClick = options.child("btnHandler").value().as<ClickAction>();
  MainMsg->txt = options.child("Msg").toText();
  // A path wins over a frame name when both are given. This runs before `showDecoration`, which
  // places the glow around the icon's final size.
  showIcon(options.child(options.has("MainIconPath") ? "MainIconPath" : "MainIcon").toText());
  showDecoration(options.child("DecrateIcon").toText());
  line1.visible = line2.visible = options.has("isLineShown");
  timeRemaining->SetVisible(options.child("timeRemainingShown").toBool());
  if (options.has("timeRemaning")) endtime = options["timeRemaning"].toLong();
  inputTextLabel->SetVisible(options.child("isShowInputText").toBool());
}

void EventDoneDialog::showIcon(const std::string& name) {
  constexpr float kIconSize = 110;
  icon->SetVisible(!name.empty());
  if (name.empty()) return;
  icon->image = Picture::load(name);
  // Replaces the size given to `setIconLayout`; only its position lasts.
  icon->rect.width = icon->rect.height = kIconSize;
}

void EventDoneDialog::showDecoration(const std::string& path) {
  // The hourglass of a rest bought off has a place of its own, whatever the icon's.
  constexpr Rect kCoolDownRect{232, 168, 100, 157};
  lighticon->SetVisible(!path.empty());
  lighticon->SetBackground(Picture::load(path));
  const Rect& around = icon->rect;
  // For a 110 square icon at (200, 100) this gives 176 by 176 at (167, 78): centred across, and 11
  // units below the icon's centre.
  const Rect glow{around.x - 0.3f * around.width, around.y - 0.2f * around.height, 1.6f * around.width,
                  1.6f * around.height};
  lighticon->rect = path == "Textures/UI/decoration/Pve_CoolDown" ? kCoolDownRect : glow;
}

void EventDoneDialog::OnPopOver() {
  extraLabe->image = {};
  extraLabe->SetNormalTxtColor(FontColor::BEGIN);
}

bool EventDoneDialog::OnBackButton() {
  // A copy, because an action that leads to `Init` would empty `_callBack` while it is still
  // running.
  const auto action = _callBack;
  if (action) action();
  return bool(action);
}

void EventDoneDialog::handleNotification(const std::string& type, const Value&) {
  // `PopMenu` is not told which menu to close, so the check keeps it from taking away another one.
  if ((type == "building_progress_complete" || type == "research_complte") && MenuMgr::Instance().GetCurMenu() == this)
    MenuMgr::Instance().PopMenu();
}

void EventDoneDialog::DisableLabels() {
  for (const auto& label : {extraLabe, extraLabe2, extraLabe3, extraLabe4, extraLabe5, extraLabe6})
    label->SetVisible(false);
}

void EventDoneDialog::layGemPrice() {
  // The y of 0 does not matter here, as `DrawItem` sets both from the button's place. With the
  // button at y 400, the figure goes to 355 and the gem to 365.
  setextraLabe2Layout(276, 0, 70, 40);
  setextraLabe6Layout(230, 0, 80, 24);
  extraLabe2->SetVisible(true);
  extraLabe6->SetVisible(true);
  extraLabe6->txt.clear();
  extraLabe6->image = Picture::load("icon_gem");
}

void EventDoneDialog::setLayout(float width, float height) {
  constexpr float kBottomMargin = 30;
  resize(width, height);
  // Sets the colour again, so a caller who wants another has to change it after this.
  btnConfirm->changeToBlue();
  btnConfirm->setXY((rect.width - btnConfirm->rect.width) / 2, rect.height - btnConfirm->rect.height - kBottomMargin);
}

void EventDoneDialog::DrawItem() {
  if (timeRemaining->visible) updateTime();
  extraLabe2->rect.y = btnConfirm->rect.y - 45;
  extraLabe6->rect.y = btnConfirm->rect.y - 35;
  // Drawn before the base's items, so the lines lie under them.
  line1.Draw();
  line2.Draw();
  Super::DrawItem();
}

void EventDoneDialog::updateTime() {
  constexpr std::int64_t kLongestCountdown = 6 * 3600;
  // Does not fall below 0: an end at 1000 seen at 1300 leaves 0. At exactly 21600 seconds the
  // count still shows; one more gives the general text.
  const std::int64_t left = std::max(endtime, GameMain::unixtime()) - GameMain::unixtime();
  timeRemaining->txt =
      left > kLongestCountdown ? Datas::getArString("Common.LimitedTime") : Global::timeFormatShortStr(left, true);
}

// These setters store a finished rectangle, so equal margins do not follow a later `setLayout`;
// call that first.
void EventDoneDialog::setMsgLayout(float x, float y, float w, float h) { MainMsg->rect = withMargins(x, y, w, h); }
void EventDoneDialog::setLine1Layout(float x, float y, float w, float h) { line1.rect = withMargins(x, y, w, h); }
void EventDoneDialog::setLine2Layout(float x, float y, float w, float h) { line2.rect = withMargins(x, y, w, h); }
void EventDoneDialog::setextraLabeLayout(float x, float y, float w, float h) {
  extraLabe->rect = withMargins(x, y, w, h);
}
// Only x and the size last: `DrawItem` sets y again, here and for `extraLabe6`.
void EventDoneDialog::setextraLabe2Layout(float x, float y, float w, float h) {
  extraLabe2->rect = withMargins(x, y, w, h);
}
void EventDoneDialog::setextraLabe3Layout(float x, float y, float w, float h) {
  extraLabe3->rect = withMargins(x, y, w, h);
}
void EventDoneDialog::setextraLabe4Layout(float x, float y, float w, float h) {
  extraLabe4->rect = withMargins(x, y, w, h);
}
void EventDoneDialog::setextraLabe5Layout(float x, float y, float w, float h) {
  extraLabe5->rect = withMargins(x, y, w, h);
}
void EventDoneDialog::setextraLabe6Layout(float x, float y, float w, float h) {
  extraLabe6->rect = withMargins(x, y, w, h);
}
void EventDoneDialog::settimeRemainingLayout(float x, float y, float w, float h) {
  timeRemaining->rect = withMargins(x, y, w, h);
}
void EventDoneDialog::setMsgAlignment(engine::Align alignment) { MainMsg->mystyle.text.align = alignment; }
void EventDoneDialog::setIconLayout(float x, float y, float w, float h) { icon->rect = withMargins(x, y, w, h); }
void EventDoneDialog::setInputBoxLayour(float x, float y, float w, float h) {
  inputTextLabel->rect = withMargins(x, y, w, h);
}

}  // namespace vellgard
