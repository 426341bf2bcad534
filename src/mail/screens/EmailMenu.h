// The mail screen: the Inbox, Report and Sent lists of the cache, ten rows a page, with reading and composing pages
// that slide in over them. Pushed as "EmailMenu"; {"subMenu": "compose", "name": ...} opens straight into composing.
#pragma once

#include <string>
#include <vector>

#include "core/HashObject.h"
#include "mail/MessageDAO.h"
#include "ui/menus/ComposedMenu.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class Button;
class ToggleButton;
class ScrollList;
class ComposeObj;
class SubEmailCompose;
class SubEmailInbox;
class SubEmailReport;

/// The page control under a list.
class ChangePageObj : public UIObject {
  VG_CLASS(ChangePageObj, UIObject)
  using PageFunc = std::function<void(int page, int total)>;
  void Init() override;
  void Draw() override;
  void setFunction(PageFunc callback) { g_setListFunc = std::move(callback); }
  void setData(int curPage, int totalPage);
  void handleBtnFirst();
  void handleBtnPre();
  void handleBtnNext();
  void handleBtnLast();

  Ref<Button> btnNext, btnPre, btnLast, btnFirst;
  Ref<Label> labelOF, pageBg;
  int g_curPage = 1, g_totalPage = 1;

 private:
  void go(int page);
  PageFunc g_setListFunc;
};

/// One row of a page: its data is the header's index in the model's list.
class EmailItem : public ListItem {
  VG_CLASS(EmailItem, ListItem)
  void Init() override;
  void SetRowData(const Value& data) override;
  void Update() override;
  void Draw() override;
  void resetData(int type, int index);
  void setReaded();
  void setClicked(bool clicked);
  void handleGoto();
  bool isChecked() const;
  void setChecked(bool checked);

  Ref<Label> userName, date, subject, reportSub, reportMes, iconGoto, divideline, envelopeIcon, bgClick, bgUnread;
  Ref<ToggleButton> btnNewMultiSelect;
  Ref<Button> clickBtn;
  Picture textOpenEnvelope, textCloseEnvelope;

  bool isSysBox = false;
  int count = 0;
  static constexpr int maxtimes = 10, moveSpeed = 5;
  int messageType = 0;
  int index = 0;
  bool isRead = false;
  int g_id = 0;
  bool g_isAllSelect = false;
  bool g_isClicked = false;

 private:
  void showRead(bool read);
  std::vector<Ref<Label>> sliding() const;
  void fitReportSubject();
};

class EmailMenu : public ComposedMenu {
  VG_CLASS(EmailMenu, ComposedMenu)
 public:
  static constexpr int INBOX_TYPE = 0, REPORT_TYPE = 1, SENT_TYPE = 2;
  static constexpr char SUBMENU_COMPOSE[] = "compose";

  /// The open mail screen, or nothing.
  static EmailMenu* getInstance();

  void Init() override;
  void Update() override;
  void OnPush(const Value& param) override;
  void PushDone() override;
  void OnPop() override;
  void OnPopOver() override;
  bool OnBackButton() override;
  void PushSubMenu(SubMenu* menu, const Value& param = {}) override;
  void PopSubMenu() override;

  /// New mail or reports have been stored while the screen is open: the counts follow at once, and the list in front
  /// as soon as no rows are being checked and no letter is being read.
  void mailArrived();
  void clickCompose(const Hash& param);
  void handleCompose();
  bool isInSubMenu() const { return g_isInSubMenu; }
  void setEmailItemRead(int type, int index);
  void resetTipAndAlert();
  void resetPageInfor();
  void resetMessageCurPage();
  void changePageWhenDelMessage(int deleteNum);
  void resetComponentsUnclicked();
  void changePage(int curPage, int total);
  void handleGoto(EmailItem& row);
  bool isEditing() const { return g_isEdit; }
  bool isAllSelected() const;
  int selectedTabIndex() const;

  Ref<Button> btnHome, btnEdit, btnCompose, btnEmpty, btnDelete, btnMarkAsRead, userSettingBtn;
  Ref<ToggleButton> btnSelectAll;
  Ref<Label> bgMiddleTop, bgBottom, NoMailAlert, tipForMessages, tipForNewMessages;
  Ref<ScrollList> scrollInbox, scrollReport, scrollSent;
  Ref<ChangePageObj> btnPageTurn;
  Ref<ComposeObj> composeObject;
  Ref<SubEmailCompose> composeMenu;
  Ref<SubEmailInbox> inboxMenu;
  Ref<SubEmailReport> reportMenu;

 protected:
  void DrawBackground() override;
  void DrawTitle() override;
  void DrawItem() override;

 private:
  Ref<ScrollList> listOf(int tab) const;
  MessageCacheType boxOf(int tab) const;
  int& curPageOf(int tab);
  void fillView();
  void showRows(int tab, int rows, int page);
  std::pair<MessageDAO::Ids, MessageDAO::Ids> _CheckSelectedItem() const;
  std::vector<Ref<EmailItem>> rowsOf(int tab) const;
  void hanldeEdit();
  void handleDelete();
  void handleMarkAsRead();
  void handleEmpty();
  void doEmptybox();
  void handleUserSetting();
  void setTabTitles();

  bool g_isEdit = false;
  /// What came meanwhile waits for the checking or the reading to end.
  bool listBehind = false;
  bool g_hasGetScrollData = true;
  bool g_isCompose = false;
  int g_oldSelectTab = 0;
  Hash seed;
  bool g_isInSubMenu = false;
  bool UI_done = false;
  bool clickItemEnable = true;
  int g_curReportPage = 1, g_curInboxPage = 1, g_curSentPage = 1;
  int g_totalNumIndex = 0, g_totalNumReport = 0, g_totalNumSent = 0;
  int g_newNumInbox = -1, g_newNumReport = -1;
  bool g_hasPages = false;
  bool g_hasEmail = true;
  std::vector<int> indexes_;
};

}  // namespace vellgard
