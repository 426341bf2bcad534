#include "chat/ChatNotices.h"

#include "app/GameMain.h"

namespace vellgard {

void ChatNotices::InitChatNotices() {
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
    if (entry["urgent"].toInt() == 1) UrgentNotice = notice;
    notices->push_back(notice);
  }
  std::ranges::stable_sort(*notices, {}, [](const auto& notice) { return notice->Sort; });
}

const std::vector<Shared<Notice>>& ChatNotices::GetNoticesList() {
  if (!notices) InitChatNotices();
  return *notices;
}

}  // namespace vellgard
