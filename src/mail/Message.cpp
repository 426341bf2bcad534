/*
 * Keeps mail and march reports in step between the realm, a local cache and the header lists in
 * memory. A download takes the newest id from the cache, asks the realm with it, and stores the
 * answer before its callback runs. A change goes to changeCache in two forms, as a write and as an
 * owed change, and tellRealm or tellEmptied may send it to the realm. Counts and pages come from
 * the cache, or from the box as the owed changes make it. Mail and reports share one download
 * flag, so one of them loads at a time.
 */
#include "mail/Message.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/DBAccess.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/runtime/Log.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"

namespace vellgard {
namespace {

/// Player names, races, alliance and city names that a getReport.php answer gives, written into one entry.
void resolveNames(const Hash& entry, const Hash& players, const Hash& alliances, const Hash& cities) {
  const auto id = [&](const std::string& key) { return entry.has(key) ? entry.child(key).toLong() : 0; };
  const auto put = [&](const std::string& field, const Hash& table, const std::string& key) {
    // A name that the answer does not give is written as empty text, so the field exists wherever
    // its id was looked up.
    const Hash found = table ? table.child(key) : Hash();
    entry.setLeaf(field, found && found.hasValue() ? found.value() : engine::Value(std::string()));
  };
  const auto type = id("marchType");
  // In these two types each side names its own server, and the lookup keys end with it: player 42
  // on server 7 is "p42_7", and alliance 5 is "a_5_7", with an underscore that "a5" in the plain
  // form lacks. A side without a server gets no names.
  if (type == 18 || type == 19) {
    for (const std::string side : {"0", "1"}) {
      const auto server = id("side" + side + "ServerId");
      if (server <= 0) continue;
      const std::string suffix = "_" + std::to_string(server);
      if (const auto alliance = id("side" + side + "AllianceId"); alliance > 0)
        put("s" + side + "AlcName", alliances, "a_" + std::to_string(alliance) + suffix);
      if (const auto player = id("side" + side + "PlayerId"); player > 0) {
        put("s" + side + "Name", players, "p" + std::to_string(player) + suffix);
        put("s" + side + "Race", players, "r" + std::to_string(player) + suffix);
      }
      if (const auto city = id("side" + side + "CityId"); city > 0)
        put("s" + side + "CityName", cities, "c" + std::to_string(city) + suffix);
    }
    return;
  }
  for (const std::string side : {"0", "1"})
    if (const auto alliance = id("side" + side + "AllianceId"); alliance > 0)
      put("s" + side + "AlcName", alliances, "a" + std::to_string(alliance));
  for (const std::string side : {"0", "1"})
    if (const auto player = id("side" + side + "PlayerId"); player > 0) {
      put("s" + side + "Name", players, "p" + std::to_string(player));
      put("s" + side + "Race", players, "r" + std::to_string(player));
    }
  for (const std::string side : {"0", "1"})
    if (const auto city = id("side" + side + "CityId"); city > 0)
      put("s" + side + "CityName", cities, "c" + std::to_string(city));
}

/// Item rewards that a report carries are the player's as soon as it arrives. A report filed before the seed was taken
/// is already counted in it, as when the fight happened while the player was away.
void creditRewards(const Hash& entry) {
  const Hash content = entry.child("boxContent");
  if (!content) return;
  // A report without a time is credited. One filed at the very moment of the count is taken as
  // counted already.
  if (const std::int64_t filed = entry.child("reportUnixTime").toLong();
      filed > 0 && filed <= MyItems::instance().countedAt())
    return;
  std::vector<Hash> tables;
  if (const Hash dragons = content.child("dragons"))
    tables.insert(tables.end(), {dragons.child("k"), dragons.child("r")});
  tables.push_back(content.at("personalBossRewards.r"));
  tables.push_back(content.at("rallyBossRewards.r"));
  // A pair that names no item or no count is damaged, and credits nothing, while the others still do.
  for (const Hash& table : tables) {
    if (!table) continue;
    for (const auto& [key, quantity] : table->Table()) {
      // The key's first character is a prefix, so "i123" names item 123.
      const auto item = key.size() > 1 ? Text::parseInteger(key.substr(1)) : std::nullopt;
      const std::int64_t count = quantity.toLong();
      // Both bounds are tested before the casts to int below, which would otherwise cut a larger
      // number to a wrong one.
      if (item && *item > 0 && *item <= INT32_MAX && count > 0 && count <= INT32_MAX)
        MyItems::instance().AddItem(int(*item), int(count));
    }
  }
}

// System mail has no list of its own and gives null here; view finds it in the inbox list by its
// isSys mark.
std::vector<Hash>* listOf(std::vector<Hash>& inbox, std::vector<Hash>& reports, std::vector<Hash>& outbox,
                          MessageCacheType box) {
  switch (box) {
    case MessageCacheType::inbox:
      return &inbox;
    case MessageCacheType::report:
      return &reports;
    case MessageCacheType::outbox:
      return &outbox;
    default:
      return nullptr;
  }
}

}  // namespace

Message::Message() : tvuid(Datas::Instance().tvuid()) {}

// A database failure answers for itself. A file failure counts as a refusal for these four codes,
// a full, read-only or forbidden storage; any other kind of failure does not.
bool Message::refusedByStorage(const std::exception& failure) {
  if (const auto* database = dynamic_cast<const DatabaseError*>(&failure)) return database->isRefusedByStorage();
  const auto* file = dynamic_cast<const std::filesystem::filesystem_error*>(&failure);
  if (!file) return false;
  const std::error_code code = file->code();
  return code == std::errc::no_space_on_device || code == std::errc::read_only_file_system ||
         code == std::errc::permission_denied || code == std::errc::operation_not_permitted;
}

// Answers true when the failure has been dealt with and false when it is neither a refusal nor a
// corrupt database. A refusal leaves the file as it is, while a corrupt file is destroyed and an
// error is pushed whose callback restarts the game.
bool Message::priv_onDBSQLiteException(const std::exception& failure) {
  Global::Log(failure.what());
  // A device whose storage is full, read-only or holds the file locked keeps the game going: what could not be stored
  // is asked for again at the next refresh, as the realm still counts it new, and the screens show what the cache
  // holds.
  if (refusedByStorage(failure)) {
    // The counts follow what can be read: none while the file is locked, as its box shows none.
    MessageDAO::ForgetStatistics();
    // Told once, not at every count that the HUD reads while the cache is refused.
    static std::string told;
    // The exchange stores the new text in any case, so a failure is logged when it differs from
    // the one just before it.
    if (std::exchange(told, failure.what()) != failure.what())
      engine::log::warning("The storage refuses the mail cache: {}", failure.what());
    return true;
  }
  const auto* database = dynamic_cast<const DatabaseError*>(&failure);
  if (!database || !database->isCorrupt()) return false;
  // The new file is filled from the realm, which already holds every change owed here.
  owed_.clear();
  owedShown_.clear();
  MessageDAO::getInstance().DestroyDB();
  ErrorMgr::instance().PushError("", Datas::getArString("Error.err_1"), true, "",
                                 [] { GameMain::instance().restartGame(); });
  return true;
}

vellgard::MessageStatistics Message::MessageStatistics() {
  try {
    MessageDAO& dao = MessageDAO::getInstance();
    settleOrRead(dao);
    // While changes are owed, the counts are those of the box as they make it.
    return owedShown_.empty() ? dao.MessageStatistics() : owedShown_.counted(dao);
  } catch (const std::exception& failure) {
    // A cache that the storage refuses counts nothing until it lets it be.
    if (priv_onDBSQLiteException(failure) && refusedByStorage(failure)) return {};
    throw;
  }
}

// Empty when the cache could not be read, which MessageStatistics would hide behind zero counts: a
// download begun from those would ask the realm with an id of 0 and not with the newest one held.
std::optional<vellgard::MessageStatistics> Message::countsToDownload() {
  std::optional<vellgard::MessageStatistics> counts;
  onCache([&](MessageDAO& dao) { counts = dao.MessageStatistics(); });
  return counts;
}

void Message::DownLoadInboxs(bool isSys, const Callback& callback) {
  _DownLoadMessages(isSys ? MessageCacheType::sysbox : MessageCacheType::inbox, callback);
}

void Message::DownLoadOutboxs(const Callback& callback) { _DownLoadMessages(MessageCacheType::outbox, callback); }

void Message::_DownLoadMessages(MessageCacheType box, const Callback& callback) {
  // A call made while another download runs is dropped along with its callback, which is then
  // never called.
  if (downloadMessageDoing) return;
  const auto counts = countsToDownload();
  if (!counts) return;
  const int maxId = box == MessageCacheType::inbox    ? counts->InboxMaxId
                    : box == MessageCacheType::sysbox ? counts->SysMaxId
                                                      : counts->OutboxMaxId;
  // Raised only after the counts are in hand, since the return above would otherwise leave it up
  // and block later downloads.
  downloadMessageDoing = true;
  LoomNet::reqNewShowList(
      {"GET_ALL_MESSAGES_FOR_USER_INBOX", nameOf(box), maxId, -1}, guard([this, box, callback](const Hash& answer) {
        // Lowered before anything that can throw, and before the callback, which may therefore
        // start the next download.
        downloadMessageDoing = false;
        const Hash mails = answer.child("message");
        if (!mails) throw std::runtime_error("the mail list has no \"message\"");
        const std::vector<Hash> records = mails.values();
        bool stored = false;
        onCache([&](MessageDAO& dao) {
          if (box == MessageCacheType::outbox)
            dao.InsertOutBoxMessage(records);
          else
            dao.InsertInboxMessage(records, box == MessageCacheType::sysbox);
          // Set last, so it stays false when the insert throws or is not run, and the callback
          // does not announce mail that was not stored.
          stored = true;
        });
        if (stored && callback) callback();
      }),
      // The mail is read again at the next refresh.
      hearingLostAnswers(guard([this](const std::string&, const std::string&) { downloadMessageDoing = false; })));
}

void Message::DownLoadReports(bool isLadderWar, const Callback& callback) {
  if (downloadMessageDoing) return;
  const auto counts = countsToDownload();
  if (!counts) return;
  const int maxId = counts->ReportMaxId;
  downloadMessageDoing = true;
  LoomNet::reqNewShowMarchReportsList(
      {maxId, "-1", "-1", isLadderWar ? "1" : "0"}, guard([this, callback](const Hash& answer) {
        // Lowers the flag on each way out, a throw from storeReports included. It does so after
        // the callback has run, so a download that the callback starts is dropped, unlike in
        // _DownLoadMessages.
        struct Done {
          bool& flag;
          ~Done() { flag = false; }
        } done{downloadMessageDoing};
        storeReports(answer, callback);
      }),
      // The reports are read again at the next refresh.
      hearingLostAnswers(guard([this](const std::string&, const std::string&) { downloadMessageDoing = false; })));
}

void Message::storeReports(const Hash& answer, const Callback& callback) {
  if (GameMain::exists()) GameMain::instance().MapAttackRefresh();
  const Hash entries = answer.child("arReports");
  // An empty list is a normal answer and goes on with no records; a missing key means a wrong
  // answer and throws.
  if (!answer.has("arReports")) throw std::runtime_error("the report list has no \"arReports\"");
  const Hash players = answer.child("arPlayerNames"), alliances = answer.child("arAllianceNames"),
             cities = answer.child("arCityNames");
  std::vector<Hash> records;
  for (const Hash& entry : entries ? entries.values() : std::vector<Hash>{}) {
    if (!entry || entry.hasValue()) continue;
    // The name tables come with this answer and are not stored by themselves, so the names have to
    // be in the entry before it is inserted.
    resolveNames(entry, players, alliances, cities);
    records.push_back(entry);
  }
  bool stored = false;
  onCache([&](MessageDAO& dao) {
    dao.InsertReportMessage(records);
    stored = true;
  });
  if (!stored) return;
  // Rewards are credited once the reports are stored, so that a failed store that fetches them again credits once.
  for (const Hash& entry : records) creditRewards(entry);
  if (callback) callback();
}

void Message::view(const std::string& boxType, int messageId, const ContentFunc& resultFunc, bool isSys) {
  if (boxType == "inbox") {
    // The list holds player and system mail together, so the id is matched along with isSys.
    const auto header = std::ranges::find_if(g_inboxHeaders, [&](const Hash& mail) {
      return mail.child("messageId").toInt() == messageId && mail.child("isSys").toInt() == (isSys ? 1 : 0);
    });
    if (header == g_inboxHeaders.end()) return;
    // Copied out of the list, because resultFunc may lead to a change of g_inboxHeaders that
    // leaves the iterator dangling while found is still needed.
    const Hash found = *header;
    if (resultFunc) resultFunc(found.child("boxContent"));
    if (found.child("messageRead").toInt() == 0) {
      found.setLeaf("messageRead", "1");
      // The second function captures by reference, so it has to be called before this method
      // returns; the first carries its own copies.
      changeCache([messageId, isSys](MessageDAO& dao) { dao.SetMessageReaded(messageId, isSys); },
                  [&](OwedMail& owed) {
                    owed.read(isSys ? MessageCacheType::sysbox : MessageCacheType::inbox, {std::to_string(messageId)});
                  });
      tellRealm(true, isSys ? MessageCacheType::sysbox : MessageCacheType::inbox, {std::to_string(messageId)});
    }
  } else if (boxType == "outbox") {
    const auto header = std::ranges::find_if(
        g_outboxHeaders, [&](const Hash& mail) { return mail.child("messageId").toInt() == messageId; });
    if (header != g_outboxHeaders.end() && resultFunc) resultFunc(header->child("boxContent"));
  }
}

// Marks the report read before handing over its content, where view does it after. Both leave
// quietly, with no call of resultFunc, when the id is not in the list in memory.
void Message::viewMarchReport(int rid, int /*side*/, const ContentFunc& resultFunc) {
  const auto header =
      std::ranges::find_if(g_reportHeaders, [&](const Hash& report) { return report.child("rid").toInt() == rid; });
  if (header == g_reportHeaders.end()) return;
  const Hash found = *header;
  if (found.child("messageRead").toInt() == 0) {
    found.setLeaf("messageRead", "1");
    changeCache([rid](MessageDAO& dao) { dao.SetReportRead(rid); },
                [&](OwedMail& owed) { owed.read(MessageCacheType::report, {std::to_string(rid)}); });
    tellRealm(true, MessageCacheType::report, {std::to_string(rid)});
  }
  if (resultFunc) resultFunc(found.child("boxContent"));
}

void Message::SendMessage(const std::string& to, const std::string& subject, const std::string& message,
                          const AnswerFunc& resultFunc) {
  // The caller hears of a message that was sent; when "ok" is not true, resultFunc is not called.
  LoomNet::reqSend({to, subject, message, "COMPOSED_MAIL"}, [resultFunc](const Hash& answer) {
    if (answer.child("ok").toBool() && resultFunc) resultFunc(answer);
  });
}

void Message::SetInboxsRead(const Ids& ids, const Callback& callback) {
  // SetMessagesReaded takes system ids first and inbox ids second, the other way round from
  // DeleteInboxs, with null for the box that is not meant.
  changeCache([ids](MessageDAO& dao) { dao.SetMessagesReaded(nullptr, &ids); },
              [&](OwedMail& owed) { owed.read(MessageCacheType::inbox, ids); });
  tellRealm(true, MessageCacheType::inbox, ids);
  if (callback) callback();
}

void Message::SetSysboxsRead(const Ids& ids, const Callback& callback) {
  changeCache([ids](MessageDAO& dao) { dao.SetMessagesReaded(&ids, nullptr); },
              [&](OwedMail& owed) { owed.read(MessageCacheType::sysbox, ids); });
  tellRealm(true, MessageCacheType::sysbox, ids);
  if (callback) callback();
}

void Message::SetReportsRead(const std::vector<int>& ids, const Callback& callback) {
  Ids named;
  std::ranges::transform(ids, std::back_inserter(named), [](int id) { return std::to_string(id); });
  changeCache([ids](MessageDAO& dao) { dao.SetReportsRead(ids); },
              [&](OwedMail& owed) { owed.read(MessageCacheType::report, named); });
  tellRealm(true, MessageCacheType::report, named);
  if (callback) callback();
}

void Message::DeleteInboxMessages(const Ids& ids, const Callback& callback) {
  // With no ids the cache and the realm are both left alone, yet the callback still runs.
  if (!ids.empty())
    changeCache([ids](MessageDAO& dao) { dao.DeleteInboxs(&ids, nullptr); },
                [&](OwedMail& owed) { owed.deleted(MessageCacheType::inbox, ids); });
  tellRealm(false, MessageCacheType::inbox, ids);
  if (callback) callback();
}

void Message::DeleteSysMessages(const Ids& ids, const Callback& callback) {
  // Inbox ids come first and system ids second here, so the null is in the other place than in
  // SetSysboxsRead.
  if (!ids.empty())
    changeCache([ids](MessageDAO& dao) { dao.DeleteInboxs(nullptr, &ids); },
                [&](OwedMail& owed) { owed.deleted(MessageCacheType::sysbox, ids); });
  tellRealm(false, MessageCacheType::sysbox, ids);
  if (callback) callback();
}

void Message::DeleteOutboxMessages(const Ids& ids, const Callback& callback) {
  if (!ids.empty())
    changeCache([ids](MessageDAO& dao) { dao.DeleteOutboxs(&ids); },
                [&](OwedMail& owed) { owed.deleted(MessageCacheType::outbox, ids); });
  tellRealm(false, MessageCacheType::outbox, ids);
  if (callback) callback();
}

void Message::DeleteReportMessages(const Ids& ids, const Callback& callback) {
  if (!ids.empty())
    changeCache([ids](MessageDAO& dao) { dao.DeleteReports(&ids); },
                [&](OwedMail& owed) { owed.deleted(MessageCacheType::report, ids); });
  tellRealm(false, MessageCacheType::report, ids);
  if (callback) callback();
}

// Changes the cache and sends the realm no request, unlike DeleteInboxMessages. An id of 0 or less
// ends the call without the callback.
void Message::DeleteMessageInbox(int messageId, bool isSys, const Callback& callback) {
  if (messageId <= 0) return;
  changeCache([messageId, isSys](MessageDAO& dao) { dao.DeleteInbox(messageId, isSys); },
              [&](OwedMail& owed) {
                owed.deleted(isSys ? MessageCacheType::sysbox : MessageCacheType::inbox, {std::to_string(messageId)});
              });
  if (callback) callback();
}

void Message::DeleteMessageOutbox(int messageId, const Callback& callback) {
  if (messageId <= 0) return;
  changeCache([messageId](MessageDAO& dao) { dao.DeleteOutbox(messageId); },
              [&](OwedMail& owed) { owed.deleted(MessageCacheType::outbox, {std::to_string(messageId)}); });
  if (callback) callback();
}

// As with the single mail deletes, the realm is sent nothing and an id of 0 or less skips the
// callback.
void Message::DeleteReport(int reportId, const Callback& callback) {
  if (reportId <= 0) return;
  changeCache([reportId](MessageDAO& dao) { dao.DeleteReport(reportId); },
              [&](OwedMail& owed) { owed.deleted(MessageCacheType::report, {std::to_string(reportId)}); });
  if (callback) callback();
}

// The realm is told first, because tellEmptied reads the newest ids from the cache and would find
// none once the boxes are deleted. One delete covers both player and system mail, while the realm
// and the owed changes take them as two boxes.
void Message::EmptyInboxMessages(const Callback& callback) {
  tellEmptied(MessageCacheType::inbox);
  tellEmptied(MessageCacheType::sysbox);
  changeCache([](MessageDAO& dao) { dao.DeleteAllInbox(); },
              [](OwedMail& owed) {
                owed.emptied(MessageCacheType::inbox);
                owed.emptied(MessageCacheType::sysbox);
              });
  if (callback) callback();
}

void Message::EmptyOutboxMessages(const Callback& callback) {
  tellEmptied(MessageCacheType::outbox);
  changeCache([](MessageDAO& dao) { dao.DeleteAllOutbox(); },
              [](OwedMail& owed) { owed.emptied(MessageCacheType::outbox); });
  if (callback) callback();
}

void Message::EmptyReportMessages(const Callback& callback) {
  // Comes before the delete, for the newest report id is read from the cache.
  tellEmptied(MessageCacheType::report);
  changeCache([](MessageDAO& dao) { dao.DeleteAllReports(); },
              [](OwedMail& owed) { owed.emptied(MessageCacheType::report); });
  if (callback) callback();
}

// Empties the four boxes in the cache alone; no request goes to the realm from here.
void Message::ClearCache() {
  changeCache([](MessageDAO& dao) { dao.ClearAllDB(); },
              [](OwedMail& owed) {
                for (const MessageCacheType box : {MessageCacheType::inbox, MessageCacheType::sysbox,
                                                   MessageCacheType::outbox, MessageCacheType::report})
                  owed.emptied(box);
              });
}

namespace {

/// The realm's copy follows what this cache holds already; a refusal (mail that the realm holds no longer) or a lost
/// answer changes nothing here and shows nothing, as the player waits on neither.
FailureFunc unheeded() {
  return hearingLostAnswers([](const std::string&, const std::string&) {});
}

}  // namespace

// Ids 3 and 8 go out as the one text "3,8". An empty list is stopped here, so callers need not
// test for it.
void Message::tellRealm(bool read, MessageCacheType box, const Ids& ids) {
  if (ids.empty()) return;
  const Params form{fmt::format("{}", fmt::join(ids, ",")), nameOf(box)};
  read ? LoomNet::reqMarkMessagesRead(form, {}, unheeded()) : LoomNet::reqDeleteMessage(form, {}, unheeded());
}

void Message::tellEmptied(MessageCacheType box) {
  // The newest that the cache holds, which it can tell while it still owes other changes: the realm hears of the
  // emptying whether or not the cache can take it.
  std::optional<vellgard::MessageStatistics> counts;
  readCache([&](MessageDAO& dao) { counts = dao.MessageStatistics(); });
  if (!counts) return;
  const int newest = box == MessageCacheType::inbox    ? counts->InboxMaxId
                     : box == MessageCacheType::sysbox ? counts->SysMaxId
                     : box == MessageCacheType::outbox ? counts->OutboxMaxId
                                                       : counts->ReportMaxId;
  // A newest id of 0 means that the cache knows of nothing to empty in this box.
  if (newest > 0) LoomNet::reqEmptyMessages({nameOf(box), newest}, {}, unheeded());
}

int Message::CountPage(MessageCacheType box) {
  // While changes are owed, the pages are cut from the rows that they leave, and counted as the counts show them.
  const vellgard::MessageStatistics counts = MessageStatistics();
  switch (box) {
    case MessageCacheType::inbox:
      return counts.InboxPageCount(pageSize);
    case MessageCacheType::report:
      return counts.ReportPageCount(pageSize);
    case MessageCacheType::outbox:
      return counts.OutboxPageCount(pageSize);
    default:
      return 0;
  }
}

int Message::getHeadersCount(MessageCacheType box) const {
  // The cast is there because listOf takes lists it could change; nothing is changed through it
  // here.
  auto& self = const_cast<Message&>(*this);
  const auto* list = listOf(self.g_inboxHeaders, self.g_reportHeaders, self.g_outboxHeaders, box);
  return list ? static_cast<int>(list->size()) : 0;
}

Hash Message::getMessageHeader(MessageCacheType box, int index) const {
  auto& self = const_cast<Message&>(*this);
  const auto* list = listOf(self.g_inboxHeaders, self.g_reportHeaders, self.g_outboxHeaders, box);
  // A wrong index or a box without a list gives an empty Hash, so the caller can ask without
  // testing the count first.
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return {};
  return (*list)[static_cast<std::size_t>(index)];
}

}  // namespace vellgard
