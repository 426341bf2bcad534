#include "mail/MessageDAO.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/Datas.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/Singleton.h"
#include "engine/device/Files.h"
#include "engine/runtime/Log.h"
#include "mail/SerializationUtils.h"
#include "net/http/LoomNet.h"

namespace vellgard {
namespace {

namespace fs = std::filesystem;
using Statements = std::vector<std::pair<std::string, SqlParameters>>;

bool isReady = false;

constexpr const char* kDatabaseName = "msgDB.sqdb";

const std::string kInboxCounts =
    "UPDATE [header] SET [unreadInboxCount]=(SELECT count(*) FROM [newinbox] WHERE [isRead]='0'),"
    "[allInboxCount]=(SELECT count(*) FROM [newinbox])";
const std::string kOutboxCounts = "UPDATE [header] SET [allOutboxCount]=(SELECT count(*) FROM [outbox])";
const std::string kReportCounts =
    "UPDATE [header] SET [unreadReportCount]=(SELECT count(*) FROM [report] WHERE [isRead]='0'),"
    "[allReportCount]=(SELECT count(*) FROM [report])";

/// A table of the cache, with its columns and their types.
struct CacheTable {
  const char* name;
  std::vector<std::string> columns, types;
};

const std::vector<CacheTable>& cacheTables() {
  static const std::vector<CacheTable> tables{
      {"newinbox",
       {"id", "messageid", "messageBody", "message", "isSys", "unixTime", "isRead", "isDel"},
       {"integer", "integer", "text", "text", "integer", "text", "integer", "integer"}},
      {"outbox",
       {"id", "messageid", "message", "unixTime", "isRead", "isDel"},
       {"integer", "integer", "blob", "text", "integer", "integer"}},
      {"report",
       {"id", "messageid", "message", "isRead", "isDel"},
       {"integer", "integer", "blob", "integer", "integer"}},
      {"header",
       {"id", "inboxmaxid", "inboxminid", "reportmaxid", "reportminid", "outboxmaxid", "outboxminid", "sysmaxid",
        "sysminid", "unreadInboxCount", "unreadReportCount", "allReportCount", "allInboxCount", "allOutboxCount"},
       std::vector<std::string>(14, "integer")}};
  return tables;
}

/// "[messageid] IN (@id0,@id1,...)" with the ids bound, never spliced into the text.
std::pair<std::string, SqlParameters> idsIn(const MessageDAO::Ids& ids) {
  std::string list;
  SqlParameters parameters;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const std::string name = fmt::format("@id{}", i);
    list += (i ? "," : "") + name;
    parameters.push_back({name, engine::Value(ids[i])});
  }
  return {"[messageid] IN (" + list + ")", parameters};
}

}  // namespace

const char* nameOf(MessageCacheType box) {
  switch (box) {
    case MessageCacheType::inbox:
      return "inbox";
    case MessageCacheType::report:
      return "report";
    case MessageCacheType::outbox:
      return "outbox";
    case MessageCacheType::sysbox:
      return "sysbox";
  }
  return "";
}

MessageDAO& MessageDAO::getInstance() {
  const bool isNew = !PerSession<MessageDAO>::exists();
  MessageDAO& dao = PerSession<MessageDAO>::get();
  if (isNew) RestartEventTrigger::RegisterEvent([] { isReady = false; });
  if (!dao.db_) dao._InitDb();
  return dao;
}

void MessageDAO::SetMessageReady() { isReady = true; }
bool MessageDAO::IsReady() { return isReady; }

std::string MessageDAO::getDirPath() {
  const Datas& datas = Datas::Instance();
  return fmt::format("userNew_{}/world_{}/", datas.tvuid(), datas.worldid());
}

std::string MessageDAO::priv_getDBDir() const {
  return SerializationUtils::GetiPhoneDocumentsPath() + "/" + getDirPath();
}

std::string MessageDAO::priv_getDBDataPath() const { return (fs::path(priv_getDBDir()) / kDatabaseName).string(); }

void MessageDAO::_InitDb() {
  if (!isReady) return;
  keepInsideDataFolder();
  fs::create_directories(priv_getDBDir());
  db_ = std::make_unique<DBAccess>();
  databasePath_ = priv_getDBDataPath();
  if (fs::exists(databasePath_)) {
    if (!lacksTables()) return;
    // A start killed while it created the file leaves it without tables, and a file of another make of the game may
    // hold other ones: every later call would fail on either.
    std::error_code ignored;
    fs::remove(databasePath_, ignored);
  }
  OpenDB();
  try {
    SqlTransaction transaction(db_->getDbCon());
    for (const CacheTable& table : cacheTables()) db_->CreateTable(table.name, table.columns, table.types, true);
    db_->ExecuteNonQuery("CREATE INDEX [inboxIndex] ON [newinbox] ([messageid],[isSys])");
    // A page of a box is read newest first, which without these would sort the whole box for every page.
    db_->ExecuteNonQuery("CREATE INDEX [inboxTimeIndex] ON [newinbox] ([isDel],[unixTime],[messageid])");
    db_->ExecuteNonQuery("CREATE INDEX [outboxIndex] ON [outbox] ([messageid])");
    db_->ExecuteNonQuery("CREATE INDEX [outboxTimeIndex] ON [outbox] ([isDel],[unixTime],[messageid])");
    db_->ExecuteNonQuery("CREATE INDEX [reportIndex] ON [report] ([messageid])");
    Global::Log("createHeaderTable");
    db_->ExecuteNonQuery(
        "INSERT INTO [header] ([inboxmaxid],[inboxminid],[reportmaxid],[reportminid],[outboxmaxid],[outboxminid],"
        "[sysmaxid],[sysminid],[unreadInboxCount],[unreadReportCount],[allReportCount],[allInboxCount],"
        "[allOutboxCount]) VALUES ('0','0','0','0','0','0','0','0','0','0','0','0','0')");
    transaction.Commit();
  } catch (...) {
    // A file without its tables would fail every later call: it goes, and the next start creates it again.
    CloseDB();
    std::error_code ignored;
    fs::remove(databasePath_, ignored);
    db_.reset();
    throw;
  }
}

void MessageDAO::keepInsideDataFolder() const {
  // The cache is the game's own: a link on the way to its file, or in the place of the file or its journal, planted or
  // left by another program, would have it read and written wherever the link leads. Each such link goes, never what
  // it leads to, and the cache is made anew inside the game's folder.
  // A file where one of its folders belongs, as a damaged file system may leave, gives way to the folder likewise.
  const fs::path root = SerializationUtils::GetiPhoneDocumentsPath();
  const fs::path file = priv_getDBDataPath();
  const auto makeAnew = [](const fs::path& step, const char* was) {
    engine::log::warning("The mail cache's {} was {}, and is made anew", step.filename().string(), was);
    std::error_code ignored;
    fs::remove(step, ignored);
  };
  for (const fs::path& way : {file, fs::path(file.string() + "-journal")})
    if (const auto link = engine::files::firstLink(root, way)) makeAnew(*link, "a link");
  fs::path at = root;
  for (const fs::path& part : fs::path(getDirPath()).relative_path()) {
    if (part.empty()) continue;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(at /= part, error);
    if (fs::exists(status) && !fs::is_directory(status)) makeAnew(at, "a file");
  }
}

bool MessageDAO::lacksTables() {
  bool lacks = false;
  try {
    OpenDB();
    for (const CacheTable& table : cacheTables()) {
      std::set<std::string> found;
      SqlReader columns = db_->ExcuteReader(fmt::format("PRAGMA table_info([{}])", table.name));
      while (columns.Read()) found.insert(columns["name"].toString());
      if (std::ranges::any_of(table.columns, [&](const std::string& column) { return !found.contains(column); }))
        lacks = true;
    }
    // The counters' row holds where each download goes on from: a file that lost it would count nothing for good.
    if (!lacks) {
      SqlReader rows = db_->ExcuteReader("SELECT count(*) FROM [header]");
      lacks = !rows.Read() || rows[0].toInt64() == 0;
    }
  } catch (const std::exception&) {
    // A damaged file is told apart at its first use, as every other failure of the cache is.
    CloseDB();
  }
  return lacks;
}

void MessageDAO::OpenDB() {
  if (!db_) return;
  const sqlite3* before = db_->getDbCon().get();
  db_->OpenDB(databasePath_);
  if (db_->getDbCon().get() != before) ++changes_;
}

void MessageDAO::CloseDB() {
  if (db_) db_->CloseDB();
}

void MessageDAO::DestroyDB() {
  isReady = false;
  CloseDB();
  statistics_.reset();
  if (!databasePath_.empty() && fs::exists(databasePath_)) fs::remove(databasePath_);
}

void MessageDAO::ForgetStatistics() {
  if (PerSession<MessageDAO>::exists()) PerSession<MessageDAO>::get().statistics_.reset();
}

const MessageStatistics& MessageDAO::MessageStatistics() {
  static const vellgard::MessageStatistics defaultStatistics;
  if (!isReady || !db_) return defaultStatistics;
  if (!statistics_) _InitMessageStatistics(false);
  return *statistics_;
}

void MessageDAO::_InitMessageStatistics(bool dbopen) {
  if (!dbopen) OpenDB();
  try {
    auto counts = std::make_unique<vellgard::MessageStatistics>();
    SqlReader reader = db_->ExcuteReader("SELECT * FROM [header]");
    while (reader.Read()) {
      // Counters that are no numbers are a damaged file, which is dealt with as SQLite's own findings of damage are.
      const auto read = [&](std::string_view column) {
        try {
          return Global::INT32(reader[column]);
        } catch (const ConversionError& failure) {
          throw DatabaseError::damaged(fmt::format("The header row of the mail cache is damaged: {}", failure.what()));
        }
      };
      *counts = {read("id"),
                 read("inboxmaxid"),
                 read("reportmaxid"),
                 read("outboxmaxid"),
                 read("sysmaxid"),
                 read("unreadInboxCount"),
                 read("unreadReportCount"),
                 read("allInboxCount"),
                 read("allOutboxCount"),
                 read("allReportCount")};
    }
    statistics_ = std::move(counts);
  } catch (...) {
    if (!dbopen) CloseDB();
    throw;
  }
}

void MessageDAO::write(const Statements& statements, const std::string& header) {
  if (!isReady || !db_) return;
  ++changes_;
  OpenDB();
  try {
    SqlTransaction transaction(db_->getDbCon());
    for (const auto& [statement, parameters] : statements) db_->ExecuteNonQuery(statement, parameters);
    if (!header.empty()) db_->ExecuteNonQuery(header);
    transaction.Commit();
    _InitMessageStatistics(true);
  } catch (...) {
    CloseDB();
    throw;
  }
}

Hash MessageDAO::selectPage(const PageQuery& query, int pageNo, int pageSize, MessageCacheType box) {
  if (!isReady || !db_) return {};
  if (pageNo < 1 || pageSize < 1) return {};
  // The next page of the one read last starts after its last row, where an offset would step past every row before
  // it, so that leafing through a full box costs no more a page than a box of one page.
  const std::size_t keyCount = query.keys.size();
  std::string order, keys, places;
  for (std::size_t i = 0; i < keyCount; ++i) {
    order += fmt::format("{}{} DESC", i ? "," : "", query.keys[i]);
    keys += fmt::format("{}{}", i ? "," : "", query.keys[i]);
    places += fmt::format("{}@key{}", i ? "," : "", i);
  }
  const bool follows = lastPage_ && lastPage_->table == query.table && lastPage_->pageNo + 1 == pageNo &&
                       lastPage_->pageSize == pageSize && lastPage_->changes == changes_;
  SqlParameters parameters;
  std::string sql = fmt::format("SELECT * FROM [{}] WHERE isdel=0", query.table);
  if (follows) {
    sql += fmt::format(" AND ({})<({}) ORDER BY {} LIMIT {}", keys, places, order, pageSize);
    for (std::size_t i = 0; i < keyCount; ++i) parameters.push_back({fmt::format("@key{}", i), lastPage_->last[i]});
  } else {
    sql += fmt::format(" ORDER BY {} LIMIT {},{}", order, pageSize * (pageNo - 1), pageSize);
  }
  lastPage_.reset();
  OpenDB();
  Hash page = Hash::make();
  std::vector<engine::Value> last;
  // The rows that cannot be read, by their own key, with why.
  std::vector<std::pair<std::int64_t, std::string>> unreadable;
  try {
    SqlReader reader = db_->ExcuteReader(sql, parameters);
    while (reader.Read()) {
      last.clear();
      for (const std::string_view key : query.keys) last.push_back(reader[key]);
      try {
        readRow(reader, box, page);
      } catch (const DatabaseError&) {
        throw;
      } catch (const std::exception& failure) {
        unreadable.emplace_back(reader["id"].toInt64(), failure.what());
      }
    }
  } catch (...) {
    CloseDB();
    throw;
  }
  if (!last.empty()) lastPage_ = PageEnd{query.table, pageNo, pageSize, changes_, std::move(last)};
  // A row whose flags are no numbers, or whose record is no longer in its form, would stop every page that holds it:
  // it is told of and taken out alone, and the rest of the box still shows.
  for (const auto& [row, why] : unreadable) {
    LoomNet::reportErrorToServer("MessageDAO", {}, "Client Exception",
                                 fmt::format("a stored row of [{}] cannot be read: {}", query.table, why), false);
    const Statements drop{{fmt::format("DELETE FROM [{}] WHERE [id]=@id", query.table), {{"@id", row}}}};
    if (box == MessageCacheType::inbox)
      _DeleteInboxInternal(drop);
    else if (box == MessageCacheType::outbox)
      _DeleteOutboxInternal(drop);
    else
      _DeleteReportsInternal(drop);
  }
  return page;
}

void MessageDAO::readRow(const SqlReader& reader, MessageCacheType box, const Hash& page) {
  const int id = Global::INT32(reader["messageid"]);
  if (box == MessageCacheType::inbox) {
    const int isSys = Global::INT32(reader["isSys"]);
    const std::string body = Global::GetString(reader["messageBody"]);
    const Hash record =
        SerializationUtils::HashObjectToHashtable(JSONParse::Parse(Global::GetString(reader["message"])));
    if (!record) return;
    // The row's id is the one that marks and deletes reach, whatever a damaged body says.
    record.setLeaf("messageId", id);
    record.setLeaf("messageRead", Global::INT32(reader["isRead"]));
    record.setLeaf("isSys", isSys);
    record.ensure("boxContent").setLeaf("messageBody", body);
    record.setLeaf("message", body);
    page.set(fmt::format("{}_{}", id, isSys), record);
  } else {
    const Hash record = SerializationUtils::BytesToHashtable(Global::GetString(reader["message"]));
    if (!record) return;
    record.setLeaf(box == MessageCacheType::outbox ? "messageId" : "marchReportId", id);
    record.setLeaf("messageRead", Global::INT32(reader["isRead"]));
    if (box == MessageCacheType::outbox) record.setLeaf("isSys", 0);
    page.set(std::to_string(id), record);
  }
}

// Newest first; the row's own id last orders mails of one moment as the index does.
const MessageDAO::PageQuery MessageDAO::kInboxPages{"newinbox", {"unixTime", "messageid", "id"}};
const MessageDAO::PageQuery MessageDAO::kOutboxPages{"outbox", {"unixTime", "messageid", "id"}};
const MessageDAO::PageQuery MessageDAO::kReportPages{"report", {"messageid", "id"}};

Hash MessageDAO::SelectInboxMessages(int pageNo, int pageSize) {
  return selectPage(kInboxPages, pageNo, pageSize, MessageCacheType::inbox);
}

Hash MessageDAO::SelectOutBoxMessages(int pageNo, int pageSize) {
  return selectPage(kOutboxPages, pageNo, pageSize, MessageCacheType::outbox);
}

Hash MessageDAO::SelectReports(int pageNo, int pageSize) {
  return selectPage(kReportPages, pageNo, pageSize, MessageCacheType::report);
}

void MessageDAO::SetMessageReaded(int messageId, bool isSys) {
  const Ids ids{std::to_string(messageId)};
  isSys ? SetMessagesReaded(&ids, nullptr) : SetMessagesReaded(nullptr, &ids);
}

std::vector<std::pair<std::string, bool>> MessageDAO::ReadStates(MessageCacheType box, const Ids& ids) {
  if (!isReady || !db_ || ids.empty()) return {};
  auto [in, parameters] = idsIn(ids);
  const std::string table = box == MessageCacheType::outbox   ? "[outbox] WHERE "
                            : box == MessageCacheType::report ? "[report] WHERE "
                            : box == MessageCacheType::sysbox ? "[newinbox] WHERE [isSys]='1' AND "
                                                              : "[newinbox] WHERE [isSys]='0' AND ";
  OpenDB();
  std::vector<std::pair<std::string, bool>> states;
  try {
    SqlReader reader = db_->ExcuteReader("SELECT [messageid],[isRead] FROM " + table + in, parameters);
    while (reader.Read())
      states.emplace_back(std::to_string(Global::INT64(reader["messageid"])), Global::INT32(reader["isRead"]) == 1);
  } catch (...) {
    CloseDB();
    throw;
  }
  return states;
}

void MessageDAO::SetMessagesReaded(const Ids* sysIds, const Ids* inboxIds) {
  Statements statements;
  for (const auto& [ids, sys] : {std::pair{sysIds, "1"}, std::pair{inboxIds, "0"}}) {
    if (!ids || ids->empty()) continue;
    auto [in, parameters] = idsIn(*ids);
    statements.push_back({"UPDATE [newinbox] SET [isRead]='1' WHERE [isSys]='" + std::string(sys) + "' AND " + in,
                          std::move(parameters)});
  }
  write(statements, kInboxCounts);
}

void MessageDAO::SetReportRead(int messageId) { SetReportsRead({messageId}); }

void MessageDAO::SetReportsRead(const std::vector<int>& messageIds) {
  Statements statements;
  if (!messageIds.empty()) {
    Ids ids;
    for (const int id : messageIds) ids.push_back(std::to_string(id));
    auto [in, parameters] = idsIn(ids);
    statements.push_back({"UPDATE [report] SET [isRead]='1' WHERE " + in, std::move(parameters)});
  }
  write(statements, kReportCounts);
}

void MessageDAO::_DeleteInboxInternal(const Statements& statements) { write(statements, kInboxCounts); }
void MessageDAO::_DeleteOutboxInternal(const Statements& statements) { write(statements, kOutboxCounts); }
void MessageDAO::_DeleteReportsInternal(const Statements& statements) { write(statements, kReportCounts); }

void MessageDAO::DeleteAllInbox() { _DeleteInboxInternal({{"DELETE FROM [newinbox]", {}}}); }

void MessageDAO::DeleteInbox(int messageId, bool isSys) {
  _DeleteInboxInternal({{"DELETE FROM [newinbox] WHERE [isSys]=@isSys AND [messageid]=@id",
                         {{"@isSys", std::int64_t{isSys ? 1 : 0}}, {"@id", std::int64_t{messageId}}}}});
}

void MessageDAO::DeleteInboxs(const Ids* inboxIds, const Ids* sysIds) {
  Statements statements;
  for (const auto& [ids, sys] : {std::pair{inboxIds, "0"}, std::pair{sysIds, "1"}}) {
    if (!ids || ids->empty()) continue;
    auto [in, parameters] = idsIn(*ids);
    statements.push_back(
        {"DELETE FROM [newinbox] WHERE [isSys]='" + std::string(sys) + "' AND " + in, std::move(parameters)});
  }
  if (!statements.empty()) _DeleteInboxInternal(statements);
}

void MessageDAO::DeleteAllOutbox() { _DeleteOutboxInternal({{"DELETE FROM [outbox]", {}}}); }

void MessageDAO::DeleteOutbox(int messageId) {
  _DeleteOutboxInternal({{"DELETE FROM [outbox] WHERE [messageid]=@id", {{"@id", std::int64_t{messageId}}}}});
}

void MessageDAO::DeleteOutboxs(const Ids* ids) {
  if (!ids || ids->empty()) return;
  auto [in, parameters] = idsIn(*ids);
  _DeleteOutboxInternal({{"DELETE FROM [outbox] WHERE " + in, std::move(parameters)}});
}

void MessageDAO::DeleteAllReports() { _DeleteReportsInternal({{"DELETE FROM [report]", {}}}); }

void MessageDAO::DeleteReport(int messageId) {
  _DeleteReportsInternal({{"DELETE FROM [report] WHERE [messageid]=@id", {{"@id", std::int64_t{messageId}}}}});
}

void MessageDAO::DeleteReports(const Ids* ids) {
  if (!ids || ids->empty()) return;
  auto [in, parameters] = idsIn(*ids);
  _DeleteReportsInternal({{"DELETE FROM [report] WHERE " + in, std::move(parameters)}});
}

// The counters are read again, so that a cache without its header row counts nothing, as it stores nothing more.
void MessageDAO::DeleteHeader() { _DeleteReportsInternal({{"DELETE FROM [header]", {}}}); }

void MessageDAO::ClearHeader() {
  write({{"UPDATE [header] SET [inboxmaxid]=0,[inboxminid]=0,[reportmaxid]=0,[reportminid]=0,[outboxmaxid]=0,"
          "[outboxminid]=0,[sysmaxid]=0,[sysminid]=0,[unreadInboxCount]=0,[unreadReportCount]=0,"
          "[allReportCount]=0,[allInboxCount]=0,[allOutboxCount]=0",
          {}}},
        {});
}

void MessageDAO::ClearAllDB() {
  DeleteAllInbox();
  DeleteAllOutbox();
  DeleteAllReports();
  ClearHeader();
}

}  // namespace vellgard
