/*
 * Runs a three-tab mail list that is loaded from one place, Update. A tab switch, a page turn, a
 * deletion or new mail leads to resetPageInfor, which clears g_hasGetScrollData; the next Update
 * then calls fillView, which asks the Message model for a page and passes the number of headers to
 * showRows. Loading waits for UI_done, set shortly after the push ends. Each tab keeps its own
 * page number, and the rows are given positions in the model's header list. Reading and composing
 * pages lie on top as sub menus, and new mail that arrives under them waits in listBehind.
 */
#include "mail/screens/EmailMenu.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "engine/device/Device.h"
#include "mail/Message.h"
#include "mail/screens/ComposeObj.h"
#include "mail/screens/SubEmail.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/ToggleButton.h"

namespace vellgard {
namespace {

/// The gap between a list and the page control under it.
constexpr float kAbovePager = 6;

// Null until the first Init; Init and OnPush both set it. The rows find their screen through it,
// so they test it before use.
EmailMenu* shown = nullptr;

std::string T(std::string_view key) { return Datas::getArString(key); }

}  // namespace

// The screen.

VG_DESCRIBE(EmailMenu) {
  VG_FIELDS(btnHome, btnEdit, btnCompose, btnEmpty, btnDelete, btnMarkAsRead, userSettingBtn, btnSelectAll, bgMiddleTop,
            bgBottom, NoMailAlert, tipForMessages, tipForNewMessages, scrollInbox, scrollReport, scrollSent,
            btnPageTurn, composeObject, composeMenu, inboxMenu, reportMenu);
}

EmailMenu* EmailMenu::getInstance() { return shown; }

void EmailMenu::Init() {
  Super::Init(true);
  // The order must match INBOX_TYPE 0, REPORT_TYPE 1 and SENT_TYPE 2, as must the titles in
  // setTabTitles.
  tabArray = {scrollInbox, scrollReport, scrollSent};
  for (const auto& list : {scrollInbox, scrollReport, scrollSent}) list->Init();
  // The head's gems make room for the settings button.
  if (menuHead && menuHead->btn_getmore) menuHead->btn_getmore->SetVisible(false);
  if (menuHead && menuHead->l_gem) menuHead->l_gem->SetVisible(false);
  inboxMenu->Init(this);
  reportMenu->Init(this);
  composeMenu->Init(this);
  btnPageTurn->Init();
  composeObject->Init();
  userSettingBtn->OnClick = guard([this] { handleUserSetting(); });
  btnCompose->OnClick = guard([this] { handleCompose(); });
  btnEmpty->OnClick = guard([this] { handleEmpty(); });
  btnDelete->OnClick = guard([this] { handleDelete(); });
  btnMarkAsRead->OnClick = guard([this] { handleMarkAsRead(); });
  btnEdit->OnClick = guard([this] { hanldeEdit(); });
  btnPageTurn->setFunction(guard([this](int page, int total) { changePage(page, total); }));
  shown = this;
}

// Brings the screen back to its first state, since the same object may be pushed again after an
// earlier visit left flags, counts and pages behind.
void EmailMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  shown = this;
  UI_done = false;
  clickItemEnable = true;
  g_isInSubMenu = false;
  g_isEdit = false;
  listBehind = false;
  btnSelectAll->SetSelected(false);
  g_totalNumIndex = g_totalNumReport = g_totalNumSent = 0;
  // -1 stands for not counted yet; setTabTitles shows a number only above 0, so the titles start
  // bare.
  g_newNumInbox = g_newNumReport = -1;
  // True means that nothing is waiting to load. The first load is requested by PushDone, not here.
  g_hasGetScrollData = true;
  if (menuHead && menuHead->btn_back) menuHead->btn_back->SetDisabled(false);
  g_isCompose = false;
  seed = GameMain::getSeed();
  resetMessageCurPage();
  const Hash table = Hash::fromValue(param);
  // Opened straight into composing, the screen draws composeObject in place of the lists. This
  // differs from clickCompose, which slides composeMenu in over them and leaves g_isCompose false.
  if (table && table.child("subMenu").toText() == SUBMENU_COMPOSE) {
    g_isCompose = true;
    composeObject->setData(table);
  }
  titleTab->SelectTab(0);
  // Both are set along with the tab, so that Update does not take the opening tab for a switch
  // made by the user.
  selectedTab = g_oldSelectTab = 0;
  setTabTitles();
}

void EmailMenu::PushDone() {
  Super::PushDone();
  // Until this callback runs, UI_done holds back tab switches, list loading and the handling of
  // arriving mail. The request for the first load must come with it, as OnPush left none pending.
  callAfter("handlePushdone", 0.1, guard([this] {
              UI_done = true;
              resetPageInfor();
            }));
}

void EmailMenu::OnPop() {
  if (g_isCompose) composeObject->clearKeyboard();
  Super::OnPop();
}

void EmailMenu::OnPopOver() {
  ClearMenuStack();
  for (const auto& list : {scrollInbox, scrollReport, scrollSent}) list->ClearData();
  Super::OnPopOver();
}

bool EmailMenu::OnBackButton() { return Super::OnBackButton(); }

int EmailMenu::selectedTabIndex() const { return titleTab ? titleTab->selectedIndex() : 0; }
bool EmailMenu::isAllSelected() const { return btnSelectAll->selected(); }

// A tab that is neither Report nor Sent counts as the Inbox; boxOf and curPageOf fall back the
// same way, so the three stay in step.
Ref<ScrollList> EmailMenu::listOf(int tab) const {
  return tab == REPORT_TYPE ? scrollReport : tab == SENT_TYPE ? scrollSent : scrollInbox;
}

MessageCacheType EmailMenu::boxOf(int tab) const {
  return tab == REPORT_TYPE ? MessageCacheType::report
         : tab == SENT_TYPE ? MessageCacheType::outbox
                            : MessageCacheType::inbox;
}

// Returns a reference, so callers can turn the page of a tab by assigning to it.
int& EmailMenu::curPageOf(int tab) {
  return tab == REPORT_TYPE ? g_curReportPage : tab == SENT_TYPE ? g_curSentPage : g_curInboxPage;
}

// Positions with no item, or with an item of another type, are left out, so a place in the result
// need not equal the row's place in the list. Use row->index to identify a row.
std::vector<Ref<EmailItem>> EmailMenu::rowsOf(int tab) const {
  std::vector<Ref<EmailItem>> rows;
  const auto& list = listOf(tab);
  for (int i = 0; i < list->GetDataLength(); ++i)
    if (const auto item = list->GetItem(i))
      if (const auto row = item.as<EmailItem>()) rows.push_back(row);
  return rows;
}

void EmailMenu::Update() {
  Super::Update();
  if (g_isCompose) composeObject->Update();
  const int tab = selectedTabIndex();
  // Comparing with the last tab seen turns a lasting selection into a single reload request. The
  // block below serves that request in this same Update.
  if (tab != g_oldSelectTab && UI_done) {
    selectedTab = tab;
    g_oldSelectTab = tab;
    resetPageInfor();
  }
  if (!g_hasGetScrollData && UI_done) {
    // Assumed true until showRows knows the count, so that the empty notice does not show while
    // the page is being asked for.
    g_hasEmail = true;
    fillView();
    g_hasGetScrollData = true;
    g_oldSelectTab = tab;
  }
  // Under an open sub menu neither the list nor its rows are updated, so scrolling and the edit
  // slide stand still.
  if (!g_isInSubMenu) {
    listOf(tab)->Update();
    for (const auto& row : rowsOf(tab)) row->Update();
  }
  // The Sent tab counts on one line and has no Mark button, so its count stands in the middle of the bar and Delete
  // takes the place of Mark, at the bar's right end.
  constexpr float kMargin = 16;
  if (tab == SENT_TYPE) {
    tipForMessages->rect.y = 890;
    // The smaller value wins. On a screen 640 wide with a button 180 wide, 640 - 16 - 180 = 444 is
    // below 480, so the button moves left to 444 and keeps its margin.
    btnDelete->rect.x = std::min(480.0f, float(UIConstants::SCREEN_WIDTH) - kMargin - btnDelete->rect.width);
  } else {
    tipForMessages->rect.y = 870;
    tipForNewMessages->rect.y = 910;
    btnDelete->rect.x = 250;
  }
}

// Clears the list in front before asking the model, so rows of the former page or tab are gone
// whether or not an answer brings new ones.
void EmailMenu::fillView() {
  if (!UI_done) return;
  const int tab = selectedTabIndex();
  const auto& list = listOf(tab);
  list->ClearData();
  list->ResetPos();
  Message& mail = Message::getInstance();
  // Mail that another device deleted or emptied may leave fewer pages than the one shown: the last that remains
  // shows instead of an empty page past the end, which no page control would lead back from.
  int& page = curPageOf(tab);
  // With three pages left, page 5 becomes 3. With no pages at all the inner max raises the upper
  // bound to 1, since std::clamp needs its bounds in order. As page is a reference, the corrected
  // number is also the one requested below.
  page = std::clamp(page, 1, std::max(1, mail.CountPage(boxOf(tab))));
  Global::Log(tab == REPORT_TYPE ? "EmailMenu_report" : tab == SENT_TYPE ? "EmailMenu_outbox" : "EmailMenu_inox");
  // The tab is captured when the page is asked for, so the rows go into that tab's list.
  const auto show = [this, tab](int rows, int page) { showRows(tab, rows, page); };
  if (tab == REPORT_TYPE) {
    mail.ShowReportList(g_curReportPage, guard([show, this](const std::vector<Hash>& headers) {
                          show(static_cast<int>(headers.size()), g_curReportPage);
                        }),
                        [] {});
  } else {
    mail.ShowList(tab == SENT_TYPE ? "outbox" : "inbox", curPageOf(tab),
                  guard([show](const Hash& answer, const std::vector<Hash>& headers) {
                    // For the inbox and outbox the page number comes from the answer. An answer
                    // that is not ok adds no rows to the cleared list.
                    if (answer.child("ok").toBool())
                      show(static_cast<int>(headers.size()), answer.child("pageNo").toInt());
                  }),
                  true, [] {});
  }
  resetTipAndAlert();
}

// Gives the list plain positions, 0 to rows - 1, as its data; each EmailItem looks up its own
// header by that position. Ten headers give 0 to 9.
void EmailMenu::showRows(int tab, int rows, int page) {
  const auto& list = listOf(tab);
  indexes_.clear();
  for (int i = 0; i < rows; ++i) indexes_.push_back(i);
  const int pages = Message::getInstance().CountPage(boxOf(tab));
  g_hasPages = pages > 1;
  // The list reaches down to the bottom bar, and makes room above it for the page control when there are pages.
  list->rect.height = (g_hasPages ? btnPageTurn->rect.y - kAbovePager : bgBottom->rect.y) - list->rect.y;
  try {
    list->SetData(indexes_);
    list->AutoLayout();
    list->UpdateItems(true);
  } catch (const std::exception& failure) {
    LoomNet::reportErrorToServer("EmailMenu", {}, "Client Exception", failure.what(), false);
    doEmptybox();
    return;
  }
  g_hasEmail = rows > 0;
  // With one page or none the control keeps its old numbers, which do no harm because DrawItem
  // then leaves it out.
  if (g_hasPages) btnPageTurn->setData(page, pages);
  resetTipAndAlert();
}

void EmailMenu::setTabTitles() {
  // A count of 3 adds "(3)" to the title; 0 and -1 leave the title alone.
  const auto withCount = [](const char* key, int count) {
    return count > 0 ? T(key) + "(" + std::to_string(count) + ")" : T(key);
  };
  titleTab->toolbarStrings = {withCount("Common.Inbox", g_newNumInbox), withCount("Common.Report", g_newNumReport),
                              T("Common.Sent")};
}

// Refreshes the counts and the texts made from them without touching the rows, so it can run
// during editing or reading. handleEmpty later quotes the totals stored here.
void EmailMenu::resetTipAndAlert() {
  const MessageStatistics counts = Message::getInstance().MessageStatistics();
  g_totalNumSent = counts.AllOutBoxCount;
  g_totalNumIndex = counts.AllInboxCount;
  g_totalNumReport = counts.AllReportCount;
  g_newNumReport = counts.UnReadReportCount;
  g_newNumInbox = counts.UnReadInobxCount;
  const int tab = selectedTabIndex();
  const int total = tab == INBOX_TYPE ? g_totalNumIndex : tab == REPORT_TYPE ? g_totalNumReport : g_totalNumSent;
  tipForMessages->txt = std::to_string(total) + " " + T("Common.NoMessages");
  tipForNewMessages->txt =
      tab == SENT_TYPE ? ""
                       : std::to_string(tab == INBOX_TYPE ? g_newNumInbox : g_newNumReport) + " " + T("Common.New");
  setTabTitles();
}

// Only requests a reload; the work happens in the next Update once UI_done is set. Several calls
// before then cost one load. It also ends edit mode and clears the select-all box.
void EmailMenu::resetPageInfor() {
  g_isEdit = false;
  btnSelectAll->SetSelected(false);
  g_hasGetScrollData = false;
}

void EmailMenu::resetMessageCurPage() { g_curInboxPage = g_curReportPage = g_curSentPage = 1; }

// Must run while the list still holds the old rows, because it compares their number with
// deleteNum. Deleting all 4 rows of page 3 steps back to page 2; deleting 3 of them, or emptying
// page 1, keeps the page.
void EmailMenu::changePageWhenDelMessage(int deleteNum) {
  const int tab = selectedTabIndex();
  int& page = curPageOf(tab);
  if (listOf(tab)->GetDataLength() == deleteNum && page > 1) --page;
  resetPageInfor();
}

void EmailMenu::resetComponentsUnclicked() {
  for (const auto& row : rowsOf(selectedTabIndex())) row->setClicked(false);
}

void EmailMenu::changePage(int curPage, int /*total*/) {
  curPageOf(selectedTabIndex()) = curPage;
  resetPageInfor();
}

void EmailMenu::setEmailItemRead(int type, int index) {
  // Rows of a tab that is not in front need no change here, since switching to it loads them anew.
  if (type != selectedTabIndex()) return;
  for (const auto& row : rowsOf(type))
    if (row->index == index) row->setReaded();
}

void EmailMenu::handleGoto(EmailItem& row) {
  if (g_isEdit) return;
  row.setClicked(true);
  const Hash table{{"type", row.messageType}, {"index", row.index}, {"isSys", row.isSysBox}};
  // Lets one tap open one page: further taps are ignored until PopSubMenu has closed the last sub
  // menu.
  if (clickItemEnable) {
    clickItemEnable = false;
    if (row.messageType == REPORT_TYPE)
      PushSubMenu(reportMenu.get(), table);
    else
      PushSubMenu(inboxMenu.get(), table);
  }
  // Changes the look of the row only; the stored header is not touched here.
  row.setReaded();
}

void EmailMenu::PushSubMenu(SubMenu* menu, const Value& param) {
  g_isInSubMenu = true;
  if (menuHead && menuHead->btn_back) menuHead->btn_back->SetDisabled(true);
  Super::PushSubMenu(menu, param);
}

void EmailMenu::PopSubMenu() {
  Super::PopSubMenu();
  // Sub menus can lie on one another, so the list comes back to life only when none is left.
  if (!GetTopSubMenu()) {
    g_isInSubMenu = false;
    clickItemEnable = true;
    if (menuHead && menuHead->btn_back) menuHead->btn_back->SetDisabled(false);
    // Reads the flag and clears it in one step, so mail that arrived during reading causes a
    // single reload.
    if (std::exchange(listBehind, false)) resetPageInfor();
  }
}

void EmailMenu::mailArrived() {
  // Until the push is done the list is filled from the cache anyway.
  if (!UI_done) return;
  resetTipAndAlert();
  // A reload would end edit mode and reset the checked boxes, so it is put off until hanldeEdit or
  // PopSubMenu picks up the flag.
  if (g_isEdit || g_isInSubMenu)
    listBehind = true;
  else
    resetPageInfor();
}

void EmailMenu::clickCompose(const Hash& param) { PushSubMenu(composeMenu.get(), param); }

void EmailMenu::handleCompose() { clickCompose(Hash{{"name", ""}, {"subject", ""}, {"messageBody", ""}}); }

// Returns the ids of checked system mail first and of all other checked rows second. Only the
// Inbox is split; Report and Sent ids land in the second list. Checked Inbox rows 11 (system), 12
// and 13 give {"11"} and {"12", "13"}.
std::pair<MessageDAO::Ids, MessageDAO::Ids> EmailMenu::_CheckSelectedItem() const {
  MessageDAO::Ids system, others;
  const int tab = selectedTabIndex();
  for (const auto& row : rowsOf(tab))
    if (row->isChecked()) (tab == INBOX_TYPE && row->isSysBox ? system : others).push_back(std::to_string(row->g_id));
  return {system, others};
}

void EmailMenu::hanldeEdit() {
  g_isEdit = !g_isEdit;
  if (!g_isEdit && std::exchange(listBehind, false)) resetPageInfor();
}

void EmailMenu::handleDelete() {
  const int tab = selectedTabIndex();
  const auto [system, others] = _CheckSelectedItem();
  const int checked = static_cast<int>(system.size() + others.size());
  Message& mail = Message::getInstance();
  const auto refresh = guard([this] { resetPageInfor(); });
  if (tab == INBOX_TYPE) {
    if (checked == 0) return;
    // Comes before the delete calls, while the list still shows the rows being deleted. Both kinds
    // of mail count, as they share the page.
    changePageWhenDelMessage(checked);
    mail.DeleteSysMessages(system, {});
    mail.DeleteInboxMessages(others, refresh);
  } else {
    changePageWhenDelMessage(checked);
    tab == SENT_TYPE ? mail.DeleteOutboxMessages(others, refresh) : mail.DeleteReportMessages(others, refresh);
  }
}

void EmailMenu::handleMarkAsRead() {
  const int tab = selectedTabIndex();
  const auto [system, others] = _CheckSelectedItem();
  const auto done = guard([this] {
    resetPageInfor();
    resetTipAndAlert();
  });
  Message& mail = Message::getInstance();
  // The Sent tab matches neither branch, so nothing is marked there.
  if (tab == INBOX_TYPE && !(system.empty() && others.empty())) {
    mail.SetSysboxsRead(system, {});
    mail.SetInboxsRead(others, done);
  } else if (tab == REPORT_TYPE && !others.empty()) {
    std::vector<int> ids;
    // The ids were made with std::to_string from an int, so std::stoi can read each one back.
    for (const std::string& id : others) ids.push_back(std::stoi(id));
    mail.SetReportsRead(ids, done);
  }
}

void EmailMenu::handleEmpty() {
  const int tab = selectedTabIndex();
  const int total = tab == INBOX_TYPE ? g_totalNumIndex : tab == REPORT_TYPE ? g_totalNumReport : g_totalNumSent;
  std::string text = T("Common.EmptyConfirm");
  // Replaces the first "%1$s", four characters long, with the total; a text without it is shown as
  // it is.
  if (const auto at = text.find("%1$s"); at != std::string::npos) text.replace(at, 4, std::to_string(total));
  MenuMgr::Instance().getConfirmDialog()->setShortLayout();
  MenuMgr::Instance().PushConfirmDialog(text, "", guard([this] { doEmptybox(); }), nullptr, true);
}

void EmailMenu::doEmptybox() {
  // Emptying one box sends all three tabs back to page 1 before the reload is requested.
  const auto done = guard([this] {
    resetMessageCurPage();
    resetPageInfor();
  });
  Message& mail = Message::getInstance();
  switch (selectedTabIndex()) {
    case REPORT_TYPE:
      return mail.EmptyReportMessages(done);
    case SENT_TYPE:
      return mail.EmptyOutboxMessages(done);
    default:
      return mail.EmptyInboxMessages(done);
  }
}

void EmailMenu::handleUserSetting() { MenuMgr::Instance().PushMenuForTap("UserSettingMenu", Hash{{"barIndex", 0}}); }

// A letter, a report or a letter being written is left by its own Back: while it stands open the head shows no back
// arrow, and only while it slides in or out does the resting arrow show.
void EmailMenu::DrawBackground() {
  Super::DrawBackground();
  if (menuHead && menuHead->btn_back) menuHead->btn_back->SetVisible(!g_isInSubMenu || curState != Slide::None);
}

void EmailMenu::DrawTitle() {
  if (g_isCompose) return;
  // At rest the sub menu has the place to itself; during a slide both are drawn, so the list's
  // title must still be there.
  if (g_isInSubMenu && curState == Slide::None) return;
  bgMiddleTop->Draw();
  bgBottom->Draw();
  Super::DrawTitle();
}

void EmailMenu::DrawItem() {
  if (g_isCompose) {
    composeObject->Draw();
    btnHome->Draw();
    return;
  }
  if (g_hasEmail)
    Super::DrawItem();
  else
    NoMailAlert->Draw();
  // g_hasPages alone is not enough, for it keeps its value from the last showRows.
  if (g_hasPages && g_hasEmail) btnPageTurn->Draw();
  btnEdit->txt = T(g_isEdit ? "Common.Cancel_Button" : "Common.Edit");
  btnEdit->Draw();
  userSettingBtn->Draw();
  const int tab = selectedTabIndex();
  if (!g_isEdit) {
    btnCompose->Draw();
    tipForMessages->Draw();
    tipForNewMessages->Draw();
    btnEmpty->Draw();
  } else {
    btnDelete->Draw();
    if (tab != SENT_TYPE) btnMarkAsRead->Draw();
    btnSelectAll->Draw();
  }
}

}  // namespace vellgard
