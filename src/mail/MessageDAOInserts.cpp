// Storing downloaded mail and reports: each record is mapped to its row alone, and one that cannot be is left out.
#include <fmt/format.h>

#include "core/Global.h"
#include "engine/runtime/Log.h"
#include "mail/MessageDAO.h"
#include "mail/SerializationUtils.h"

namespace vellgard {
namespace {

const std::vector<std::string> kInboxParams{"@messageid", "@messageBody", "@message", "@isSys",
                                            "@unixTime",  "@isRead",      "@isDel"};
const std::vector<std::string> kOutboxParams{"@messageid", "@message", "@unixTime", "@isRead", "@isDel"};
const std::vector<std::string> kReportParams{"@messageid", "@message", "@isRead", "@isDel"};

/// A value that the mapping must find: a record without it is left out of its batch.
Hash required(const Hash& record, std::string_view key) {
  const Hash value = record.child(key);
  if (!value) throw std::runtime_error(fmt::format("the record lacks \"{}\"", key));
  return value;
}

/// The id of a mail: a record whose id is no number cannot be mapped, so that only numbers reach the id column, of
/// which the highest is the place the next download starts from.
engine::Value idOf(const Hash& record) { return std::int64_t{Global::INT32(required(record, "messageId"))}; }

/// A flag of a record as the cache keeps it, 1 or 0; what is not 1 counts as 0.
engine::Value flagOf(const Hash& record, std::string_view key) {
  return std::int64_t{required(record, key).toLong() == 1 ? 1 : 0};
}

/// The numbers that the screens read of a stored mail: a mail with text where one of them belongs cannot be mapped.
void checkNumbers(const Hash& record) {
  for (const std::string_view key : {"messageType", "fromUserId", "toUserId", "fromAllianceId"})
    if (const Hash value = record.child(key)) Global::INT32(value);
  if (const Hash value = record.at("boxContent.isInvitation")) Global::INT32(value);
}

std::string trimOf(const std::string& table, const std::string& where) {
  const std::string filter = where.empty() ? "" : " WHERE " + where;
  const std::string also = where.empty() ? "" : where + " AND ";
  return "DELETE FROM [" + table + "] WHERE " + also + "[messageid] <= (SELECT [messageid] FROM [" + table + "]" +
         filter + " ORDER BY [messageid] DESC LIMIT {0},1)";
}

}  // namespace

template <class Map>
void MessageDAO::insertBatch(const std::string& insert, const std::vector<std::string>& names, const Records& records,
                             Map map, const std::string& trim, int limit, const std::string& header) {
  if (!IsReady() || !db_ || records.empty()) return;
  ++changes_;
  OpenDB();
  try {
    SqlTransaction transaction(db_->getDbCon());
    // One record at a time, so that one that cannot be mapped is reported and skipped, and the rest still go in.
    for (const Hash& record : records) {
      std::vector<engine::Value> values;
      const std::vector<Hash> single{record};
      db_->ExecuteNonQueryV(insert, single, names, [&](const Hash& item, int index, const std::string&) {
        if (index == 0) values = map(item);
        return values.at(static_cast<std::size_t>(index));
      });
    }
    db_->ExecuteNonQuery(fmt::format(fmt::runtime(trim), limit));
    db_->ExecuteNonQuery(header);
    transaction.Commit();
    _InitMessageStatistics(true);
  } catch (...) {
    CloseDB();
    throw;
  }
}

void MessageDAO::InsertInboxMessage(const Records& records, bool isSys) {
  const auto map = [](const Hash& record) {
    const Hash body = required(record, "message");
    const Hash boxContent = required(record, "boxContent");
    required(boxContent, "messageBody");
    checkNumbers(record);
    std::vector<engine::Value> values{idOf(record), body.toText()};
    const engine::Value isSysbox = flagOf(record, "isSysbox"), unixTime = required(record, "unixTime").toLong(),
                        isRead = flagOf(record, "messageRead");
    record.setLeaf("message", " ");
    boxContent.setLeaf("messageBody", " ");
    values.push_back(record.toJson());
    values.push_back(isSysbox);
    values.push_back(unixTime);
    values.push_back(isRead);
    values.push_back("0");
    return values;
  };
  const std::string sys = isSys ? "1" : "0";
  try {
    insertBatch(
        "INSERT INTO [newinbox] ([messageid],[messageBody],[message],[isSys],[unixTime],[isRead],[isDel]) "
        "VALUES (@messageid,@messageBody,@message,@isSys,@unixTime,@isRead,@isDel)",
        kInboxParams, records, map, trimOf("newinbox", "[isSys]='" + sys + "'"), kInboxLimit,
        "UPDATE [header] SET [" + std::string(isSys ? "sysmaxid" : "inboxmaxid") +
            "]=(SELECT max(messageid) FROM [NEWINBOX] WHERE [isSys]='" + sys +
            "'),[unreadInboxCount]=(SELECT count(*) FROM [newinbox] WHERE [isRead]='0'),"
            "[allInboxCount]=(SELECT count(*) FROM [newinbox])");
  } catch (const std::exception& failure) {
    engine::log::warning("INSERT INTO [newinbox] failed: {}", failure.what());
    throw;
  }
}

void MessageDAO::InsertOutBoxMessage(const Records& records) {
  const auto map = [](const Hash& record) {
    checkNumbers(record);
    const engine::Value id = idOf(record), unixTime = required(record, "unixTime").toLong(),
                        isRead = flagOf(record, "messageRead");
    return std::vector<engine::Value>{
        id, SerializationUtils::HashtableToBytes(SerializationUtils::HashObjectToHashtable(record)), unixTime, isRead,
        "0"};
  };
  insertBatch(
      "INSERT INTO [outbox] ([messageid],[message],[unixTime],[isRead],[isDel]) "
      "VALUES (@messageid,@message,@unixTime,@isRead,@isDel)",
      kOutboxParams, records, map, trimOf("outbox", ""), kOutboxLimit,
      "UPDATE [header] SET [outboxmaxid]=(SELECT max(messageid) FROM [outbox]),"
      "[allOutboxCount]=(SELECT count(*) FROM [outbox])");
}

void MessageDAO::InsertReportMessage(const Records& records) {
  const auto map = [](const Hash& record) {
    return std::vector<engine::Value>{
        static_cast<std::int64_t>(record.child("marchReportId").toInt()),
        SerializationUtils::HashtableToBytes(SerializationUtils::HashObjectToHashtable(record)),
        std::int64_t{record.child("reportStatus").toInt() == 1 ? 1 : 0}, std::int64_t{0}};
  };
  try {
    insertBatch(
        "INSERT INTO [report] ([messageid],[message],[isRead],[isDel]) "
        "VALUES (@messageid,@message,@isRead,@isDel)",
        kReportParams, records, map, trimOf("report", ""), kReportLimit,
        "UPDATE [header] SET [reportmaxid]=(SELECT max(messageid) FROM [report]),"
        "[unreadReportCount]=(SELECT count(*) FROM [report] WHERE [isRead]='0'),"
        "[allReportCount]=(SELECT count(*) FROM [report])");
  } catch (const std::exception& failure) {
    engine::log::warning("INSERT INTO [report] ERROR!!! >:{}", failure.what());
    throw;
  }
}

}  // namespace vellgard
