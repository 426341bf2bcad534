/*
 * Drives the mail cache through its public calls and checks what comes back from its database file
 * on a scratch device. Most tests call ready() first, store records built by the fixture, then
 * compare the counters of MessageStatistics with the pages read back. Inbox pages are keyed by id
 * and system flag, as in "77_1", because the two boxes number their mails separately; outbox and
 * report pages are keyed by id alone. The last tests cover the file helpers of SerializationUtils,
 * which need only the scratch folder.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "app/Datas.h"
#include "core/JSONParse.h"
#include "core/RestartEventTrigger.h"
#include "engine/device/Files.h"
#include "mail/Message.h"
#include "mail/MessageDAO.h"
#include "mail/SerializationUtils.h"
#include "tests/mail/MailCacheFixture.h"
#include "tests/mail/MailSession.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Before the ready mark an insert is dropped, not queued: no folder appears on disk, the counters
// stay at 0 and a page reads as false.
TEST_F(MailCache, DoesNothingUntilReady) {
  MessageDAO& dao = MessageDAO::getInstance();
  dao.InsertInboxMessage(mails(1, 3), false);
  EXPECT_FALSE(std::filesystem::exists(folder / "userNew_1001"));
  EXPECT_EQ(dao.MessageStatistics().UnreadCount(), 0);
  EXPECT_FALSE(dao.SelectInboxMessages(1, 10));
}

// The path carries both the ruler and the world that MailSession sets, 1001 and 7, so another
// ruler or world gets another file.
TEST_F(MailCache, KeepsEachPlayerAndWorldInItsOwnFile) {
  MessageDAO& dao = ready();
  EXPECT_EQ(dao.databasePath(), (folder / "userNew_1001/world_7/msgDB.sqdb").string());
  EXPECT_TRUE(std::filesystem::exists(dao.databasePath()));
  EXPECT_EQ(dao.MessageStatistics().Id, 1);
}

TEST_F(MailCache, StoresPagesNewestFirstAndCountsThem) {
  MessageDAO& dao = ready();
  dao.InsertInboxMessage(mails(1, 11), false);
  // The default time follows the id, so this system mail is newer than the eleven others and
  // belongs on the first page.
  dao.InsertInboxMessage({mail(77, true)}, true);
  const MessageStatistics& counts = dao.MessageStatistics();
  EXPECT_EQ(counts.InboxMaxId, 11);
  EXPECT_EQ(counts.SysMaxId, 77);
  // Own and system mails share this count, 11 + 1, while each box has its own highest id.
  EXPECT_EQ(counts.AllInboxCount, 12);
  EXPECT_EQ(counts.UnreadCount(), 12);
  EXPECT_EQ(counts.InboxPageCount(10), 2);
  // Page one takes 77 and then 11 down to 3, which leaves ids 2 and 1 for page two.
  EXPECT_THAT(keysOf(dao.SelectInboxMessages(2, 10)), UnorderedElementsAre("2_0", "1_0"));
  const Hash first = dao.SelectInboxMessages(1, 10);
  EXPECT_TRUE(first.has("77_1"));
  EXPECT_EQ(first.at("11_0.boxContent.messageBody").toText(), "body 11");
  EXPECT_EQ(first.at("11_0.message").toText(), "body 11");
  EXPECT_EQ(first.at("77_1.isSys").toInt(), 1);
  // Pages are counted from 1, and a page size of 0 gives nothing.
  EXPECT_FALSE(dao.SelectInboxMessages(0, 10));
  EXPECT_FALSE(dao.SelectInboxMessages(1, 0));
}

/// Leafing on to the next page starts after the last row of the page before; any other page, or a page after a change,
/// is counted from the top. Both give the same pages, mails of one moment and with one id among them.
TEST_F(MailCache, LeafingOnGivesThePagesThatReadingEachAloneGives) {
  MessageDAO& dao = ready();
  std::vector<Hash> inbox;
  // Whole-number division puts up to four mails in one second: ids 8 to 11 all get 1'700'000'002.
  // Time alone therefore can't order them.
  for (int id = 1; id <= 23; ++id) inbox.push_back(mail(id, false, 1'700'000'000 + id / 4));
  dao.InsertInboxMessage(inbox, false);
  std::vector<Hash> sys;
  // These share the second of own mails 8 to 11, and ids 4, 8 and 9 also exist in the other box,
  // so both the id and the box must break ties.
  for (const int id : {4, 8, 9, 30}) sys.push_back(mail(id, true, 1'700'000'000 + 2));
  dao.InsertInboxMessage(sys, true);
  std::vector<Hash> reports;
  for (int id = 1; id <= 13; ++id) reports.push_back(report(id));
  dao.InsertReportMessage(reports);

  const auto leaf = [](int pages, const std::function<Hash(int)>& read, bool onwards) {
    // Pages are stored by their number, not in reading order, so that a forward and a backward run
    // can be compared directly.
    std::vector<std::vector<std::string>> seen(pages);
    for (int i = 0; i < pages; ++i) {
      const int page = onwards ? i + 1 : pages - i;
      seen[page - 1] = keysOf(read(page));
    }
    return seen;
  };
  const auto inboxPage = [&](int page) { return dao.SelectInboxMessages(page, 4); };
  const auto reportPage = [&](int page) { return dao.SelectReports(page, 3); };
  // Backward reading never asks for the page after the last one read, so each of its pages is
  // counted from the top. That makes it the yardstick for the forward run.
  const auto onwards = leaf(8, inboxPage, true);
  EXPECT_EQ(onwards, leaf(8, inboxPage, false));
  std::vector<std::string> all;
  for (const auto& page : onwards) all.insert(all.end(), page.begin(), page.end());
  // 23 own mails and 4 system mails. A row lost or repeated at a page's end would change this
  // number or the size of the set below.
  EXPECT_EQ(all.size(), 27U);
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 27U) << "each mail once";
  EXPECT_THAT(onwards[0], ElementsAre("23_0", "22_0", "21_0", "20_0"));
  // The system's mails of one moment among the others, two of one id either side of a page's end.
  EXPECT_THAT(onwards[3], ElementsAre("30_1", "11_0", "10_0", "9_1"));
  // Within one second the higher id comes first, and for equal ids the system's mail precedes the
  // other. Page four ends with 9_1, so a position that held only time and id would skip or repeat
  // 9_0 here.
  EXPECT_THAT(onwards[4], ElementsAre("9_0", "8_1", "8_0", "4_1"));
  EXPECT_THAT(onwards[6], ElementsAre("3_0", "2_0", "1_0"));
  // 27 mails fill six pages of four and leave three on the seventh, so the eighth is empty.
  EXPECT_TRUE(onwards[7].empty());
  EXPECT_EQ(leaf(5, reportPage, true), leaf(5, reportPage, false));
  EXPECT_THAT(keysOf(dao.SelectReports(2, 3)), ElementsAre("10", "9", "8"));

  // A mail that comes between two pages moves the rest one place on, as it does when each page is read alone.
  ASSERT_THAT(keysOf(dao.SelectInboxMessages(1, 4)), ElementsAre("23_0", "22_0", "21_0", "20_0"));
  // The new mail takes the first place, so page one becomes 40, 23, 22, 21 and page two starts
  // with 20 again. Going on after the remembered row would start with 19.
  dao.InsertInboxMessage({mail(40, false, 1'800'000'000)}, false);
  EXPECT_THAT(keysOf(dao.SelectInboxMessages(2, 4)), ElementsAre("20_0", "19_0", "18_0", "17_0"));
  ASSERT_THAT(keysOf(dao.SelectReports(1, 3)), ElementsAre("13", "12", "11"));
  // With 12 gone, page one is 13, 11, 10 and page two starts at 9. Going on after 11 would start
  // with 10 instead.
  dao.DeleteReport(12);
  EXPECT_THAT(keysOf(dao.SelectReports(2, 3)), ElementsAre("9", "8", "7"));
}

TEST_F(MailCache, TextsThatSpellTrueOrFalseComeBackUnchanged) {
  MessageDAO& dao = ready();
  // The words stand inside a longer text, so a replacement of True or False anywhere in the stored
  // record would show in the subject.
  dao.InsertInboxMessage({mail(5, false, 0, "TrueKing and False Hope")}, false);
  const Hash page = dao.SelectInboxMessages(1, 10);
  EXPECT_EQ(page.at("5_0.subject").toText(), "TrueKing and False Hope");
}

TEST_F(MailCache, KeepsTheNewestFiveHundredOfEachBox) {
  MessageDAO& dao = ready();
  dao.InsertInboxMessage(mails(1, 3, true), true);
  dao.InsertInboxMessage(mails(1, 600), false);
  // The limit holds for each box apart: 500 of the 600 own mails and all 3 system mails. The
  // system mails stay although they are older than every own mail that is kept.
  EXPECT_EQ(dao.MessageStatistics().AllInboxCount, 503);
  EXPECT_EQ(dao.MessageStatistics().InboxMaxId, 600);
  EXPECT_THAT(
      keysOf(dao.SelectInboxMessages(50, 10)),
      UnorderedElementsAre("101_0", "102_0", "103_0", "104_0", "105_0", "106_0", "107_0", "108_0", "109_0", "110_0"));
  // Ids 600 down to 101 fill fifty pages of ten, so the three older system mails stand alone on
  // the next.
  EXPECT_THAT(keysOf(dao.SelectInboxMessages(51, 10)), UnorderedElementsAre("1_1", "2_1", "3_1"));
}

TEST_F(MailCache, ARecordThatCannotBeStoredIsLeftOutAlone) {
  MessageDAO& dao = ready();
  std::vector<Hash> batch = mails(1, 5);
  // Index 2 is id 3 and index 0 is id 1. Each lacks one needed field, and the rest of the batch
  // must still be stored.
  batch[2].remove("messageId");
  batch[0].remove("isSysbox");
  dao.InsertInboxMessage(batch, false);
  EXPECT_THAT(keysOf(dao.SelectInboxMessages(1, 10)), UnorderedElementsAre("2_0", "4_0", "5_0"));
  EXPECT_EQ(dao.MessageStatistics().InboxMaxId, 5);
}

// Only numbers reach the columns that the counters and the screens read: a mail whose id or kind is text is left out,
// and a flag or a time that is no number reads as 0, where one damaged mail stopped every later reading of the
// counters.
TEST_F(MailCache, AMailWithTextWhereANumberBelongsKeepsItsNumbersSound) {
  MessageDAO& dao = ready();
  std::vector<Hash> batch = mails(1, 7);
  // Index 6 is id 7, the highest. Since it is left out, the highest id below must be 6, not 7.
  batch[6].at("boxContent").setLeaf("isInvitation", "yes");
  batch[0].setLeaf("messageId", "x");
  batch[1].setLeaf("messageType", "invitation");
  batch[2].setLeaf("fromUserId", "Ann");
  batch[3].setLeaf("messageRead", "r");
  batch[4].setLeaf("isSysbox", "s");
  batch[5].setLeaf("unixTime", "noon");
  dao.InsertInboxMessage(batch, false);
  const vellgard::MessageStatistics& counts = dao.MessageStatistics();
  EXPECT_EQ(counts.InboxMaxId, 6);
  EXPECT_EQ(counts.AllInboxCount, 3);
  EXPECT_EQ(counts.UnReadInobxCount, 3);
  const Hash page = dao.SelectInboxMessages(1, 10);
  // Ids 1, 2, 3 and 7 are left out for their id, kind, sender or invitation flag; 4, 5 and 6 stay
  // with the faulty value read as 0.
  EXPECT_THAT(keysOf(page), UnorderedElementsAre("4_0", "5_0", "6_0"));
  for (const Hash& stored : page.values()) {
    EXPECT_EQ(stored.child("messageRead").toInt(), 0);
    EXPECT_EQ(stored.child("isSys").toInt(), 0);
  }
  Hash sent = mail(7);
  // The text starts with a digit, so a reader that stops at the first letter would take it for 7.
  sent.setLeaf("messageId", "7 or more");
  dao.InsertOutBoxMessage({sent, mail(8)});
  EXPECT_EQ(dao.MessageStatistics().OutboxMaxId, 8);
}

TEST_F(MailCache, ReadMarksDeletesAndEmptyingKeepTheHighestIds) {
  MessageDAO& dao = ready();
  dao.InsertReportMessage({report(3), report(4, 1), report(9)});
  // Report 4 arrives with status 1, already read, so only 3 and 9 count.
  EXPECT_EQ(dao.MessageStatistics().UnReadReportCount, 2);
  dao.SetReportsRead({3});
  EXPECT_EQ(dao.MessageStatistics().UnReadReportCount, 1);
  // An empty list marks nothing, rather than everything.
  dao.SetReportsRead({});
  EXPECT_EQ(dao.MessageStatistics().UnReadReportCount, 1);
  dao.DeleteReport(9);
  // The highest id outlives its report: 9 is deleted, yet the mark does not fall back to 4.
  EXPECT_EQ(dao.MessageStatistics().ReportMaxId, 9);
  EXPECT_EQ(dao.MessageStatistics().AllReportCount, 2);
  const Hash page = dao.SelectReports(1, 10);
  EXPECT_EQ(page.at("4.messageRead").toInt(), 1);
  EXPECT_EQ(page.at("4.boxContent.fght.s1.r1.u2.a0").toInt(), 1200);
  // Emptying the whole cache, unlike deleting one report, sets the highest id back to 0.
  dao.ClearAllDB();
  EXPECT_EQ(dao.MessageStatistics().ReportMaxId, 0);
  EXPECT_EQ(dao.MessageStatistics().AllReportCount, 0);
  dao.InsertReportMessage({report(12)});
  ASSERT_EQ(dao.MessageStatistics().ReportMaxId, 12);
  // Removing the header alone is enough to bring the highest id and the unread count to 0.
  dao.DeleteHeader();
  EXPECT_EQ(dao.MessageStatistics().ReportMaxId, 0);
  EXPECT_EQ(dao.MessageStatistics().UnreadCount(), 0);
}

// The marks that another device made come with the refresh; an id past any that a report can hold, as a damaged
// answer may bring, marks nothing, and the marks beside it are taken.
TEST_F(MailCache, MarksFromElsewhereWithIdsPastAnyReportMarkNothing) {
  MessageDAO& dao = ready();
  dao.InsertReportMessage({report(3), report(4), report(9)});
  dao.InsertInboxMessage(mails(1, 2), false);
  // Each key is a one-letter prefix and an id. 2147483648 is one more than a 32-bit signed number
  // holds, and the longer ids exceed 64 bits too.
  EXPECT_NO_THROW(Message::getInstance().TakeFlagsFromElsewhere(JSONParse::Parse(R"({
      "report": {"r3": "read", "r99999999999999999999": "read", "r2147483648": "read", "r9": "deleted"},
      "inbox": {"m99999999999999999999": "read", "m2": "read"}})")));
  EXPECT_EQ(dao.MessageStatistics().AllReportCount, 2);
  // Report 3 is read and 9 deleted, which leaves 4 as the only unread one.
  EXPECT_EQ(dao.MessageStatistics().UnReadReportCount, 1);
  const Hash page = dao.SelectReports(1, 10);
  EXPECT_EQ(page.at("3.messageRead").toInt(), 1);
  EXPECT_EQ(page.at("4.messageRead").toInt(), 0);
  EXPECT_EQ(dao.SelectInboxMessages(1, 10).at("2_0.messageRead").toInt(), 1);
}

TEST_F(MailCache, IdsThatAreNotNumbersMatchNothing) {
  MessageDAO& dao = ready();
  dao.InsertInboxMessage(mails(1, 2), false);
  // Pasted into a statement as it stands, the first text would make its condition true for every
  // row, and both mails would go.
  const MessageDAO::Ids ids{"1) OR 1=1 --", "x'"};
  dao.DeleteInboxs(&ids, nullptr);
  EXPECT_EQ(dao.MessageStatistics().AllInboxCount, 2);
}

TEST_F(MailCache, KeepsTheOutboxAsStoredRecords) {
  MessageDAO& dao = ready();
  Hash sent = mail(8);
  sent.setLeaf("toUserId", 1002);
  dao.InsertOutBoxMessage({sent});
  const Hash page = dao.SelectOutBoxMessages(1, 10);
  EXPECT_EQ(page.at("8.toUserId").toInt(), 1002);
  EXPECT_EQ(page.at("8.boxContent.messageBody").toText(), "body 8");
  EXPECT_EQ(page.at("8.isSys").toInt(), 0);
}

// A row's body may say another id than its row, as a damaged or planted file leaves it: the row's id is the one that
// reading, marking and deleting reach, so the mail read is the one marked, and no other mail goes with it.
TEST_F(MailCache, ARowsOwnIdOutweighsTheIdThatItsBodySays) {
  MessageDAO& dao = ready();
  dao.InsertInboxMessage(mails(1, 2), false);
  dao.InsertOutBoxMessage({mail(3)});
  dao.InsertReportMessage({report(4), report(5)});
  // The cache lets go of the file before the test changes it through a connection of its own; the
  // reads further down open it again without another call.
  dao.CloseDB();
  {
    DBAccess db;
    db.OpenDB(dao.databasePath());
    // Inbox bodies are JSON text, so a replace can change the id inside. Outbox and report bodies
    // are serialised tables, so those rows get a whole new record instead.
    db.ExecuteNonQuery("UPDATE [newinbox] SET [message]=replace([message],'\"messageId\":2','\"messageId\":1')");
    db.ExecuteNonQuery("UPDATE [outbox] SET [message]=@record",
                       {{"@record", engine::Value(SerializationUtils::HashtableToBytes(mail(1)))}});
    db.ExecuteNonQuery("UPDATE [report] SET [message]=@record WHERE [messageid]=5",
                       {{"@record", engine::Value(SerializationUtils::HashtableToBytes(report(4)))}});
    db.CloseDB();
  }
  const Hash inbox = dao.SelectInboxMessages(1, 10);
  // If the body's id decided the key, both rows would become "1_0" and one mail would hide the
  // other.
  ASSERT_THAT(keysOf(inbox), UnorderedElementsAre("1_0", "2_0"));
  EXPECT_EQ(inbox.at("2_0.messageId").toInt(), 2);
  EXPECT_EQ(dao.SelectOutBoxMessages(1, 10).at("3.messageId").toInt(), 3);
  EXPECT_EQ(dao.SelectReports(1, 10).at("5.marchReportId").toInt(), 5);
}

// A started page counts as a whole one: 11 mails at 10 a page need 2. No mails need no page.
TEST(MailStatistics, CountsPagesWithTheLastOnePartial) {
  for (const auto& [count, pages] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {10, 1}, {11, 2}, {20, 2}})
    EXPECT_EQ(MessageStatistics::_CountPage(count, 10), pages) << count;
}

TEST_F(MailCache, CountsFilesBySuffixAndDeletesFolderTrees) {
  std::filesystem::create_directories(folder / "f/sub");
  for (const char* name : {"f/a.dat", "f/b.dat", "f/c.txt", "f/sub/d.dat"}) std::ofstream(folder / name) << "x";
  // Only the folder itself is searched, so f/sub/d.dat is not counted. A folder that does not
  // exist counts as 0 instead of throwing.
  EXPECT_EQ(SerializationUtils::getFileNumBySuffix((folder / "f").string(), ".dat"), 2);
  EXPECT_EQ(SerializationUtils::getFileNumBySuffix((folder / "none").string(), ".dat"), 0);
  SerializationUtils::deleteAll((folder / "f").string());
  EXPECT_FALSE(std::filesystem::exists(folder / "f"));
}

TEST_F(MailCache, DeletesAFolderTreeWithoutFollowingItsLinksOutOfIt) {
  // A link in the tree to a folder or file elsewhere goes with the tree; what it leads to stays untouched.
  std::filesystem::create_directories(folder / "outside/inner");
  std::ofstream(folder / "outside/kept.txt") << "x";
  std::ofstream(folder / "outside/inner/kept.dat") << "x";
  std::filesystem::create_directories(folder / "f/sub");
  std::ofstream(folder / "f/sub/a.dat") << "x";
  // Links stand both at the top of the tree and one level down, so each depth of the deletion
  // meets one.
  std::filesystem::create_directory_symlink(folder / "outside", folder / "f/linked");
  std::filesystem::create_directory_symlink(folder / "outside", folder / "f/sub/linked");
  std::filesystem::create_symlink(folder / "outside/kept.txt", folder / "f/file-link");
  SerializationUtils::deleteAll((folder / "f").string());
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder / "f")));
  EXPECT_TRUE(std::filesystem::exists(folder / "outside/kept.txt"));
  EXPECT_TRUE(std::filesystem::exists(folder / "outside/inner/kept.dat"));
  // Here the path handed over is itself a link: the link must go, and the folder behind it must
  // keep its contents.
  std::filesystem::create_directory_symlink(folder / "outside", folder / "g");
  SerializationUtils::deleteAll((folder / "g").string());
  // symlink_status looks at the link itself, whereas a plain exists would follow it and miss a
  // link whose target is gone.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder / "g")));
  EXPECT_TRUE(std::filesystem::exists(folder / "outside/inner/kept.dat")) << "a tree named by a link";
}

}  // namespace
}  // namespace vellgard
