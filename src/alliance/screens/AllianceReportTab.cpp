#include "alliance/screens/AllianceReportTab.h"

#include "alliance/screens/AllianceMenu.h"
#include "app/Datas.h"
#include "mail/Message.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/MenuSupport.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

std::string text(std::string_view key) { return Datas::getArString(key); }

}  // namespace

VG_DESCRIBE(AllianceReportItem) { VG_FIELDS(l_date, l_type, l_line); }

void AllianceReportItem::SetRowData(const Value& data) {
  const Hash header = Hash::fromValue(data);
  l_date->txt = header.child("date").toText();
  l_type->txt = header.child("subject").toText();
}

void AllianceReportItem::Draw() {
  const WidgetGroup group(*this);
  drawAll(l_line, l_date, l_type);
}

VG_DESCRIBE(AllianceReportCon) {
  VG_FIELDS(tl_date, tl_type, l_empty, tg_all, tg_in, tg_out, l_all, l_in, l_out, scroll_list, b4g);
}

void AllianceReportCon::Init() {
  Super::Init();
  b4g->Init();
  scroll_list->Init();
  tl_date->txt = text("Common.Date");
  tl_type->txt = text("Common.Type");
  l_empty->txt = text("Alliance.NoReports");
  l_all->txt = text("Common.All");
  l_in->txt = text("Alliance.ReportsIn");
  l_out->txt = text("Alliance.ReportsOut");
  for (auto [toggle, filter] : {std::pair{tg_all, 0}, {tg_in, 1}, {tg_out, 2}})
    toggle->valueChangedFunc = guard([this, filter = filter](bool) { choose(filter); });
  b4g->pageChangedHandler = guard([this](int page) { showPage(page); });
  choose(0);
}

void AllianceReportCon::choose(int filter) {
  filterType = filter;
  tg_all->SetSelected(filter == 0);
  tg_in->SetSelected(filter == 1);
  tg_out->SetSelected(filter == 2);
}

void AllianceReportCon::showPage(int page) {
  Message::getInstance().ShowAllianceMarchReportsList(
      page, "a", filterType, guard([this, page](const Hash& answer, const std::vector<Hash>& headers) {
        if (!answer.child("ok").toBool()) return;
        scroll_list->Clear();
        scroll_list->SetData(headers);
        scroll_list->ResetPos();
        l_empty->visible = headers.empty();
        b4g->setPages(page, std::max(answer.child("noOfPages").toInt(), 1));
      }));
}

void AllianceReportCon::Update() {
  if (visible) scroll_list->Update();
}

void AllianceReportCon::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawFields();
}

void AllianceReportCon::clearUIObject(bool keepElement) {
  scroll_list->Clear();
  Super::clearUIObject(keepElement);
}

VG_DESCRIBE(AllianceReportTab) { VG_FIELDS(tab_, wallCon, reportCon); }

void AllianceReportTab::Init() {
  Super::Init();
  wallCon->Init();
  reportCon->Init();
  tab_->toolbarStrings = {text("Alliance.ReportsWall"), text("Common.Reports")};
  tab_->Init();
  tab_->indexChangedFunc = guard([this](int index) { showView(index); });
  viewIndex_ = 1;
  tab_->SelectTab(1);
  wallCon->visible = false;
}

void AllianceReportTab::showWall() {
  tab_->SelectTab(0);
  showView(0);
}

void AllianceReportTab::showView(int index) {
  viewIndex_ = index;
  wallCon->visible = index == 0;
  reportCon->visible = index == 1;
  if (index == 0) {
    wallCon->showWall();
  } else {
    wallCon->ClearWall();
    reportCon->showPage(1);
  }
  updateTitle();
}

void AllianceReportTab::updateTitle() {
  if (menuHead) menuHead->setTitle(text("Alliance.ReportsWall"));
}

bool AllianceReportTab::OnBackButton() {
  wallCon->InputBoxKeyboard_OnOut();
  if (const auto menu = MenuMgr::Instance().getMenu("AllianceMenu").as<AllianceMenu>()) {
    menu->indexChangedFunc(0);
    return true;
  }
  return false;
}

void AllianceReportTab::Update() {
  Super::Update();
  tab_->Update();
  wallCon->Update();
  reportCon->Update();
}

void AllianceReportTab::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  tab_->Draw();
  wallCon->Draw();
  reportCon->Draw();
}

void AllianceReportTab::Clear() {
  wallCon->InputBoxKeyboard_OnOut();
  wallCon->ClearWall();
  reportCon->clearUIObject(true);
}

}  // namespace vellgard
