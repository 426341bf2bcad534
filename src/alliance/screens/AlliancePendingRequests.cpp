// The requests to join the alliance, a page at a time, which its officers tick and approve or refuse.
#include <algorithm>

#include "alliance/screens/AllianceInfo2.h"

#include "alliance/Alliance.h"
#include "app/Datas.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(Info2_Pending) {
  VG_FIELDS(l_title, tb_l1, tb_l2, tb_l3, bottom_l, scroll_list, check_all, b4g, btn_refuse, btn_accept, btn_back);
}

void Info2_Pending::Init() {
  Super::Init();
  b4g->Init();
  check_all->valueChangedFunc = guard([this](bool ticked) { checkChange(ticked); });
  scroll_list->itemDelegate = this;
  scroll_list->Init();
  btn_refuse->txt = Datas::getArString("Common.Reject_button");
  btn_accept->txt = Datas::getArString("Common.Approve");
  tb_l1->txt = Datas::getArString("Common.Name");
  tb_l2->txt = Datas::getArString("Common.Cities");
  tb_l3->txt = Datas::getArString("Common.Might");
}

// Starts over from the pending list as it now stands: ticks are dropped and page 1 comes up, which
// is why refresh calls it just when the list has changed.
void Info2_Pending::showMemberList() {
  l_title->txt = Datas::getArString("AllianceInfo.PendingRequests");
  all_list = Alliance::getInstance().pendingApprovals();
  b4g->setPages(1, pagesFor(all_list.size(), PAGE_NUM));
  check_all->SetSelected(false);
  b4g->pageChangedHandler = guard([this](int page) { pageChangedHandler(page); });
  pageChangedHandler(1);
}

// Compares user ids, in order, with the list last shown. While they match, page and ticks are left
// alone, so an officer in the middle of ticking is not thrown back to page 1; a new, withdrawn or
// moved request rebuilds the list.
void Info2_Pending::refresh() {
  const auto& now = Alliance::getInstance().pendingApprovals();
  const auto sameIds = [](const auto& one, const auto& other) { return one->userId == other->userId; };
  if (!std::ranges::equal(now, all_list, sameIds)) showMemberList();
}

// The tick is stored on the joiner itself and would outlast the page, so it is cleared here. A
// selection therefore never reaches across pages.
void Info2_Pending::pageChangedHandler(int page) {
  show_list = pageOf(all_list, page, PAGE_NUM);
  for (const auto& joiner : show_list) joiner->selected = false;
  scroll_list->ShowAnew(show_list);
  calclNums();
}

// Ticks or unticks the page on show, not the requests on other pages.
void Info2_Pending::checkChange(bool ticked) {
  for (const auto& joiner : show_list) joiner->selected = ticked;
  scroll_list->ShowAnew(show_list);
  calclNums();
}

// With 3 ticks on a page of 8 the text gets 3 and 8: the total is the page's, not the whole
// list's.
void Info2_Pending::calclNums() {
  const auto ticked = std::ranges::count_if(show_list, [](const auto& joiner) { return joiner->selected; });
  bottom_l->txt = Datas::getArString("AllianceInfo.NumSelected", {ticked, static_cast<int>(show_list.size())});
}

// Ids come in the order of the rows on show; the result is empty when none is ticked.
std::vector<int> Info2_Pending::getSelectedIDs() const {
  std::vector<int> ids;
  for (const auto& joiner : show_list)
    if (joiner->selected) ids.push_back(joiner->userId);
  return ids;
}

void Info2_Pending::Update() {
  Super::Update();
  scroll_list->Update();
}

void Info2_Pending::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawFields();
}

// all_list is emptied too, so the next refresh sees any waiting request as a change and builds the
// list again.
void Info2_Pending::clearUIObject(bool keepElement) {
  scroll_list->Clear();
  scroll_list->ClearData();
  show_list.clear();
  all_list.clear();
  Super::clearUIObject(keepElement);
}

}  // namespace vellgard
