/*
 * Connects the buttons, texts and layout of the pop-up dialogs and settles how a question ends. In
 * a choice dialog both answers go through one path that empties the stored delegates, runs the
 * chosen one and closes; hiding or cleaning runs the cancel delegate if it is still there. The
 * confirm dialog refits its paper to its text after updates, the two-text dialog derives its
 * layout from a height, and the notice just closes.
 */
#include "Views/Common/VistaDialogs.h"

#include "Views/Common/VistaInput.h"
#include "app/Datas.h"

namespace vellgard::Views::Common {

VG_DESCRIBE(VistaChoiceDialog) { VG_FIELDS(closeBtn, okBtn, cancelBtn); }
VG_DESCRIBE(ConfirmDialogCS) { VG_FIELDS(contentLab, sellRemindLab); }
VG_DESCRIBE(ConfirmDialogWithTex) { VG_FIELDS(contentLab, mainTex); }
VG_DESCRIBE(Dialog_TwoContent) { VG_FIELDS(titleLab, content1Lab, content2Lab, bottomBgTex, frameBgSp); }
VG_DESCRIBE(ErrorPopCS) { VG_FIELDS(contentLab, closeBtn, okBtn); }

void VistaChoiceDialog::Init() {
  Super::Init();
  okBtn->onClick.set([this] { ClickOK(); });
  cancelBtn->onClick.set([this] { ClickCancel(); });
  closeBtn->onClick.set([this] { ClickCancel(); });
  okBtn->text = VistaMediator::GetLocalizedString("Common.OK_Button");
  cancelBtn->text = VistaMediator::GetLocalizedString("Common.Cancel");
}

void VistaChoiceDialog::answer(std::function<void()> action) {
  // The action is a copy, so it survives this. With both delegates gone, neither the action itself
  // nor HideAndClean below can set off a second answer.
  ClearDelegation();
  if (action) action();
  HideAndClean();
}

void VistaChoiceDialog::cancelIfUnanswered() {
  // Copied out and run last: a cancel action that hides the dialog again finds no delegate left.
  const auto cancel = CancelDelegation;
  ClearDelegation();
  // Taps made while the dialog is closing no longer do anything.
  for (PaneButton* button : {closeBtn, cancelBtn, okBtn}) button->onClick.clear();
  if (cancel) cancel();
}

void VistaChoiceDialog::HideAndClean() {
  cancelIfUnanswered();
  CloseMenu();
}

void VistaChoiceDialog::Hide() {
  cancelIfUnanswered();
  Super::Hide();
}

void VistaChoiceDialog::placeButtons(float y, bool haveCancel) {
  // With a cancel button the two stand at x -144 and 144; without one, OK moves to the middle.
  okBtn->node().setLocalPosition({haveCancel ? -buttonSpread : 0, y, 0});
  cancelBtn->node().setLocalPosition({buttonSpread, y, 0});
  cancelBtn->node().setActive(haveCancel);
}

void ConfirmDialogCS::Init() {
  Super::Init();
  SetsellRemind(false);
}

void ConfirmDialogCS::OnCreate() {
  Super::OnCreate();
  // A template without a node of this name keeps its fixed layout, since AfterUpdate then returns
  // early.
  if (Node* paper = node().find("frame")) frame = paper->get<PaneWidget>();
  if (frame) frameHome = frame->node().localPosition(), frameSizeHome = frame->size;
  // AfterUpdate works from these stored places and not from the current ones, so running it
  // repeatedly does not add up shifts.
  contentHome = contentLab->node().localPosition();
  contentSizeHome = contentLab->size;
  closeHome = closeBtn->node().localPosition();
}

// The buttons keep their row. The question ends a gap above them, or above the reminder of lost gear, and the paper
// and its closing cross come down to stand as far over its first line as over the template's: a question of one line
// leaves no band of empty paper above its buttons. A text too long for the template's room is cut there.
void ConfirmDialogCS::AfterUpdate() {
  Super::AfterUpdate();
  if (!frame) return;
  constexpr float kGapAboveButtons = 36, kGapAboveReminder = 6;
  // Positions are centres, hence the half height. Buttons at y -100 and 60 high have their top at
  // -70, which puts the floor of the question at -34.
  const float buttonsTop = okBtn->node().localPosition().y + okBtn->size.y / 2;
  const float floor = sellRemindLab->node().active()
                          ? sellRemindLab->node().localPosition().y + sellRemindLab->size.y / 2 + kGapAboveReminder
                          : buttonsTop + kGapAboveButtons;
  const float textHeight = std::min(std::ceil(contentLab->textHeight()), contentSizeHome.y);
  const float contentTop = floor + textHeight;
  contentLab->size.y = textHeight;
  contentLab->node().setLocalPosition({contentHome.x, floor + textHeight / 2, contentHome.z});
  const float homeContentTop = contentHome.y + contentSizeHome.y / 2;
  // Negative when the text is shorter than its template room. If that room has its top at 70 and a
  // text 40 high stands on a floor of -34, its top is at 6 and the rise is -64.
  const float rise = contentTop - homeContentTop;
  const float frameBottom = frameHome.y - frameSizeHome.y / 2;
  const float frameTop = frameHome.y + frameSizeHome.y / 2 + rise;
  frame->size.y = frameTop - frameBottom;
  // The bottom edge stays put and only the top moves, so the centre shifts by half the rise: -32
  // for a rise of -64.
  frame->node().setLocalPosition({frameHome.x, (frameTop + frameBottom) / 2, frameHome.z});
  closeBtn->node().setLocalPosition(closeHome + Vec3(0, rise, 0));
}

ConfirmDialogCS& ConfirmDialogCS::SetsellRemind(bool have) {
  sellRemindLab->node().setActive(have);
  if (have) sellRemindLab->text = Datas::getArString("Mount.SellRemind");
  return *this;
}

ConfirmDialogWithTex& ConfirmDialogWithTex::SetMainTex(engine::Picture tex) {
  mainTex->picture = std::move(tex);
  return *this;
}

void Dialog_TwoContent::Init() {
  constexpr int usualHeight = 460;
  Super::Init();
  // Follows Super::Init, which bound this button to ClickOK; OnConfirm keeps the dialog open while
  // there is no confirm action.
  okBtn->onClick.set([this] { OnConfirm(); });
  SetDialogHeight(usualHeight);
}

void Dialog_TwoContent::InitDialog(std::string title, std::string content1, std::string content2,
                                   std::function<void()> onConfirm, std::function<void()> onCancel) {
  titleLab->text = std::move(title);
  content1Lab->text = std::move(content1);
  content2Lab->text = std::move(content2);
  // Replaces earlier delegates without running them.
  OkDelegation = std::move(onConfirm);
  CancelDelegation = std::move(onCancel);
}

Dialog_TwoContent& Dialog_TwoContent::SetDialogHeight(int height) {
  // The edges measured from the middle, rounded up for odd heights. A height of 460 gives 230 and
  // -230, which puts the title at y 182, the closing cross at 186, the second text at -60 and the
  // buttons at -154.
  const float top = std::ceil(float(height) / 2), bottom = -top;
  titleLab->node().setLocalPosition({0, top - 48, 0});
  closeBtn->node().setLocalPosition({266, top - 44, 0});
  content2Lab->node().setLocalPosition({0, bottom + 170, 0});
  placeButtons(bottom + 76, true);
  frameBgSp->size.y = float(height) + 4;
  bottomBgTex->size.y = float(height) - 6;
  return SetHaveTwoContent(isTwoContent);
}

Dialog_TwoContent& Dialog_TwoContent::SetHaveTwoContent(bool haveTwoContent) {
  isTwoContent = haveTwoContent;
  // The flag moves the first text only: y 56 when true, 22 when false.
  content1Lab->node().setLocalPosition({-264, isTwoContent ? 56 : 22, 0});
  return *this;
}

Dialog_TwoContent& Dialog_TwoContent::SetConfirmBtnTxt(std::string text) {
  okBtn->text = std::move(text);
  return *this;
}

Dialog_TwoContent& Dialog_TwoContent::SetCancelBtnTxt(std::string text) {
  cancelBtn->text = std::move(text);
  return *this;
}

void Dialog_TwoContent::OnConfirm() {
  if (OkDelegation) ClickOK();
}

void ErrorPopCS::Init() {
  Super::Init();
  for (PaneButton* button : {closeBtn, okBtn}) button->onClick.set([this] { ClickOK(); });
  SetBtnText(VistaMediator::GetLocalizedString("Common.OK_Button"));
}

void ErrorPopCS::HideAndClean() {
  // Unbound before closing, so a further tap cannot start the closing again.
  for (PaneButton* button : {closeBtn, okBtn}) button->onClick.clear();
  CloseMenu();
}

ErrorPopCS& ErrorPopCS::SetBtnText(std::string text) {
  okBtn->text = std::move(text);
  return *this;
}

ErrorPopCS& ErrorPopCS::SetContent(std::string content) {
  contentLab->text = std::move(content);
  return *this;
}

}  // namespace vellgard::Views::Common
