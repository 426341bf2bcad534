#include "alliance/screens/AllianceReportTab.h"

#include "alliance/screens/AllianceMenu.h"
#include "app/Datas.h"
#include "chat/AndroidChat.h"
#include "mail/Message.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/MenuSupport.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

std::string text(std::string_view key) { return Datas::getArString(key); }

}  // namespace

VG_DESCRIBE(AllianceReportTab) { VG_FIELDS(tab_, wallCon, reportCon, detailCon); }

void AllianceReportTab::Init() {
  Super::Init();
  AllianceReportCon& list = *reportCon;
  list.scroll_list->itemDelegate = this;
  list.scroll_list->Init();
  list.tl_date->txt = text("Common.Date");
  list.tl_type->txt = text("Common.Type");
  list.tl_view->txt = text("Common.View");
  list.l_empty->txt = text("MessagesModal.No_Reports");
  detailCon->Init();
  detailCon->btn_back->OnClick = guard([this] { nc.pop(); });
  list.b4g->Init();

  btn_group = RadioGroup();
  // Each toggle's touch area reaches the next one, so that its caption can be tapped too; the picture keeps its size.
  const struct {
    Ref<ToggleButton> toggle;
    const char* caption;
    float reach;
  } toggles[] = {{list.tb_all, "Alliance.Report_All", list.tb_in->rect.x},
                 {list.tb_in, "Alliance.Report_In", list.tb_out->rect.x},
                 {list.tb_out, "Alliance.Report_Out", list.rect.width - 20}};
  for (const auto& [toggle, caption, reach] : toggles) {
    toggle->SetSelected(false);
    // Init runs again on every opening: the picture's own width is the widened rect less its overflow.
    const float own = toggle->rect.width + std::min(0.f, toggle->mystyle.overflow.right);
    const float wide = std::max(own, reach - toggle->rect.x);
    toggle->mystyle.overflow.right = own - wide;
    toggle->rect.width = wide;
    toggle->SetHasDesc(true);
    toggle->SetDesc(text(caption));
    btn_group.addButton(toggle);
  }
  btn_group.buttonChangedFunc = guard([this](ToggleButton&) { alrt_gotoPage(1); });

  tab_->toolbarStrings = {text("Alliance.ReportsWall"), text("Common.Reports")};
  tab_->Init();
  tab_->visible = true;
  tab_->indexChangedFunc = guard([this](int index) { idxChgFunc(index); });
  wallCon->Init();
  viewIndex_ = 1;
  curPage = go2Page = 1;
}

int AllianceReportTab::filterType() const {
  const Ref<ToggleButton> chosen = btn_group.getSelectedButton();
  if (chosen == reportCon->tb_out) return AllianceReportCon::Out;
  if (chosen == reportCon->tb_in) return AllianceReportCon::In;
  return AllianceReportCon::All;
}

void AllianceReportTab::showWall() {
  if (menuHead) menuHead->SetLeftHandler(guard([this] { menuLeftHandler(); }));
  leftFlag = true;
  viewIndex_ = 0;
  const bool wasReports = tab_->selectedIndex() == 1;
  // The line starts empty, as the chat's does when it opens: on a phone both are written in its one bar, which may
  // still hold a line, or a whisper's name, begun in the chat.
  wallCon->clearInput();
  tab_->SelectTab(0);
  curPage = 1;
  if (wasReports) {
    idxChgFunc(0);
  } else {
    // Opened from the alliance page: the wall asks for its entries.
    wallCon->PreUIShow();
    nc.switchRootUI(wallCon.get());
  }
  updateTitle();
}

void AllianceReportTab::idxChgFunc(int index) {
  viewIndex_ = index;
  if (index == 1) {
    wallCon->AfterUIClose();
    showReport();
    if (androidChat) androidChat->CloseChatBar();
  } else {
    wallCon->PreUIShow();
    nc.pop2Root();
    nc.switchRootUI(wallCon.get());
    // The phone's bar is the wall's line.
    if (androidChat) androidChat->ShowChatBar(MenuMgr::Instance().Top().get());
  }
  updateTitle();
}

void AllianceReportTab::showReport() {
  curPage = 1;
  btn_group.setSelectedButton(reportCon->tb_all, false);
  reportCon->b4g->pageChangedHandler = guard([this](int page) { alrt_gotoPage(page); });
  alrt_gotoPage(1);
}

void AllianceReportTab::alrt_gotoPage(int page) {
  const int filter = filterType();
  go2Page = page;
  Message::getInstance().ShowAllianceMarchReportsList(
      page, "a", filter,
      guard([this](const Hash& answer, const std::vector<Hash>& headers) { list_loaded2(answer, headers); }));
}

void AllianceReportTab::list_loaded2(const Hash& answer, const std::vector<Hash>& headers) {
  if (viewIndex_ != 1) return;
  curPage = go2Page;
  const int total = answer.has("totalPages") ? answer.child("totalPages").toInt() : 0;
  reportCon->list_loaded(curPage, total, total != 0 ? headers : std::vector<Hash>{});
  nc.pop2Root();
  nc.switchRootUI(reportCon.get());
}

void AllianceReportTab::HandleItemAction(const std::string& action, const Value& data) {
  if (action != "alliance_report_next") return;
  const Hash header = Hash::fromValue(data);
  if (!header) return;
  detailCon->ShowContent(false);
  nc.push(detailCon.get());
  conData = header;
  detailCon->showReportDetail(conData);
}

void AllianceReportTab::pushedFunc(NavigatorController& stack) {
  // The report is filled again once the page has slid in, as the slide lays the page out anew.
  if (stack.topUI().get() == detailCon.get() && conData) detailCon->showReportDetail(conData);
  updateTitle();
}

void AllianceReportTab::menuLeftHandler() {
  viewIndex_ = 1;
  leftFlag = false;
  if (menuHead) menuHead->SetLeftHandler(nullptr);
  wallCon->InputBoxKeyboard_OnOut();
  if (const auto menu = MenuMgr::Instance().getMenu("AllianceMenu").as<AllianceMenu>()) menu->indexChangedFunc(0);
}

void AllianceReportTab::SetAndroidChat(AndroidChat* chat) {
  androidChat = chat;
  wallCon->SetAndroidChat(chat);
}

bool AllianceReportTab::OnBackButton() {
  if (!leftFlag) return false;
  menuLeftHandler();
  return true;
}

// The sub-tabs name the wall and the reports; the head names the alliance, as over the pages that lead here.
void AllianceReportTab::updateTitle() {
  if (menuHead) menuHead->setTitle(text("Common.Alliance"));
}

void AllianceReportTab::Update() {
  tab_->Update();
  Super::Update();
  const UIObject* top = nc.topUI().get();
  if (top == reportCon.get()) reportCon->Update();
  if (top == wallCon.get()) wallCon->Update();
  if (top == detailCon.get()) detailCon->Update();
}

void AllianceReportTab::FixedUpdate() { nc.u_FixedUpdate(); }

void AllianceReportTab::Draw() {
  if (!visible) return;
  {
    const WidgetGroup group(*this);
    tab_->Draw();
  }
  Super::Draw();
}

void AllianceReportTab::Clear() {
  wallCon->AfterUIClose();
  reportCon->clearUIObject(true);
  detailCon->ShowContent(false);
  conData = Hash();
  if (nc.GetStackSize() > 1) nc.pop2Root();
}

}  // namespace vellgard
