// A mail cache found damaged, cut short, without its tables or rows, or with rows planted in it.
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "core/DBAccess.h"
#include "core/RestartEventTrigger.h"
#include "engine/device/Files.h"
#include "mail/Message.h"
#include "mail/SerializationUtils.h"
#include "tests/mail/MailCacheFixture.h"

namespace vellgard {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Another program that holds the cache open inside a transaction of its own, over letters 1 to `last` that the game
/// stored and closed: "BEGIN IMMEDIATE" leaves the game reading but not writing, "BEGIN EXCLUSIVE" doing neither, until
/// `letGo`.
class AnotherProgram {
 public:
  AnotherProgram(MessageDAO& dao, int last, const char* hold) {
    dao.InsertInboxMessage(mails(1, last), false);
    dao.CloseDB();
    if (sqlite3_open(dao.databasePath().c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, hold, nullptr, nullptr, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("another program could not hold the cache: ") + sqlite3_errmsg(db));
  }
  AnotherProgram(const AnotherProgram&) = delete;
  AnotherProgram& operator=(const AnotherProgram&) = delete;
  ~AnotherProgram() { sqlite3_close_v2(db); }

  void letGo() {
    if (sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("another program could not let the cache go: ") + sqlite3_errmsg(db));
  }

 private:
  sqlite3* db = nullptr;
};

// A file whose counters are no numbers is damaged, and is told so as SQLite tells its own findings of damage.
TEST_F(MailCache, CountersThatAreNoNumbersAreADamagedFile) {
  MessageDAO& dao = ready();
  dao.InsertInboxMessage(mails(1, 2), false);
  dao.CloseDB();
  {
    DBAccess db;
    db.OpenDB(dao.databasePath());
    db.ExecuteNonQuery("UPDATE [header] SET [inboxmaxid]='x'");
    db.CloseDB();
  }
  RestartEventTrigger::OnRestart();
  try {
    ready().MessageStatistics();
    FAIL() << "damaged counters were read";
  } catch (const DatabaseError& failure) {
    EXPECT_TRUE(failure.isCorrupt()) << failure.what();
  }
}
// A stored row that cannot be read, as one whose flags are no numbers or whose record is no longer in its form, is left
// out of its page and taken from the cache; the other rows of the box still show, and the counts follow.
TEST_F(MailCache, ARowThatCannotBeReadIsTakenOutAlone) {
  MessageDAO& dao = ready();
  dao.InsertInboxMessage(mails(1, 3), false);
  dao.InsertOutBoxMessage({mail(4), mail(5)});
  dao.InsertReportMessage({report(6), report(7)});
  dao.CloseDB();
  {
    DBAccess db;
    db.OpenDB(dao.databasePath());
    db.ExecuteNonQuery("UPDATE [newinbox] SET [isSys]='y' WHERE [messageid]=1");
    db.ExecuteNonQuery("UPDATE [newinbox] SET [message]='not json' WHERE [messageid]=2");
    db.ExecuteNonQuery("UPDATE [outbox] SET [isRead]='r' WHERE [messageid]=4");
    db.ExecuteNonQuery("UPDATE [report] SET [message]=x'0001' WHERE [messageid]=6");
    db.CloseDB();
  }
  EXPECT_THAT(keysOf(dao.SelectInboxMessages(1, 10)), ElementsAre("3_0"));
  EXPECT_THAT(keysOf(dao.SelectOutBoxMessages(1, 10)), ElementsAre("5"));
  EXPECT_THAT(keysOf(dao.SelectReports(1, 10)), ElementsAre("7"));
  const vellgard::MessageStatistics& counts = dao.MessageStatistics();
  EXPECT_EQ(counts.AllInboxCount, 1);
  EXPECT_EQ(counts.AllOutBoxCount, 1);
  EXPECT_EQ(counts.AllReportCount, 1);
  EXPECT_EQ(counts.InboxMaxId, 3) << "the next download still goes on from the newest";
  EXPECT_THAT(keysOf(dao.SelectInboxMessages(1, 10)), ElementsAre("3_0"));
}
TEST_F(MailCache, ADamagedFileIsToldApartFromOtherFailures) {
  MessageDAO& dao = ready();
  const std::string path = dao.databasePath();
  { std::ofstream(path, std::ios::trunc) << std::string(4096, 'x'); }
  try {
    dao.InsertInboxMessage(mails(1, 1), false);
    FAIL() << "a damaged file stored mail";
  } catch (const DatabaseError& failure) {
    EXPECT_TRUE(failure.isCorrupt()) << failure.what();
  }
  EXPECT_FALSE(DatabaseError("The database is not open").isCorrupt());
}
// A storage that refuses the cache for now is no fault of the file's: one with no room left, one that can only be read
// (where SQLite cannot open a journal, nor a new file), and one whose file another program holds locked.
TEST_F(MailCache, AStorageThatRefusesTheCacheIsToldApartFromOtherFailures) {
  for (const int code : {SQLITE_FULL, SQLITE_READONLY, SQLITE_CANTOPEN, SQLITE_PERM, SQLITE_BUSY, SQLITE_LOCKED})
    EXPECT_TRUE(Message::refusedByStorage(DatabaseError("refused", code))) << code;
  for (const int code : {0, SQLITE_ERROR, SQLITE_CORRUPT, SQLITE_NOTADB, SQLITE_MISMATCH, SQLITE_CONSTRAINT})
    EXPECT_FALSE(Message::refusedByStorage(DatabaseError("failed", code))) << code;
  using std::filesystem::filesystem_error;
  for (const std::errc code :
       {std::errc::no_space_on_device, std::errc::read_only_file_system, std::errc::permission_denied})
    EXPECT_TRUE(Message::refusedByStorage(filesystem_error("refused", std::make_error_code(code))));
  EXPECT_FALSE(
      Message::refusedByStorage(filesystem_error("gone", std::make_error_code(std::errc::no_such_file_or_directory))));
  EXPECT_FALSE(Message::refusedByStorage(std::runtime_error("the record lacks \"messageId\"")));
}

// While another program holds the file locked, a sign-up's clearing of the cache and a delete are left undone, and a
// start reads no counts; once the lock goes, the cache holds what it held.
TEST_F(MailCache, ACacheHeldLockedByAnotherProgramIsLeftAsItIs) {
  AnotherProgram other(ready(), 3, "BEGIN EXCLUSIVE");
  EXPECT_NO_THROW(Message::getInstance().ClearCache());
  EXPECT_NO_THROW(Message::getInstance().DeleteMessageInbox(2, false, {}));
  RestartEventTrigger::OnRestart();
  ready();
  EXPECT_EQ(Message::getInstance().MessageStatistics().AllInboxCount, 0) << "nothing can be read under the lock";
  other.letGo();
  EXPECT_EQ(Message::getInstance().MessageStatistics().AllInboxCount, 3);
  EXPECT_THAT(keysOf(MessageDAO::getInstance().SelectInboxMessages(1, 10)), UnorderedElementsAre("1_0", "2_0", "3_0"));
}

// The city's count of new mail reads the cache every second. A change that a storage refused is not tried again at each
// of those reads, which would write in vain every second, but after an event that may have freed the storage, or after
// a wait; meanwhile the counts show the change all the same.
TEST_F(MailCache, ReadsTryTheRefusedChangesAgainOnlyWhenTheStorageMayTakeThem) {
  // Another program writes: the cache can be read, not written.
  AnotherProgram other(ready(), 3, "BEGIN IMMEDIATE");
  Message& mailModel = Message::getInstance();
  EXPECT_NO_THROW(mailModel.DeleteMessageInbox(2, false, {}));
  EXPECT_EQ(mailModel.MessageStatistics().AllInboxCount, 2);
  other.letGo();
  const auto cached = [] { return keysOf(MessageDAO::getInstance().SelectInboxMessages(1, 10)); };
  for (int second = 0; second < 3; ++second) EXPECT_EQ(mailModel.MessageStatistics().AllInboxCount, 2);
  EXPECT_THAT(cached(), UnorderedElementsAre("1_0", "2_0", "3_0")) << "the reads wait before they write again";
  mailModel.StorageMayHaveChanged();
  EXPECT_EQ(mailModel.MessageStatistics().AllInboxCount, 2);
  EXPECT_THAT(cached(), UnorderedElementsAre("1_0", "3_0"));
}

// A change or an answer of the realm writes anyway: the changes owed are made first, without waiting.
TEST_F(MailCache, AChangeMakesTheRefusedChangesAtOnce) {
  AnotherProgram other(ready(), 3, "BEGIN IMMEDIATE");
  Message& mailModel = Message::getInstance();
  EXPECT_NO_THROW(mailModel.DeleteMessageInbox(2, false, {}));
  other.letGo();
  EXPECT_NO_THROW(mailModel.DeleteMessageInbox(3, false, {}));
  EXPECT_THAT(keysOf(MessageDAO::getInstance().SelectInboxMessages(1, 10)), ElementsAre("1_0"));
  EXPECT_EQ(mailModel.MessageStatistics().AllInboxCount, 1);
}

// Letters deleted while the cache can only be read leave the pages full: each page but the last shows ten of the
// letters that remain, the later ones moving up as they will once the cache takes the change.
TEST_F(MailCache, LettersDeletedWhileTheCacheIsRefusedLeaveFullPages) {
  AnotherProgram other(ready(), 23, "BEGIN IMMEDIATE");
  Message& mailModel = Message::getInstance();
  for (const int id : {23, 20, 12, 11}) EXPECT_NO_THROW(mailModel.DeleteMessageInbox(id, false, {}));
  const auto listed = [&](int pageNo) {
    std::vector<int> ids;
    mailModel.ShowList("inbox", pageNo, [&](const Hash&, const std::vector<Hash>& headers) {
      for (const Hash& mail : headers) ids.push_back(mail.child("messageId").toInt());
    });
    return ids;
  };
  EXPECT_THAT(listed(1), ElementsAre(22, 21, 19, 18, 17, 16, 15, 14, 13, 10));
  EXPECT_THAT(listed(2), ElementsAre(9, 8, 7, 6, 5, 4, 3, 2, 1));
  EXPECT_THAT(listed(3), testing::IsEmpty());
  EXPECT_EQ(mailModel.CountPage(MessageCacheType::inbox), 2);
  other.letGo();
}

TEST_F(MailCache, AFileLeftWithoutItsTablesIsMadeAnew) {
  const std::string path = ready().databasePath();
  RestartEventTrigger::OnRestart();
  // What a start killed in the middle of the file's first transaction leaves.
  { std::ofstream(path, std::ios::trunc); }
  MessageDAO& dao = ready();
  dao.InsertInboxMessage(mails(1, 2), false);
  EXPECT_EQ(dao.MessageStatistics().AllInboxCount, 2);
}
// A file whose tables are not the cache's, as one that another make of the game left or one whose table lost a column,
// is made anew as one without tables is, where every later call on it failed.
TEST_F(MailCache, AFileWithOtherTablesIsMadeAnew) {
  const std::vector<std::pair<const char*, std::vector<const char*>>> others = {
      {"no inbox", {"DROP TABLE [newinbox]"}},
      {"an inbox without its bodies", {"ALTER TABLE [newinbox] DROP COLUMN [messageBody]"}},
      {"reports of another kind",
       {"DROP TABLE [report]", "CREATE TABLE [report] ([id] integer PRIMARY KEY, [x] text)"}},
      {"counters under other names", {"ALTER TABLE [header] RENAME COLUMN [inboxmaxid] TO [inboxMax]"}},
      // Without its row the counters would read 0 for good, and every download would ask for the whole box again.
      {"counters without their row", {"DELETE FROM [header]"}},
  };
  for (const auto& [kind, changes] : others) {
    SCOPED_TRACE(kind);
    RestartEventTrigger::OnRestart();
    MessageDAO& sound = ready();
    sound.InsertInboxMessage(mails(1, 2), false);
    sound.CloseDB();
    {
      DBAccess db;
      db.OpenDB(sound.databasePath());
      for (const char* change : changes) db.ExecuteNonQuery(change);
      db.CloseDB();
    }
    RestartEventTrigger::OnRestart();
    MessageDAO& dao = ready();
    dao.InsertInboxMessage(mails(3, 4), false);
    dao.InsertReportMessage({report(5)});
    EXPECT_EQ(dao.MessageStatistics().AllInboxCount, 2) << "the mail comes back from the realm";
    EXPECT_EQ(dao.MessageStatistics().InboxMaxId, 4);
    EXPECT_THAT(keysOf(dao.SelectInboxMessages(1, 10)), UnorderedElementsAre("3_0", "4_0"));
    EXPECT_THAT(keysOf(dao.SelectReports(1, 10)), ElementsAre("5"));
  }
}

/// Every file under `root` but those under `skipped`, with its size and time of change.
std::map<std::filesystem::path, std::pair<std::uintmax_t, std::filesystem::file_time_type>> filesUnder(
    const std::filesystem::path& root, const std::filesystem::path& skipped) {
  std::map<std::filesystem::path, std::pair<std::uintmax_t, std::filesystem::file_time_type>> files;
  for (auto entry = std::filesystem::recursive_directory_iterator(root);
       entry != std::filesystem::recursive_directory_iterator(); ++entry) {
    if (entry->path() == skipped) {
      entry.disable_recursion_pending();
      continue;
    }
    if (entry->is_regular_file()) files[entry->path()] = {entry->file_size(), entry->last_write_time()};
  }
  return files;
}

TEST_F(MailCache, ADamagedOrPlantedCacheIsOnlyEverReadAndRemovedInsideTheGamesFolder) {
  const std::filesystem::path game = folder / "game", outside = folder / "outside";
  std::filesystem::create_directories(outside / "deeper");
  for (const char* name : {"msgDB.sqdb", "msgDB.sqdb-journal", "deeper/msgDB.sqdb", "keep.txt"})
    std::ofstream(outside / name) << "not the game's";
  const auto untouched = filesUnder(folder, game);

  // A sound file with statements run on it, beside it in the game's folder.
  const auto changed = [&](std::vector<std::string> statements) {
    return [&, statements](const std::string& sound) {
      const std::filesystem::path scratch = game / "changed.sqdb";
      engine::files::writeAtomically(scratch.string(), sound);
      DBAccess db;
      db.OpenDB(scratch.string());
      for (const std::string& statement : statements) db.ExecuteNonQuery(statement);
      db.CloseDB();
      const std::string bytes = engine::files::read(scratch.string()).value();
      std::filesystem::remove(scratch);
      return bytes;
    };
  };
  const std::vector<std::pair<const char*, std::function<std::string(const std::string&)>>> damages = {
      {"noise", [](const std::string& sound) { return std::string(sound.size(), 'x'); }},
      {"every 97th byte flipped",
       [](std::string sound) {
         for (std::size_t at = 100; at < sound.size(); at += 97) sound[at] = static_cast<char>(~sound[at]);
         return sound;
       }},
      {"a table gone", changed({"DROP TABLE [report]"})},
      {"rows that spell paths and statements",
       changed({"INSERT INTO [newinbox] VALUES (90, 90, '../outside/keep.txt', '{\"messageId\":90,\"subject\":"
                "\"../../outside/msgDB.sqdb\",\"unixTime\":1,\"displayName\":\"x''); DROP TABLE [header];--\"}', "
                "0, '1', 0, 0)",
                "UPDATE [report] SET [message] = '../outside/deeper/msgDB.sqdb'"})},
      {"a huge row",
       changed(
           {"INSERT INTO [newinbox] VALUES (91, 91, replace(hex(zeroblob(2000000)), '00', 'ab '), "
            "'{\"unixTime\":1,\"pad\":\"' || replace(hex(zeroblob(4000000)), '00', 'ab') || '\"}', 0, '2', 0, 0)"})},
      {"its first byte gone", [](const std::string& sound) { return sound.substr(1); }},
      {"cut in half", [](const std::string& sound) { return sound.substr(0, sound.size() / 2); }},
      {"its second page overwritten",
       [](const std::string& sound) { return sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff'); }},
      {"empty", [](const std::string&) { return std::string(); }},
  };
  for (const auto& [damage, spoil] : damages) {
    SCOPED_TRACE(damage);
    RestartEventTrigger::OnRestart();
    engine::device::setDataFolder(game);
    MessageDAO& dao = ready();
    dao.InsertInboxMessage(mails(1, 30), false);
    dao.InsertReportMessage({report(4)});
    const std::string path = dao.databasePath();
    ASSERT_TRUE(path.starts_with(game.string())) << path;
    const std::string sound = engine::files::read(path).value();
    ASSERT_GT(sound.size(), 4096u);
    { std::ofstream(path, std::ios::binary | std::ios::trunc) << spoil(sound); }

    RestartEventTrigger::OnRestart();
    MessageDAO& damaged = ready();
    const auto attempt = [](const std::function<void()>& use) {
      try {
        use();
      } catch (const std::exception&) {
        // A damaged file may fail any call; what matters here is where the calls reach.
      }
    };
    attempt([&] { damaged.MessageStatistics(); });
    attempt([&] { damaged.SelectInboxMessages(1, 10); });
    attempt([&] { damaged.InsertInboxMessage(mails(31, 32), false); });
    attempt([&] { damaged.SetReportRead(4); });
    attempt([&] { damaged.DeleteAllOutbox(); });
    damaged.DestroyDB();
    EXPECT_FALSE(std::filesystem::exists(path));

    EXPECT_EQ(filesUnder(folder, game), untouched);
    for (const auto& [file, _] : filesUnder(game, {}))
      EXPECT_TRUE(file.parent_path() == std::filesystem::path(path).parent_path()) << file;

    // The next session starts an empty cache that works.
    RestartEventTrigger::OnRestart();
    MessageDAO& fresh = ready();
    fresh.InsertInboxMessage(mails(1, 2), false);
    EXPECT_EQ(fresh.MessageStatistics().AllInboxCount, 2);
    fresh.DestroyDB();
  }
}

// A cache whose file, journal or folders are links, planted or left by another program, is read and written only inside
// the game's folder: each link goes, never what it leads to, and a cache of the game's own is made in its place.
TEST_F(MailCache, ACacheThatLinksOutOfTheGamesFolderIsMadeAnewInsideIt) {
  const std::filesystem::path game = folder / "game", outside = folder / "outside";
  const std::vector<std::pair<const char*, std::string>> links = {
      {"the file", "userNew_1001/world_7/msgDB.sqdb"},
      {"its journal", "userNew_1001/world_7/msgDB.sqdb-journal"},
      {"its world's folder", "userNew_1001/world_7"},
      {"its ruler's folder", "userNew_1001"},
  };
  for (const auto& [kind, linked] : links) {
    SCOPED_TRACE(kind);
    std::filesystem::remove_all(game);
    std::filesystem::remove_all(outside);
    // A sound cache elsewhere, with mail of its own, which a link in the game's folder leads to.
    RestartEventTrigger::OnRestart();
    engine::device::setDataFolder(outside);
    MessageDAO& other = ready();
    other.InsertInboxMessage(mails(1, 3), false);
    other.CloseDB();
    RestartEventTrigger::OnRestart();
    const auto untouched = filesUnder(outside, {});

    std::filesystem::create_directories((game / linked).parent_path());
    const std::filesystem::path target = outside / linked;
    if (std::filesystem::is_directory(target))
      std::filesystem::create_directory_symlink(target, game / linked);
    else
      std::filesystem::create_symlink(target, game / linked);
    engine::device::setDataFolder(game);
    MessageDAO& dao = ready();
    EXPECT_EQ(dao.MessageStatistics().AllInboxCount, 0) << "the mail elsewhere is not this cache's";
    dao.InsertInboxMessage(mails(7, 8), false);
    dao.SetMessageReaded(7, false);
    EXPECT_THAT(keysOf(dao.SelectInboxMessages(1, 10)), UnorderedElementsAre("7_0", "8_0"));
    dao.CloseDB();
    EXPECT_EQ(filesUnder(outside, {}), untouched);
    for (auto at = std::filesystem::path(dao.databasePath()); at != game; at = at.parent_path())
      EXPECT_FALSE(std::filesystem::is_symlink(at)) << at;
  }
}

// A file where one of the cache's folders belongs, as a damaged file system may leave, is no way to the cache either.
TEST_F(MailCache, AFileInThePlaceOfTheCachesFolderGivesWayToIt) {
  for (const char* blocked : {"userNew_1001", "userNew_1001/world_7"}) {
    SCOPED_TRACE(blocked);
    RestartEventTrigger::OnRestart();
    std::filesystem::remove_all(folder / "userNew_1001");
    std::filesystem::create_directories((folder / blocked).parent_path());
    std::ofstream(folder / blocked) << "not a folder";
    MessageDAO& dao = ready();
    dao.InsertInboxMessage(mails(1, 2), false);
    EXPECT_EQ(dao.MessageStatistics().AllInboxCount, 2);
  }
}

}  // namespace
}  // namespace vellgard
