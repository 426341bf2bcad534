// The pieces of the alliance's report pages: a report's row, the list with its filter, and the opened report.
#include "alliance/screens/AllianceReportTab.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/Util.h"
#include "engine/render/Picture.h"
#include "engine/text/Markup.h"
#include "mail/screens/ReportObj.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/ScrollView.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

std::string text(std::string_view key) { return Datas::getArString(key); }

}  // namespace

// A row.

VG_DESCRIBE(AllianceReportItem) {
  VG_FIELDS(l_line, l_date, l_typeIcon, l_from, l_atk, l_to, l_def, l_result, btn_next, area_Btn);
}

void AllianceReportItem::Init() {
  Super::Init();
  // Both buttons share one handler, so a tap anywhere on the row does the same as its arrow. The
  // whole header goes along as the payload, since the tab opens the report from it without looking
  // it up again. A row without a header, or without a delegate, ignores the tap.
  const auto open = guard([this] {
    if (handlerDelegate && mdata) handlerDelegate->HandleItemAction("alliance_report_next", mdata.toValue());
  });
  btn_next->OnClick = open;
  area_Btn->OnClick = open;
  l_from->txt = withColon(text("Common.From"));
  l_to->txt = withColon(text("Common.To"));
}

void AllianceReportItem::SetRowData(const Value& data) {
  Init();
  mdata = Hash::fromValue(data);
  // The date may arrive broken over several lines; each break becomes a space because the row has
  // a single line for it.
  std::string date = mdata.child("date24").toText();
  std::ranges::replace(date, '\n', ' ');
  l_date->txt = date;
  // Names are escaped so that markup characters in them are shown as typed and do not restyle the
  // label.
  l_atk->txt = engine::Markup::escape(mdata.child("atknm").toText());
  l_def->txt = engine::Markup::escape(mdata.child("defnm").toText());
  // The alliance's own side reads in cream, the other side in red.
  const auto cream = Global::RGB(240, 224, 199), red = Global::RGB(235, 18, 27);
  // Side 1 means that the alliance attacked: the attacker's name is then cream and the defender's
  // red. For another value the two colours swap.
  const bool attacked = mdata.child("side").toInt() == 1;
  l_atk->SetTextColor(attacked ? cream : red);
  l_def->SetTextColor(attacked ? red : cream);
  l_typeIcon->SetBackground(Picture::find(mdata.child("marchtype").toInt() == 3 ? "icon_reports_scout" : "swords"));
  // A header without "isWin" gets the same picture as a lost fight.
  const bool won = mdata.has("isWin") && mdata.child("isWin").toBool();
  l_result->SetBackground(Picture::find(won ? "icon_reports_win" : "icon_reports_lose"));
}

void AllianceReportItem::Draw() {
  const WidgetGroup group(*this);
  // The row-wide button is drawn first, so that the texts, icons and arrow lie on top of it.
  drawAll(area_Btn, l_line, btn_next, l_date, l_typeIcon, l_from, l_atk, l_to, l_def, l_result);
}

// The list.

VG_DESCRIBE(AllianceReportCon) {
  VG_FIELDS(tl_date, tl_type, tl_view, l_time, l_empty, tb_all, tb_in, tb_out, scroll_list, b4g);
}

void AllianceReportCon::list_loaded(int current, int total, const std::vector<Hash>& rows) {
  // The pager is given at least page 1 of 1, even when the total is 0 and it is about to be
  // hidden.
  b4g->setPages(std::max(current, 1), std::max(total, 1));
  scroll_list->ShowAnew(rows);
  const bool empty = total == 0;
  // The list with its pager and the empty note exclude each other; the page total decides, not the
  // number of rows.
  scroll_list->visible = b4g->visible = !empty;
  l_empty->visible = empty;
}

void AllianceReportCon::Update() {
  if (!visible) return;
  l_time->txt = Util::FormatUnixTimeHMM(GameMain::unixtime());
  if (scroll_list->visible) scroll_list->Update();
  b4g->Update();
}

void AllianceReportCon::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawFields();
}

void AllianceReportCon::clearUIObject(bool keepElement) {
  scroll_list->Clear();
  scroll_list->ClearData();
  Super::clearUIObject(keepElement);
}

// The opened report.

VG_DESCRIBE(AllianceReportDetailCon) {
  VG_FIELDS(btn_back, l_title, clone_reportObj, txtColor_r, txtColor_g, txtColor_b, txtColor_a);
}

void AllianceReportDetailCon::Init() {
  Super::Init();
  l_title->txt = text("Common.Report");
  // The template's own widget shows the report; it is made again when the page is cleared.
  if (!rpt_content) rpt_content = clone_reportObj;
  rpt_content->Init();
  rpt_content->setObjColor(txtColor_r, txtColor_g, txtColor_b, txtColor_a);
  if (rpt_content->scrollDisplay) rpt_content->scrollDisplay->rect.height = 610;
  rpt_content->DetailFrame->SetVisible(true);
  // The report stays hidden until showReportDetail has filled it, so neither Update nor Draw
  // touches a report without data.
  rpt_content->visible = false;
}

void AllianceReportDetailCon::showReportDetail(const Hash& header) {
  if (!rpt_content) return;
  // The data is set before the report becomes visible. The tab calls this twice for one opening,
  // on the tap and again after the slide, so it has to bear being repeated with the same header.
  rpt_content->setData(header);
  ShowContent(true);
}

void AllianceReportDetailCon::ShowContent(bool show) {
  if (rpt_content) rpt_content->visible = show;
}

void AllianceReportDetailCon::Update() {
  if (rpt_content && rpt_content->visible) rpt_content->Update();
  btn_back->Update();
}

void AllianceReportDetailCon::Draw() {
  if (!visible) return;
  // The group draws the page's card: the report's own frame goes when it is filled, and its text is dark.
  const WidgetGroup group(*this);
  drawAll(btn_back, l_title);
  if (rpt_content && rpt_content->visible) rpt_content->Draw();
}

void AllianceReportDetailCon::clearUIObject(bool keepElement) {
  if (rpt_content) {
    rpt_content->Clear();
    // Hiding the emptied report keeps Update and Draw away from it until the next
    // showReportDetail.
    rpt_content->visible = false;
  }
  Super::clearUIObject(keepElement);
}

}  // namespace vellgard
