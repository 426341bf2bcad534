#include "ui/menus/ConfirmDialog.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "quests/LadderWar.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr float kGap = 8;

std::function<void()> rememberLook(const Ref<SimpleUIObj>& widget) {
  return [widget, rect = widget->rect, style = widget->mystyle, font = widget->font] {
    widget->rect = rect;
    widget->mystyle = style;
    widget->font = font;
  };
}

}  // namespace

VG_DESCRIBE(ConfirmDialog) { VG_FIELDS(m_msg, m_msg2, btnConfirm, btnCancel); }

void ConfirmDialog::OnCreate() {
  Super::OnCreate();
  for (SimpleUIObj* widget : std::initializer_list<SimpleUIObj*>{title, m_msg, m_msg2, btnConfirm, btnCancel})
    restorers.push_back(rememberLook(widget));
  messageRect = templateMessageRect = m_msg->rect;
  templateHeight = rect.height;
  restorers.emplace_back([this, size = rect.size(), message = messageRect] {
    messageRect = message;
    applyLayout(size.x, size.y);
    laidOutByCaller = false;
  });
  applyLayout(rect.width, rect.height);
  setDefaultButtonText();
}

void ConfirmDialog::Init() {
  Super::Init();
  btnClose->OnClick = guard([this] { dismiss(); });
}

void ConfirmDialog::OnPush(const Value&) {
  shown = true;
  currentNotificationType = 0;
  btnClose->SetDisabled(false);
}

void ConfirmDialog::OnPopOver() {
  shown = closeCallCancel = false;
  if (isSpare) return engine::destroyNodeOf(this);
  for (const auto& restore : restorers) restore();
  // Put back here, not at the push, so that a caller may hide a button before the push as well as after it.
  SetCloseAble(true);
  SetCancelAble(true);
  m_msg2->txt.clear();
  setDefaultButtonText();
}

bool ConfirmDialog::OnBackButton() {
  if (!btnClose->visible) return true;
  if (const auto cancel = m_cancelFunc; std::exchange(closeCallCancel, false) && cancel)
    cancel({});
  else
    close();
  return true;
}

void ConfirmDialog::handleNotification(const std::string& type, const Value&) {
  if (type == "building_progress_complete" && currentNotificationType == kCloseOnBuildingFinish &&
      MenuMgr::Instance().GetCurMenu() == this) {
    currentNotificationType = 0;
    close();
  }
}

Ref<ConfirmDialog> ConfirmDialog::GetNewDialog() {
  if (!shown) return this;
  auto& spare = engine::templates::instantiate<ConfirmDialog>("Prefabs/dialogs/ConfirmDialog", node().parent());
  spare.isSpare = true;
  spare.Init();
  return spare;
}

void ConfirmDialog::SetAction(std::string content, std::string heading, ClickAction ok, ClickAction cancel,
                              bool isAutoClose, std::function<void()> closeFunc) {
  const auto closingFirst = [this](const ClickAction& action) -> ClickAction {
    return guard([this, action] {
      const auto chosen = action;  // The action may give this dialog new ones.
      close();
      if (chosen) chosen({});
    });
  };
  if (isAutoClose) {
    ok = closingFirst(ok);
    cancel = closingFirst(cancel);
  }
  m_msg->txt = std::move(content);
  title->txt = std::move(heading);
  m_cancelFunc = cancel;
  m_closeFunc = std::move(closeFunc);
  const ClickAction justClose = guard([this] { dismiss(); });
  btnConfirm->OnClick = ok ? ok : justClose;
  btnCancel->OnClick = cancel ? cancel : justClose;
  btnClose->OnClick = justClose;
}

void ConfirmDialog::dismiss() {
  if (const auto closing = m_closeFunc) closing();
  currentNotificationType = 0;
  MenuMgr::Instance().PopMenu();
}

void ConfirmDialog::setDefautLayout() {
  setDefaultButtonText();
  setLayout(600, 540);
  setTitleY(60);
  setContentRect(70, 140, 0, 40);
}

// The message keeps the template's place under the title, or rises under the closing cross when there is no title;
// the buttons, and the gem dialog's price, keep their distance from the foot. The dialog only gives up the room that
// the message leaves: a text too long for the template's room is cut there, so that the buttons stay on the screen.
void ConfirmDialog::fitToMessage() {
  if (laidOutByCaller || !m_msg2->txt.empty()) return;
  constexpr float kUntitledTop = 70, kBelowText = 36;
  messageRect = templateMessageRect;
  if (title->txt.empty()) messageRect.y = kUntitledTop;
  m_msg->rect = messageRect;
  const float lines = std::ceil(m_msg->GetTxtHeight());
  messageRect.height = std::min(lines, templateMessageRect.height);
  const float underMessage = rect.height - messageFloor();
  const float height = std::min(messageRect.y + lines + kBelowText + underMessage, templateHeight);
  if (std::abs(height - rect.height) >= 0.5F) applyLayout(0, height);
}

void ConfirmDialog::setShortLayout() {
  setLayout(600, 380);
  setTitleY(60);
  setContentRect(70, 140, 0, 100);
}

void ConfirmDialog::setTallLayout() {
  setLayout(600, 540);
  setTitleY(60);
  setContentRect(70, 140, 0, 260);
}

void ConfirmDialog::setLayout(float width, float height) {
  laidOutByCaller = true;
  applyLayout(width, height);
}

void ConfirmDialog::applyLayout(float width, float height) {
  resize(width, height);
  title->rect = withMargins(title->rect.x, title->rect.y, 0, title->rect.height);
  layout();
}

void ConfirmDialog::layout() { placeButtons(*btnConfirm, *btnCancel, 30); }

void ConfirmDialog::placeButtons(Button& left, Button& right, float bottomMargin) {
  const float gap = (rect.width - 2 * left.rect.width) / 3;
  const float y = rect.height - left.rect.height - bottomMargin;
  left.setXY(gap, y);
  right.setXY(2 * gap + left.rect.width, y);
  if (!btnCancel->visible) btnConfirm->rect.x = (rect.width - btnConfirm->rect.width) / 2;
}

void ConfirmDialog::calculateRectOfMenu() {
  fitToMessage();
  m_msg->rect = messageRect;
  const float room = messageFloor() - kGap - messageRect.y;
  const bool topAligned = engine::verticalShare(m_msg->mystyle.text.align) == 0;
  if (topAligned && room > messageRect.height) m_msg->rect.height = room;
}

float ConfirmDialog::messageFloor() const { return m_msg2->txt.empty() ? btnConfirm->rect.y : m_msg2->rect.y; }

void ConfirmDialog::setTitleY(float y) {
  laidOutByCaller = true;
  title->rect.y = y;
}

void ConfirmDialog::setContentRect(float x, float y, float width, float height) {
  laidOutByCaller = true;
  m_msg->rect = messageRect = withMargins(x, y, width, height);
}

void ConfirmDialog::setContent2Rect(float x, float y, float width, float height) {
  laidOutByCaller = true;
  m_msg2->rect = withMargins(x, y, width, height);
}

void ConfirmDialog::setContent2Txt(std::string text) { m_msg2->txt = std::move(text); }
void ConfirmDialog::setContentAlignment(engine::Align alignment) { m_msg->mystyle.text.align = alignment; }
void ConfirmDialog::SetTxtColor(Color color) { m_msg->mystyle.normal.textColor = color; }
void ConfirmDialog::SetTxt2Color(Color color) { m_msg2->mystyle.normal.textColor = color; }
void ConfirmDialog::SetTxtFontType(FontType font) { m_msg->font = font; }
void ConfirmDialog::setTxt2FontType(FontType font) { m_msg2->font = font; }

void ConfirmDialog::setDefaultButtonText() {
  setButtonText(Datas::getArString("Common.OK_Button"), Datas::getArString("Common.Cancel_Button"));
}

void ConfirmDialog::setButtonText(std::string confirmTxt, std::string cancelTxt) {
  btnConfirm->txt = std::move(confirmTxt);
  btnCancel->txt = std::move(cancelTxt);
}

void ConfirmDialog::confirmChangeToGreen() { btnConfirm->changeToGreen(); }

void ConfirmDialog::SetCloseAble(bool closable) { btnClose->SetVisible(closable); }

void ConfirmDialog::SetCancelAble(bool cancellable) {
  btnCancel->SetVisible(cancellable);
  layout();
}

VG_DESCRIBE(ConfirmGemDialog) { VG_FIELDS(gemIcon, gemNum); }

void ConfirmGemDialog::SetAction(std::string content, std::string heading, ClickAction ok, ClickAction cancel,
                                 bool isAutoClose, std::function<void()> closeFunc) {
  showsCoolDown = content == kLadderWarCool;
  Super::SetAction(std::move(content), std::move(heading), std::move(ok), std::move(cancel), isAutoClose,
                   std::move(closeFunc));
  Update();
}

void ConfirmGemDialog::Update() {
  if (!showsCoolDown) return;
  const std::int64_t left = std::max<std::int64_t>(LadderWar::instance().NextAttackTime() - GameMain::unixtime(), 0);
  m_msg->txt = Datas::getArString("Ladder.AttackCoolingTime", {Global::timeFormatShortStr(left, true)});
}

void ConfirmGemDialog::setButtonText(std::string cancelTxt, std::string confirmTxt) {
  Super::setButtonText(std::move(confirmTxt), std::move(cancelTxt));
}

void ConfirmGemDialog::SetGemNum(int gems) { gemNum->txt = Global::NumFormat(gems); }

// The price stands just above the buttons.
void ConfirmGemDialog::layout() {
  placeButtons(*btnCancel, *btnConfirm, 55);
  const float y = btnConfirm->rect.y - gemIcon->rect.height - 2 * kGap;
  gemIcon->setXY(rect.width / 2 - gemIcon->rect.width - kGap / 2, y);
  gemNum->setXY(rect.width / 2 + kGap / 2, y);
}

float ConfirmGemDialog::messageFloor() const { return std::min(Super::messageFloor(), gemIcon->rect.y); }

// Callers give the message a box that reaches down behind the price: it rises by what it lacks, as far as the title
// allows, so that a message of two lines ends a gap above the gems instead of on them.
void ConfirmGemDialog::calculateRectOfMenu() {
  Super::calculateRectOfMenu();
  const float floor = messageFloor() - kGap;
  if (m_msg->rect.y + m_msg->rect.height <= floor) return;
  const float ceiling = title->rect.y + (title->txt.empty() ? 0 : title->rect.height);
  m_msg->rect.y = std::max(floor - m_msg->rect.height, ceiling);
  m_msg->rect.height = std::max(floor - m_msg->rect.y, 0.0F);
}

}  // namespace vellgard
