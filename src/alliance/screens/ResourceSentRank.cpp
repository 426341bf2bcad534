/*
 * Fills one ranking board, for resources sent or for donations, a page at a time. SetHelpUI or
 * SetDonateUI comes first, since the type that they set picks the request. A page change sends it,
 * ok turns the answer into rows, and pageLoaded hands them to the list and the page buttons. A
 * refresh asks for curPage, which follows the answers and not the taps.
 */
#include "alliance/screens/ResourceSentRank.h"

#include "app/Datas.h"
#include "net/http/LoomNet.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(ResourceSentRank) { VG_FIELDS(l_bg1, l_bg2, l_bg3, tl_1, tl_2, tl_3, tl_4, b4g, rankCon, rank_scroll); }

void ResourceSentRank::Init() {
  Super::Init();
  rank_scroll->Init();
  b4g->Init();
  b4g->pageChangedHandler = guard([this](int page) { pageChangedHandler(page); });
  tl_1->txt = Datas::getArString("Common.Name");
  tl_2->txt = Datas::getArString("Common.Rank");
  curPage = 1;
}

void ResourceSentRank::setTitles(const char* third, const char* fourth) {
  tl_1->txt = Datas::getArString("Common.Name");
  tl_2->txt = Datas::getArString("Common.Rank");
  tl_3->txt = Datas::getArString(third);
  tl_4->txt = Datas::getArString(fourth);
  // A change of board starts at page 1 again, as the page reached on one board says nothing about
  // the other.
  curPage = 1;
}

void ResourceSentRank::SetHelpUI() {
  setTitles("AlliancePeerResourceHelpRanking.NetSentAmount", "AlliancePeerResourceHelpRanking.GrossSentAmount");
  type = kHelp;
}

void ResourceSentRank::SetDonateUI() {
  setTitles("AllianceDonateRanking.APDonatedColumn", "AllianceDonateRanking.APOwnedColumn");
  type = kDonate;
}

void ResourceSentRank::pageChangedHandler(int page) {
  const auto answered = guard([this](const Hash& result) { ok(result); });
  // Until a board has been chosen the type is empty, and no request goes out.
  if (type == kHelp)
    LoomNet::ResourceSendRank({{"page", page}, {"_ac", "resourceSend"}}, answered);
  else if (type == kDonate)
    LoomNet::AllianceDonateRank({{"page", page}, {"_ac", "rankList"}}, answered);
}

void ResourceSentRank::ok(const Hash& result) {
  showList.clear();
  for (const Hash& row : result.child("ranks").items()) showList.emplace_back(row);
  pageLoaded(result.child("page").toInt(), result.child("total").toInt(), showList);
}

void ResourceSentRank::pageLoaded(int cur, int total, const std::vector<AllianceRankObj>& list) {
  // Returns before curPage is touched: a board on page 3 that gets a total of 0 asks for page 3
  // again at the next refresh.
  if (total < 1) return b4g->setAllGray();
  b4g->setToNormal();
  b4g->setPages(cur, total);
  curPage = cur;
  rank_scroll->ShowAnew(list);
}

void ResourceSentRank::Update() {
  if (!visible) return;
  rank_scroll->Update();
}

void ResourceSentRank::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(l_bg1, l_bg2, l_bg3, tl_1, tl_2, tl_3, tl_4, rankCon, b4g);
}

void ResourceSentRank::clearUIObject(bool keepElement) {
  rank_scroll->Clear();
  rank_scroll->ClearData();
  showList.clear();
  Super::clearUIObject(keepElement);
}

}  // namespace vellgard
