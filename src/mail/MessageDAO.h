// The device's copy of mail and reports: one SQLite file per player and world, which is the mailbox once downloaded.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DBAccess.h"
#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

/// The boxes. Where a box travels as text, it is the name.
enum class MessageCacheType : int { inbox = 0, report = 1, outbox = 2, sysbox = 3 };
const char* nameOf(MessageCacheType box);

/// The counters of the header row.
struct MessageStatistics {
  int Id = 0;
  int InboxMaxId = 0;
  int ReportMaxId = 0;
  int OutboxMaxId = 0;
  int SysMaxId = 0;
  int UnReadInobxCount = 0;
  int UnReadReportCount = 0;
  int AllInboxCount = 0;
  int AllOutBoxCount = 0;
  int AllReportCount = 0;

  /// The mail badge: unread mail and unread reports.
  int UnreadCount() const { return UnReadInobxCount + UnReadReportCount; }
  /// Inbox and system box together.
  int InboxPageCount(int pageSize) const { return _CountPage(AllInboxCount, pageSize); }
  int OutboxPageCount(int pageSize) const { return _CountPage(AllOutBoxCount, pageSize); }
  int ReportPageCount(int pageSize) const { return _CountPage(AllReportCount, pageSize); }
  static int _CountPage(int count, int size) { return size <= 0 ? 0 : count / size + (count % size > 0 ? 1 : 0); }
  bool operator==(const MessageStatistics&) const = default;
};

/// Main thread only. The file stays open between calls, each of which works in one transaction; a call that fails
/// closes it, so that the next opens it again. Until `SetMessageReady` nothing
/// is created on disk, every operation does nothing and the statistics read as zero.
class MessageDAO : public engine::Tracked {
 public:
  using Records = std::vector<Hash>;
  using Ids = std::vector<std::string>;

  /// Creates the file with its tables on the first call while ready.
  static MessageDAO& getInstance();
  static void SetMessageReady();
  static bool IsReady();

  /// Empties every box and the counters, so the next downloads start from the beginning.
  void ClearAllDB();
  /// Stops being ready and deletes the file, as after finding it damaged.
  void DestroyDB();
  void OpenDB();
  void CloseDB();

  const vellgard::MessageStatistics& MessageStatistics();
  /// The counters are read from the file again when next asked for, as after the storage refused the file: what it
  /// held before may not be what it can be read to hold now. Makes no cache where there is none.
  static void ForgetStatistics();

  /// A record that cannot be mapped is logged, reported and left out; the rest of the batch is stored.
  void InsertInboxMessage(const Records& records, bool isSys);
  void InsertOutBoxMessage(const Records& records);
  void InsertReportMessage(const Records& records);

  /// Pages count from 1. Each gives a table keyed by id ("id_isSys" for the inbox), or nothing.
  Hash SelectInboxMessages(int pageNo, int pageSize);
  Hash SelectOutBoxMessages(int pageNo, int pageSize);
  Hash SelectReports(int pageNo, int pageSize);

  /// The ids among these that the box holds, each with whether it is read.
  std::vector<std::pair<std::string, bool>> ReadStates(MessageCacheType box, const Ids& ids);

  void SetMessageReaded(int messageId, bool isSys);
  void SetMessagesReaded(const Ids* sysIds, const Ids* inboxIds);
  void SetReportRead(int messageId);
  void SetReportsRead(const std::vector<int>& messageIds);

  void DeleteInbox(int messageId, bool isSys);
  void DeleteInboxs(const Ids* inboxIds, const Ids* sysIds);
  void DeleteAllInbox();
  void DeleteOutbox(int messageId);
  void DeleteOutboxs(const Ids* ids);
  void DeleteAllOutbox();
  void DeleteReport(int messageId);
  void DeleteReports(const Ids* ids);
  void DeleteAllReports();
  void DeleteHeader();
  void ClearHeader();

  /// "userNew_<player>/world_<world>/".
  static std::string getDirPath();
  std::string priv_getDBDir() const;
  std::string priv_getDBDataPath() const;
  const std::string& databasePath() const { return databasePath_; }

  static constexpr int kInboxLimit = 500, kOutboxLimit = 500, kReportLimit = 1000;

 private:
  void _InitDb();
  /// Whether the file lacks a table or a column of the cache's, as one that was never given its tables or one that
  /// another make of the game left; false also when it cannot be read.
  bool lacksTables();
  /// Takes away any link on the way to the cache's file, or in its place or its journal's.
  void keepInsideDataFolder() const;
  void _InitMessageStatistics(bool dbopen);
  /// Runs the statements and the header statement in one transaction, then reads the counters again.
  void write(const std::vector<std::pair<std::string, SqlParameters>>& statements, const std::string& header);
  void _DeleteInboxInternal(const std::vector<std::pair<std::string, SqlParameters>>& statements);
  void _DeleteOutboxInternal(const std::vector<std::pair<std::string, SqlParameters>>& statements);
  void _DeleteReportsInternal(const std::vector<std::pair<std::string, SqlParameters>>& statements);
  template <class Map>
  void insertBatch(const std::string& insert, const std::vector<std::string>& names, const Records& records, Map map,
                   const std::string& trim, int limit, const std::string& header);
  /// A box's table, and the columns that order it newest first, the last of them told apart by each row.
  struct PageQuery {
    std::string_view table;
    std::vector<std::string_view> keys;
  };
  static const PageQuery kInboxPages, kOutboxPages, kReportPages;
  Hash selectPage(const PageQuery& query, int pageNo, int pageSize, MessageCacheType box);
  /// Adds the row's record to the page; throws when the row cannot be read.
  static void readRow(const SqlReader& reader, MessageCacheType box, const Hash& page);

  std::string databasePath_;
  std::unique_ptr<DBAccess> db_;
  std::unique_ptr<vellgard::MessageStatistics> statistics_;
  /// Counts the writes and the files opened, after either of which no page follows on from one read before.
  std::uint64_t changes_ = 0;
  /// The last page read, and the keys of its last row.
  struct PageEnd {
    std::string_view table;
    int pageNo, pageSize;
    std::uint64_t changes;
    std::vector<engine::Value> last;
  };
  std::optional<PageEnd> lastPage_;
};

}  // namespace vellgard
