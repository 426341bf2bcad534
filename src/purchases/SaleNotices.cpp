/*
 * Reads the sale notices from the game's seed data and passes them round one at a time, each for
 * its own number of seconds. GetNoticesList loads the list on demand, while GetCurrentNotice only
 * uses what is already loaded. Update runs down the time that GetCurrentNotice checks.
 */
#include <algorithm>

#include "app/GameMain.h"
#include "core/Global.h"
#include "purchases/saleNotices.h"

namespace vellgard {

std::string saleNotice::FormatTimeLeft() const {
  return Global::timeFormatStrShort(std::max<std::int64_t>(0, std::int64_t(EndTime) - GameMain::unixtime()));
}

// A restart of the game begins without the notices of the one before.
saleNotices& saleNotices::instance() { return PerSession<saleNotices>::get(); }

void saleNotices::InitsaleNotices() {
  const Hash node = GameMain::getSeed().child("chatSalesChrome");
  if (!node) {
    // An unset list, unlike an empty one, makes the next GetNoticesList try the load again.
    noticeList.reset();
    return;
  }
  List list;
  Shared<saleNotice> urgent;
  for (const std::string& key : _Global::GetObjectKeys(node)) {
    const Hash entry = node.child(key);
    auto notice = makeShared<saleNotice>();
    notice->Destination = entry.child("destination").toText();
    notice->Detail = entry.child("detail").toText();
    notice->Image = entry.child("imgFile").toText();
    notice->SaleId = Global::INT32(entry.child("saleId"));
    notice->Sort = Global::INT32(entry.child("sort"));
    notice->Title = entry.child("title").toText();
    notice->WorldId = entry.child("worldId").toText();
    notice->Seconds = Global::INT32(entry.child("rollSeconds"));
    // A text with a dash is no plain number of seconds, so the end time is left as it was.
    if (const std::string end = entry.child("endTime").toText(); end.find('-') == std::string::npos)
      notice->EndTime = Global::INT32(entry.child("endTime"));
    // If several entries are urgent, the last one read wins.
    if (Global::INT32(entry.child("urgent")) == 1) urgent = notice;
    list.push_back(std::move(notice));
  }
  // Notices with equal Sort keep the order in which they were read.
  std::ranges::stable_sort(list, {}, [](const Shared<saleNotice>& notice) { return notice->Sort; });
  noticeList = std::move(list);
  urgentNotice = urgent;
}

saleNotices::List saleNotices::GetNoticesList() {
  if (!noticeList) InitsaleNotices();
  return noticeList.value_or(List{});
}

void saleNotices::makeCurrent(const Shared<saleNotice>& notice) {
  currentNotice = notice;
  displaySeconds = notice->Seconds;
}

Shared<saleNotice> saleNotices::GetCurrentNotice() {
  if (!noticeList || noticeList->empty()) {
    currentNotice = nullptr;
    displaySeconds = 0;
    return nullptr;
  }
  const List& list = *noticeList;
  if (!currentNotice) {
    makeCurrent(list.front());
  } else if (displaySeconds <= 0) {
    // Looked up by id, because a reload makes new notice objects. With ids 7, 9, 4 and 9 current,
    // 4 follows, and after it 7 again.
    const auto same = std::ranges::find(list, currentNotice->SaleId, &saleNotice::SaleId);
    const std::size_t index = same == list.end() ? 0 : std::size_t(same - list.begin());
    makeCurrent(index + 1 < list.size() ? list[index + 1] : list.front());
  }
  return currentNotice;
}

void saleNotices::Update(double seconds) {
  // This may fall below zero; the next notice starts from its own seconds, so nothing is carried
  // over.
  if (currentNotice) displaySeconds -= seconds;
}

}  // namespace vellgard
