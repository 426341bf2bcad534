// The ruler's changes to his mail that the storage has not let the cache keep yet, as the lists and counts show them.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "mail/MessageDAO.h"

namespace vellgard {

/// Mail read, deleted or emptied here, or by the ruler's other devices as the realm tells, while the storage refused
/// to write it into the cache. The realm holds each of these changes already: until the cache takes them, the lists
/// and the counts show the cache as they make it.
class OwedMail {
 public:
  using Ids = std::vector<std::string>;

  void read(MessageCacheType box, const Ids& ids);
  void deleted(MessageCacheType box, const Ids& ids);
  /// All that the box holds.
  void emptied(MessageCacheType box);
  void clear();
  bool empty() const { return read_.empty() && deleted_.empty() && emptied_.empty(); }

  /// Whether the row of the cache is gone by these changes; whether they have it read.
  bool hides(MessageCacheType box, const std::string& id) const;
  bool reads(MessageCacheType box, const std::string& id) const;
  /// The cache's counts as these changes make them; the rows that they touch are looked up in the cache.
  MessageStatistics counted(MessageDAO& dao);

 private:
  static bool holds(const std::map<MessageCacheType, std::set<std::string>>& ids, MessageCacheType box,
                    const std::string& id);

  std::map<MessageCacheType, std::set<std::string>> read_, deleted_;
  std::set<MessageCacheType> emptied_;
  /// The counts last worked out, and the cache's own that they came from; any change here forgets them.
  std::optional<MessageStatistics> counted_, countedFrom_;
};

}  // namespace vellgard
