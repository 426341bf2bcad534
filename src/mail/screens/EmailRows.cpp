// The rows of the mail screen and its page control.
#include "mail/screens/EmailMenu.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "engine/device/Device.h"
#include "engine/text/Markup.h"
#include "mail/Message.h"
#include "mail/screens/ComposeObj.h"
#include "mail/screens/SubEmail.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/ToggleButton.h"

namespace vellgard {
namespace {

std::string T(std::string_view key) { return Datas::getArString(key); }

Style styleOf(const char* name) { return themeStyle(name); }

}  // namespace

// The page control.

VG_DESCRIBE(ChangePageObj) { VG_FIELDS(btnNext, btnPre, btnLast, btnFirst, labelOF, pageBg); }

void ChangePageObj::Init() {
  Super::Init();
  g_curPage = g_totalPage = 1;
  btnFirst->OnClick = [this] { handleBtnFirst(); };
  btnPre->OnClick = [this] { handleBtnPre(); };
  btnNext->OnClick = [this] { handleBtnNext(); };
  btnLast->OnClick = [this] { handleBtnLast(); };
}

// Only stores the numbers; Draw turns them into the label and the disabled buttons.
void ChangePageObj::setData(int curPage, int totalPage) {
  g_curPage = curPage;
  g_totalPage = totalPage;
}

// Does not change g_curPage itself. The screen's changePage notes the wish, the page is loaded,
// and showRows reports the page shown through setData.
void ChangePageObj::go(int page) {
  if (g_setListFunc) g_setListFunc(page, g_totalPage);
}

// The four handlers check the range themselves and ask for nothing at an end. From page 3 of 5
// they ask for 1, 2, 4 and 5.
void ChangePageObj::handleBtnFirst() {
  if (g_curPage != 1) go(1);
}
void ChangePageObj::handleBtnPre() {
  if (g_curPage > 1) go(g_curPage - 1);
}
void ChangePageObj::handleBtnNext() {
  if (g_curPage < g_totalPage) go(g_curPage + 1);
}
void ChangePageObj::handleBtnLast() {
  if (g_curPage != g_totalPage) go(g_totalPage);
}

void ChangePageObj::Draw() {
  if (!visible) return;
  btnNext->SetDisabled(g_curPage >= g_totalPage);
  btnLast->SetDisabled(g_curPage >= g_totalPage);
  btnPre->SetDisabled(g_curPage <= 1);
  btnFirst->SetDisabled(g_curPage <= 1);
  // The pattern comes from the string table, so fmt checks it only at run time. It may use two
  // arguments, the current page and then the total; a pattern that fmt cannot parse throws.
  labelOF->txt = fmt::format(fmt::runtime(T("Common.PagesOf")), g_curPage, g_totalPage);
  GuiGroup group(rect);
  DrawDecor();
  DrawFields();
}

// A row.

VG_DESCRIBE(EmailItem) {
  VG_FIELDS(userName, date, subject, reportSub, reportMes, iconGoto, divideline, envelopeIcon, bgClick, bgUnread,
            btnNewMultiSelect, clickBtn, textOpenEnvelope, textCloseEnvelope);
}

void EmailItem::Init() {
  Super::Init();
  clickBtn->OnClick = [this] { handleGoto(); };
}

void EmailItem::SetRowData(const Value& data) {
  // The row takes its type from the tab in front, so a list must be filled while its own tab is
  // selected.
  if (const EmailMenu* menu = EmailMenu::getInstance()) resetData(menu->selectedTabIndex(), data.as<int>());
}

// The labels that move aside for the check box. The choice depends on messageType, so a slide must
// be undone before that field changes.
std::vector<Ref<Label>> EmailItem::sliding() const {
  if (messageType == EmailMenu::REPORT_TYPE) return {reportSub, envelopeIcon};
  return {userName, subject, envelopeIcon};
}

// A report's subject runs to the row's end, or to the arrow where one shows; as the row slides right in edit mode
// its end stays put and the subject narrows, so it never spills past the row.
void EmailItem::fitReportSubject() {
  constexpr float kRowTextEnd = 584, kArrowGap = 6;
  const float end = iconGoto->visible ? iconGoto->rect.x - kArrowGap : kRowTextEnd;
  // A subject at x 100 with no arrow is 584 - 100 = 484 wide; after sliding 50 to the right it is
  // 434. The max keeps the width from going below zero.
  reportSub->rect.width = std::max(0.0f, end - reportSub->rect.x);
}

void EmailItem::resetData(int type, int row) {
  const EmailMenu* menu = EmailMenu::getInstance();
  // A row may be given new data in mid-slide. After 10 steps the labels stand 50 to the right, so
  // they go back by 10 * 5 while messageType and count still describe the old row.
  for (const auto& label : sliding()) label->rect.x -= static_cast<float>(count * moveSpeed);
  setClicked(false);
  messageType = type;
  index = row;
  count = 0;
  g_isAllSelect = menu && menu->isAllSelected();
  btnNewMultiSelect->SetSelected(g_isAllSelect);
  // The cast relies on MessageCacheType numbering its boxes as the tab constants do.
  const Hash header = Message::getInstance().getMessageHeader(static_cast<MessageCacheType>(type), row);
  // With no header the texts stay as they were; the slide, the check box and the index have
  // already been reset.
  if (!header) return;
  const bool isReport = type == EmailMenu::REPORT_TYPE;
  reportSub->SetVisible(isReport);
  reportMes->SetVisible(isReport);
  userName->SetVisible(!isReport);
  subject->SetVisible(!isReport);
  date->SetVisible(!isReport);
  // Set before showRead, which decides by it whether the subject may carry markup.
  isSysBox = type == EmailMenu::INBOX_TYPE && header.child("isSys").toInt() == 1;
  const bool isInvitation = type == EmailMenu::INBOX_TYPE && header.child("messageType").toInt() == 1;
  textOpenEnvelope = Picture::load(isInvitation ? "Textures/UI/decoration/Invitations_small2" : "mail_envelope_open");
  textCloseEnvelope =
      Picture::load(isInvitation ? "Textures/UI/decoration/Invitations_small1" : "mail_envelope_closed");
  // Reports are known by their "rid", letters by their "messageId"; g_id is what deleting and
  // marking send to the model.
  if (isReport) {
    reportSub->txt = header.child("subject").toText();
    reportMes->txt = header.child("date").toText();
    g_id = header.child("rid").toInt();
  } else {
    userName->txt = engine::Markup::escape(header.child("displayName").toText());
    subject->txt = header.child("subject").toText();
    date->txt = Global::DateTime(header.child("unixTime").toLong());
    g_id = header.child("messageId").toInt();
  }
  // Needs both envelope pictures and isSysBox, so it follows their assignment.
  showRead(header.child("messageRead").toInt() == 1);
  // The arrow's visibility must be settled before fitReportSubject, which takes the end of the
  // text from it.
  iconGoto->SetVisible(engine::device::platform() == engine::device::Platform::IOS);
  fitReportSubject();
}

void EmailItem::showRead(bool read) {
  isRead = read;
  const bool isReport = messageType == EmailMenu::REPORT_TYPE;
  if (isReport) {
    // Assigning mystyle replaces the whole style, text flags included, so the flags are set again
    // after each assignment.
    reportSub->mystyle = styleOf(read ? "mailReportSubject" : "mailReportSubjectBold");
    // A report's subject is made of plain texts and the names of rulers and cities, which show as written.
    reportSub->mystyle.text.markup = false;
    // It is the game's sentence, and reads in the game's direction whatever the script of the names set into it.
    reportSub->mystyle.text.leftToRight = true;
    reportMes->mystyle = styleOf(read ? "caption" : "mailReportBold");
  } else {
    for (const auto& label : {userName, date}) label->mystyle = styleOf(read ? "mailRow" : "mailRowBold");
  }
  subject->mystyle = styleOf(read ? "mailRowSmall" : "mailRowSmallBold");
  // A ruler's subject shows any tags in it as typed; the realm's own mails may colour theirs.
  subject->mystyle.text.markup = isSysBox;
  envelopeIcon->image = read ? textOpenEnvelope : textCloseEnvelope;
}

void EmailItem::setReaded() {
  if (!isRead) showRead(true);
}

void EmailItem::setClicked(bool clicked) { g_isClicked = clicked; }

bool EmailItem::isChecked() const { return btnNewMultiSelect->selected(); }
void EmailItem::setChecked(bool checked) { btnNewMultiSelect->SetSelected(checked); }

void EmailItem::handleGoto() {
  if (EmailMenu* menu = EmailMenu::getInstance()) menu->handleGoto(*this);
}

void EmailItem::Update() {
  const EmailMenu* menu = EmailMenu::getInstance();
  const bool editing = menu && menu->isEditing();
  // count is how far the row has slid: ten updates of 5 bring the labels 50 to the right, and
  // leaving edit mode takes the same steps back. Turning round halfway works because every step
  // changes count and position together.
  if (editing && count < maxtimes) {
    ++count;
    for (const auto& label : sliding()) label->rect.x += moveSpeed;
  } else if (!editing && count >= 1) {
    --count;
    for (const auto& label : sliding()) label->rect.x -= moveSpeed;
  }
  // Runs after the labels have moved, since the width follows from the subject's new x.
  fitReportSubject();
  // Acts only when the select-all box changes, so a row checked or unchecked by hand keeps its
  // state until then.
  if (menu && menu->isAllSelected() != g_isAllSelect) {
    g_isAllSelect = menu->isAllSelected();
    setChecked(g_isAllSelect);
  }
}

void EmailItem::Draw() {
  if (!visible) return;
  const EmailMenu* menu = EmailMenu::getInstance();
  const bool editing = menu && menu->isEditing();
  GuiGroup group(rect);
  DrawDecor();
  if (!isRead) bgUnread->Draw();
  if (g_isClicked) bgClick->Draw();
  // Left out in edit mode, where handleGoto on the screen also refuses to open a letter.
  if (!editing) clickBtn->Draw();
  envelopeIcon->Draw();
  for (const auto& label : {userName, date, subject, reportSub, reportMes}) label->Draw();
  // The check box shows only once the slide is complete; on leaving edit mode it goes at the first
  // step back, when count drops to 9.
  if (count == maxtimes) btnNewMultiSelect->Draw();
  divideline->Draw();
  iconGoto->Draw();
}

}  // namespace vellgard
