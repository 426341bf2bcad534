/*
 * Lays the owed changes over what the cache tells. Marks are gathered by box: ids read, ids
 * deleted and whole boxes emptied. The questions about one row look at these marks alone, while
 * the counts start from the cache's own statistics. A new mark drops the counts last worked out,
 * so that the next call works them out afresh.
 */
#include "mail/OwedMail.h"

#include <algorithm>

namespace vellgard {

void OwedMail::read(MessageCacheType box, const Ids& ids) {
  read_[box].insert(ids.begin(), ids.end());
  counted_.reset();
}

void OwedMail::deleted(MessageCacheType box, const Ids& ids) {
  deleted_[box].insert(ids.begin(), ids.end());
  counted_.reset();
}

void OwedMail::emptied(MessageCacheType box) {
  emptied_.insert(box);
  counted_.reset();
}

void OwedMail::clear() {
  read_.clear();
  deleted_.clear();
  emptied_.clear();
  counted_.reset();
}

// A box without an entry holds no id, and asking does not add one.
bool OwedMail::holds(const std::map<MessageCacheType, std::set<std::string>>& ids, MessageCacheType box,
                     const std::string& id) {
  const auto found = ids.find(box);
  return found != ids.end() && found->second.contains(id);
}

bool OwedMail::hides(MessageCacheType box, const std::string& id) const {
  return emptied_.contains(box) || holds(deleted_, box, id);
}

bool OwedMail::reads(MessageCacheType box, const std::string& id) const { return holds(read_, box, id); }

MessageStatistics OwedMail::counted(MessageDAO& dao) {
  MessageStatistics counts = dao.MessageStatistics();
  // Dropping counted_ alone is enough to force new work, since countedFrom_ is set again just
  // below.
  if (counted_ && countedFrom_ == counts) return *counted_;
  countedFrom_ = counts;
  // Takes what the changes remove from a box's counts of all and of unread mail.
  const auto lessen = [&](MessageCacheType box, int& all, int& unread) {
    // A set, so that an id both read and deleted is taken off once.
    std::set<std::string> touched;
    for (const auto* ids : {&read_, &deleted_})
      if (const auto found = ids->find(box); found != ids->end())
        touched.insert(found->second.begin(), found->second.end());
    const Ids ids(touched.begin(), touched.end());
    for (const auto& [id, isRead] : dao.ReadStates(box, ids)) {
      const bool gone = hides(box, id);
      all -= gone ? 1 : 0;
      // Only a row still unread in the cache lowers the unread count: of 10 rows with 4 unread,
      // deleting one read and one unread leaves 8 and 3.
      unread -= !isRead && (gone || reads(box, id)) ? 1 : 0;
    }
  };
  // Sent mail has no unread count: what lessen works out for it lands here and is dropped.
  int noUnread = 0;
  // The inbox's counts are those of the ruler's mail and the realm's together.
  if (emptied_.contains(MessageCacheType::inbox) && emptied_.contains(MessageCacheType::sysbox)) {
    counts.AllInboxCount = counts.UnReadInobxCount = 0;
  } else {
    for (const MessageCacheType box : {MessageCacheType::inbox, MessageCacheType::sysbox})
      if (!emptied_.contains(box)) lessen(box, counts.AllInboxCount, counts.UnReadInobxCount);
  }
  if (emptied_.contains(MessageCacheType::report))
    counts.AllReportCount = counts.UnReadReportCount = 0;
  else
    lessen(MessageCacheType::report, counts.AllReportCount, counts.UnReadReportCount);
  if (emptied_.contains(MessageCacheType::outbox))
    counts.AllOutBoxCount = 0;
  else
    lessen(MessageCacheType::outbox, counts.AllOutBoxCount, noUnread);
  for (int* count : {&counts.AllInboxCount, &counts.UnReadInobxCount, &counts.AllReportCount, &counts.UnReadReportCount,
                     &counts.AllOutBoxCount})
    *count = std::max(*count, 0);
  counted_ = counts;
  return counts;
}

}  // namespace vellgard
