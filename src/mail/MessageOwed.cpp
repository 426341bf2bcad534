// The mail model's changes to the cache that the storage refuses for now, and what the realm tells of the ruler's
// other devices.
#include <algorithm>
#include <charconv>

#include "engine/runtime/Clock.h"
#include "mail/Message.h"

namespace vellgard {

void Message::changeCache(std::function<void(MessageDAO&)> work, const std::function<void(OwedMail&)>& shown) {
  bool made = false;
  // False only when the file was found damaged: it is made anew, and nothing is owed to a cache that holds nothing.
  if (onCache([&](MessageDAO& dao) {
        work(dao);
        made = true;
      }) &&
      !made) {
    if (owed_.empty()) refusedAgain();
    owed_.push_back(std::move(work));
    shown(owedShown_);
  }
}

void Message::refusedAgain() {
  owedRetryAt_ = engine::clock::realtime() + owedRetryWait_;
  owedRetryWait_ = std::min(owedRetryWait_ * 2, kLongestRetryWait);
}

void Message::settleOwed(MessageDAO& dao) {
  while (!owed_.empty()) {
    try {
      owed_.front()(dao);
    } catch (const std::exception& failure) {
      // Only the storage's refusal keeps a change owed: any other failure is the change's own, and is not tried again.
      if (refusedByStorage(failure))
        refusedAgain();
      else
        owed_.erase(owed_.begin());
      if (owed_.empty()) owedShown_.clear();
      throw;
    }
    owed_.erase(owed_.begin());
  }
  owedShown_.clear();
  owedRetryWait_ = kFirstRetryWait;
}

void Message::settleOrRead(MessageDAO& dao) {
  if (owed_.empty() || engine::clock::realtime() < owedRetryAt_) return;
  try {
    settleOwed(dao);
  } catch (const std::exception& failure) {
    if (!refusedByStorage(failure)) throw;
    // Told as any refusal is; the file that the failed change closed opens again for the read.
    priv_onDBSQLiteException(failure);
  }
}

bool Message::hiddenByOwed(MessageCacheType box, const Hash& row, const std::string& id) const {
  if (owedShown_.hides(box, id)) return true;
  if (owedShown_.reads(box, id)) row.setLeaf("messageRead", 1);
  return false;
}

void Message::TakeFlagsFromElsewhere(const Hash& flags) {
  for (const MessageCacheType box :
       {MessageCacheType::inbox, MessageCacheType::sysbox, MessageCacheType::outbox, MessageCacheType::report}) {
    const Hash told = flags.child(nameOf(box));
    if (!told || told.hasValue()) continue;
    Ids read, deleted, readHere;
    std::vector<int> reportsRead;
    for (const std::string& key : told.keys()) {
      const std::string id = key.substr(1);
      if (id.empty() || !std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; })) continue;
      const std::string flag = told.child(key).toText();
      if (flag == "deleted") deleted.push_back(id);
      if (flag != "read") continue;
      readHere.push_back(id);
      if (box != MessageCacheType::report) {
        read.push_back(id);
        continue;
      }
      // A report is stored under a 32-bit id: one past that range, as a damaged answer may bring, names none.
      int report = 0;
      if (const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), report);
          error == std::errc() && end == id.data() + id.size())
        reportsRead.push_back(report);
    }
    changeCache(
        [box, read, deleted, reportsRead](MessageDAO& dao) {
          switch (box) {
            case MessageCacheType::inbox:
            case MessageCacheType::sysbox: {
              const bool isSys = box == MessageCacheType::sysbox;
              if (!read.empty()) isSys ? dao.SetMessagesReaded(&read, nullptr) : dao.SetMessagesReaded(nullptr, &read);
              if (!deleted.empty()) isSys ? dao.DeleteInboxs(nullptr, &deleted) : dao.DeleteInboxs(&deleted, nullptr);
              break;
            }
            case MessageCacheType::outbox:
              if (!deleted.empty()) dao.DeleteOutboxs(&deleted);
              break;
            case MessageCacheType::report:
              if (!reportsRead.empty()) dao.SetReportsRead(reportsRead);
              if (!deleted.empty()) dao.DeleteReports(&deleted);
              break;
          }
        },
        [&](OwedMail& owed) {
          owed.read(box, readHere);
          owed.deleted(box, deleted);
        });
  }
}

}  // namespace vellgard
