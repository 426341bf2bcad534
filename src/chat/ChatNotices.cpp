/*
 * Builds one sorted list of notices from the seed and picks from it the one on show.
 * GetNoticesList loads the list when there is none yet, while GetCurrentNotice works with what is
 * already loaded. Update counts displaySeconds down, and the next GetCurrentNotice after it runs
 * out moves on.
 */
#include "chat/ChatNotices.h"

#include "app/GameMain.h"

namespace vellgard {

void ChatNotices::InitChatNotices() {
  const Hash sales = GameMain::getSeed().child("chatSales");
  if (!sales) {
    // The urgent notice ended with the others: the HUD no longer shows one that a tap could not open.
    notices.reset();
    UrgentNotice = {};
    return;
  }
  notices.emplace();
  UrgentNotice = {};
  for (const Hash& entry : GameMain::getSeed().child("chatSales").values()) {
    const auto notice = makeShared<Notice>();
    notice->SaleId = entry["saleId"].toInt();
    notice->Title = entry["title"].toText();
    notice->Sort = entry["sort"].toInt();
    notice->WorldId = entry["worldId"].toText();
    notice->Destination = entry["destination"].toText();
    notice->Detail = entry["detail"].toText();
    notice->Image = entry["imgFile"].toText();
    notice->Seconds = entry["rollSeconds"].toInt();
    // With several urgent entries the last one in the seed's order stays.
    if (entry["urgent"].toInt() == 1) UrgentNotice = notice;
    notices->push_back(notice);
  }
  std::ranges::stable_sort(*notices, {}, [](const auto& notice) { return notice->Sort; });
}

const std::vector<Shared<Notice>>& ChatNotices::GetNoticesList() {
  static const std::vector<Shared<Notice>> none;
  if (!notices) InitChatNotices();
  return notices ? *notices : none;
}

Shared<Notice> ChatNotices::GetCurrentNotice() {
  if (!notices || notices->empty()) {
    currentNotice = {};
    displaySeconds = 0;
    return {};
  }
  if (currentNotice && displaySeconds > 0) return currentNotice;
  std::size_t next = 0;
  if (currentNotice) {
    // Matched by SaleId, since a reload builds new objects and the old pointer is no longer in the
    // list. With ids 7, 8, 9 and 8 on show, at is 1 and next is 2; after 9, at + 1 is 3 and next
    // wraps to 0.
    const auto same =
        std::ranges::find_if(*notices, [&](const auto& one) { return one->SaleId == currentNotice->SaleId; });
    const std::size_t at = same == notices->end() ? 0 : static_cast<std::size_t>(same - notices->begin());
    next = at + 1 < notices->size() ? at + 1 : 0;
  }
  currentNotice = (*notices)[next];
  displaySeconds = currentNotice->Seconds;
  return currentNotice;
}

}  // namespace vellgard
