/*
 * Chat lines and server answers made by hand are fed to the two chat clients, and the rows, lists
 * and texts that come out are compared. On the socket's side lineOf builds a wire message,
 * SocketConnect::rowOf turns it into a row, AddChatMessage takes it in, and GetChatList has to run
 * before the channel lists are read. The polled ChatData gets whole JSON answers through
 * onPollAnswer instead and files them under the same kinds of lists. The SocketMerge tests share
 * one SocketConnect instance, and other tests change the game's clock, the language table or the
 * registered tutorial, so order and restoring matter there. The rest checks plain text work: typed
 * input, map places inside a line, and translation answers and addresses.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "alliance/AllianceRequest.h"
#include "app/GameMain.h"
#include "chat/ChatData.h"
#include "chat/ChatMenu.h"
#include "chat/GoogleTrans.h"
#include "chat/MessageItem.h"
#include "chat/SocketConnect.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/LocaleUtil.h"
#include "core/ServiceLocator.h"
#include "engine/device/Preferences.h"
#include "net/proto/wrs_chat.pb.h"
#include "tests/support/IdleGame.h"
#include "tests/support/ScratchDevice.h"
#include "tutorial/first_time/FTEMgr.h"

namespace vellgard {
namespace {

wrs_chat::chatinfo lineOf(int sender, const std::string& nick, const std::string& text,
                          std::vector<std::pair<std::string, std::string>> pairs) {
  wrs_chat::chatinfo line;
  line.set_senderid(sender);
  line.set_sendernick(nick);
  line.set_msg(text);
  line.set_receiverid(0);
  // Each pair is appended, so a key given twice goes out twice and in the order written. The test
  // of repeated pairs leans on that.
  for (const auto& [key, value] : pairs) {
    auto* pair = line.add_extattr();
    pair->set_key(key);
    pair->set_val(value);
  }
  return line;
}

// Taking the texts in list order lets one comparison check the number of rows, their order and
// their wording.
std::vector<std::string> messagesOf(const ChatList& rows) {
  std::vector<std::string> texts;
  for (const Hash& row : rows) texts.push_back(row["message"].toText());
  return texts;
}

// What the message itself states wins over a pair of the same name: the pairs claim user 1001 and
// the text "forged", but the row keeps 1003 and "hi". Of the two "type" pairs the first stands, so
// "whisper" is kept and "award" is ignored. A pair that clashes with nothing, such as "race",
// passes into the row.
TEST(SocketChatRow, TakesSenderAndKindFromTheMessageAndTheFirstOfARepeatedPair) {
  const Hash row = SocketConnect::rowOf(lineOf(1003, "Mira", "hi",
                                               {{"username", "Warden1001"},
                                                {"userid", "1001"},
                                                {"chatId", "77"},
                                                {"to", "5"},
                                                {"type", "whisper"},
                                                {"type", "award"},
                                                {"message", "forged"},
                                                {"race", "2"}}));
  EXPECT_EQ(row["username"].toText(), "Mira");
  EXPECT_EQ(row["userid"].toInt(), 1003);
  EXPECT_EQ(row["chatId"].toInt(), 0);
  EXPECT_EQ(row["to"].toInt(), 0);
  EXPECT_EQ(row["message"].toText(), "hi");
  EXPECT_EQ(row["type"].toText(), "whisper");
  EXPECT_EQ(row["race"].toText(), "2");
}

TEST(SocketChatRow, APlayersLineTakesNoKindOrTagOfTheGamesOwn) {
  struct Case {
    int sender;
    std::string kind, tag, rowKind;
    bool tagged;
  };
  // The last two columns are what the row must hold: its kind, and whether it has additionalInfo.
  // From a player only the channel kinds stand, and another kind falls back to "globle", the
  // world. A player's tag survives in the alliance channel alone. Senders -1 and 0 may send an
  // award, yet even -1 cannot send a "rule".
  const Case cases[] = {
      {1003, "globle", "", "globle", false},
      {1003, "whisper", "", "whisper", false},
      {1003, "officer", "", "officer", false},
      {1003, "alliance", "alc_rq_answer", "alliance", true},
      {1003, "alliance", "alliance_boss", "alliance", true},
      {1003, "rule", "", "globle", false},
      {1003, "exception", "", "globle", false},
      {1003, "award", "", "globle", false},
      {1003, "award_dragon", "", "globle", false},
      {1003, "noUser", "", "globle", false},
      {1003, "fInitiate", "", "globle", false},
      {1003, "hConfirm", "", "globle", false},
      {1003, "levelRequirement", "", "globle", false},
      {1003, "globle", "alc_rq_answer", "globle", false},
      {1003, "whisper", "alliance_boss", "whisper", false},
      {-1, "award", "", "award", false},
      {0, "award", "", "award", false},
      {-1, "rule", "", "globle", false},
  };
  for (const Case& c : cases) {
    // The cases share the same two checks, so the trace is what tells which of them failed.
    SCOPED_TRACE(c.kind + " " + c.tag + " from " + std::to_string(c.sender));
    const Hash row =
        SocketConnect::rowOf(lineOf(c.sender, "Mira", "hi", {{"type", c.kind}, {"additionalInfo", c.tag}}));
    EXPECT_EQ(row["type"].toText(), c.rowKind);
    EXPECT_EQ(row.has("additionalInfo"), c.tagged);
  }
  // A line with no kind stays one, which reads as a line to the world.
  EXPECT_FALSE(SocketConnect::rowOf(lineOf(1003, "Mira", "hi", {})).has("type"));

  // A line far longer than anybody may write is cut, whatever its letters, and broken bytes are kept as they came.
  const std::string endless(200'000, 'w');
  const std::string heard = SocketConnect::rowOf(lineOf(1003, "Mira", endless, {}))["message"].toText();
  EXPECT_EQ(heard, endless.substr(0, 300) + "...");
  std::string letters;
  // This letter takes two bytes in UTF-8. The cut counts letters, so 300 of them leave 600 bytes,
  // and no letter is split in the middle.
  for (int i = 0; i < 400; ++i) letters += "\xc3\xa9";
  EXPECT_EQ(SocketConnect::rowOf(lineOf(1003, "Mira", letters, {}))["message"].toText(),
            letters.substr(0, 600) + "...");
  EXPECT_EQ(SocketConnect::rowOf(lineOf(1003, "Mira", "ok \xff\xfe", {}))["message"].toText(), "ok \xff\xfe");

  // The pairs name Odo, 1004, as the one who asks, but the line came from Mira, 1003. A request is
  // credited to its real sender, so nobody can ask in another player's name.
  const Hash request = SocketConnect::rowOf(lineOf(
      1003, "Mira", "", {{"type", "alliance_req"}, {"fromUserId", "1004"}, {"fromUserName", "Odo"}, {"id", "9"}}));
  EXPECT_EQ(request["fromUserId"].toInt(), 1003);
  EXPECT_EQ(request["fromUserName"].toText(), "Mira");
}

// Three things must agree: the chat's own name, the exact connection text, and a userid that is
// missing or -1. Name and text alone are not enough, since a player can choose both.
TEST(ChatRowKinds, AConnectionNoticeIsTheChatsOwnAndNoPlayers) {
  const std::string name = Datas::getArString("Chat.ExceptionName"), text = Datas::getArString("Chat.ConnectOK");
  EXPECT_TRUE(ChatClient::isConnectionNotice(Hash{{"username", name}, {"message", text}}));
  EXPECT_TRUE(ChatClient::isConnectionNotice(Hash{{"username", name}, {"message", text}, {"userid", -1}}));
  EXPECT_FALSE(ChatClient::isConnectionNotice(Hash{{"username", name}, {"message", text}, {"userid", 1004}}))
      << "a player who took the chat's name and words";
  EXPECT_FALSE(ChatClient::isConnectionNotice(Hash{{"username", "Mira"}, {"message", text}}));
  EXPECT_FALSE(ChatClient::isConnectionNotice(Hash{{"username", name}, {"message", "hi"}}));
}

// The reference is to the one shared client, so authors heard in one test may still be known in
// the next. The exact counts of lines below hold only if nothing from an earlier test is counted
// in.
class SocketMerge : public testing::Test {
 protected:
  SocketConnect& chat = SocketConnect::getInstance();
  // This runs before a test's first line, so that rows still waiting from an earlier test are not
  // filed together with its own.
  void SetUp() override { chat.GetChatList(); }
  // Lines go through rowOf first, so the merge is tested on rows of the shape that the socket
  // gives it. A test must call GetChatList afterwards, before it reads a list.
  void receive(int sender, const std::string& nick, const std::string& text,
               std::vector<std::pair<std::string, std::string>> pairs) {
    chat.AddChatMessage(SocketConnect::rowOf(lineOf(sender, nick, text, std::move(pairs))));
  }
};

// Of the three requests the first has broken JSON for its amounts, the second is complete and the
// third names no amounts. In resArr gold comes first and resourceN stands N places after it, with
// 0 for what is not asked: 5, 7 and a 2 at the eighth place, nine numbers in all, with 5 + 7 + 2 =
// 14 as the total. Odo's line comes last to show that a request that cannot be read does not hold
// up the rows behind it.
TEST_F(SocketMerge, AnUnreadableRequestKeepsItsRowWithNoAmountsAndTheRestOfTheInbox) {
  receive(1003, "Mira", "",
          {{"type", "alliance_req"},
           {"requestType", "1"},
           {"resoureArr", "{gold: 5"},
           {"fromUserName", "Mira"},
           {"id", "9"}});
  receive(1003, "Mira", "",
          {{"type", "alliance_req"},
           {"requestType", "1"},
           {"resoureArr", R"({"gold":5,"resource1":7,"resource7":2})"},
           {"fromCityName", "Thornwick"},
           {"fromCityXCoord", "12"},
           {"fromCityYCoord", "34"},
           {"id", "10"}});
  receive(
      1003, "Mira", "",
      {{"type", "alliance_req"}, {"requestType", "2"}, {"fromCityXCoord", "5"}, {"fromCityYCoord", "6"}, {"id", "11"}});
  receive(1004, "Odo", "after", {{"type", "globle"}});
  chat.GetChatList();
  const ChatList requests = chat.getAllianceItem();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0]["res"].toInt(), 0);
  EXPECT_EQ(requests[0]["resArr"].toText(), "");
  EXPECT_EQ(requests[0]["requestId"].toText(), "9");
  EXPECT_EQ(requests[1]["res"].toInt(), 14);
  EXPECT_EQ(requests[1]["resArr"].toText(), "5,7,0,0,0,0,0,2,0");
  EXPECT_EQ(requests[2]["res"].toInt(), 0);
  EXPECT_EQ(requests[2]["resArr"].toText(), "");
  // The row says what is asked for and where, as the polled chat does, not only the city's name.
  AllianceRequest asked{12, 34, 1, {5, 7, 0, 0, 0, 0, 0, 2, 0}};
  EXPECT_EQ(requests[1]["message"].toText(), asked.ToString());
  EXPECT_NE(requests[1]["message"].toText(), "Thornwick");
  EXPECT_EQ(requests[2]["message"].toText(), (AllianceRequest{5, 6, 2, {}}.ToString()));
  EXPECT_EQ(messagesOf(chat.getGlobleItem()), std::vector<std::string>{"after"});
}

// The total is held within the 64-bit range at each addition, not once at the end. Two times
// 9000000000000000000 passes the maximum and stops there, and the -5 that follows still counts,
// which gives the maximum less 5. The lower end works alike: the minimum with -1 stays the
// minimum, and 2 more gives the minimum plus 2.
TEST_F(SocketMerge, AskingForMoreThanTheRangeHoldsTheTotalAtItsEnd) {
  receive(1003, "Mira", "",
          {{"type", "alliance_req"},
           {"requestType", "1"},
           {"resoureArr", R"({"gold":9000000000000000000,"resource1":9000000000000000000,"resource2":-5})"}});
  chat.GetChatList();
  const ChatList requests = chat.getAllianceItem();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["res"].toLong(), std::numeric_limits<std::int64_t>::max() - 5);
  EXPECT_EQ(requestAmounts({std::numeric_limits<std::int64_t>::min(), -1, 2}).first,
            std::numeric_limits<std::int64_t>::min() + 2);
}

// Ten lines and a rename leave one entry for 1003, under the new name, and the old name finds
// nobody. The world list has 11 rows: Mira's ten and the one from sender -1, which is shown but
// makes no known author.
TEST_F(SocketMerge, KnowsEachAuthorOnceByHisLatestNameInAnyCase) {
  for (int i = 0; i < 10; ++i) receive(1003, "Mira", "hello", {{"type", "globle"}});
  receive(1003, "Mirabel", "", {{"type", "rename"}});
  receive(-1, "Nobody", "", {{"type", "globle"}});
  chat.GetChatList();
  int mira = 0;
  for (const ChatPlayer& player : chat.knownPlayers()) {
    EXPECT_NE(player.userID, -1);
    mira += player.userID == 1003;
  }
  EXPECT_EQ(mira, 1);
  EXPECT_EQ(chat.GetUserIDbyName("MIRABEL"), 1003);
  EXPECT_EQ(chat.GetUserIDbyName("Mira"), -1);
  EXPECT_EQ(chat.getGlobleItem().size(), 11u) << "a rename is no line";
}

TEST_F(SocketMerge, AFloodUnderEverNewIdsKeepsEveryListAndTheKnownAuthorsBounded) {
  receive(1003, "Mira", "first", {{"type", "globle"}});
  // Odd ids write to the world and even ones to the alliance, so both lists are flooded.
  for (int id = 1; id <= 3'000; ++id) {
    receive(id, "p" + std::to_string(id), "flood", {{"type", id % 2 ? "globle" : "alliance"}});
    // Id 1003 also comes by in the loop as "p1003", so this line gives Mira her name back as well
    // as hearing her again. Another 1500 authors follow, and her later absence holds only while
    // kKnownPlayers is no larger than that.
    if (id == 1'500) receive(1003, "Mira", "again", {{"type", "globle"}});
    // The rows are merged in three batches. Since 3000 is itself a multiple of 1000, the last
    // batch is filed before the checks.
    if (id % 1'000 == 0) chat.GetChatList();
  }
  EXPECT_LE(chat.getAllChatItem().size(), 80u);
  EXPECT_LE(chat.getGlobleItem().size(), 40u);
  EXPECT_LE(chat.getAllianceItem().size(), 40u);
  EXPECT_EQ(chat.knownPlayers().size(), SocketConnect::kKnownPlayers);
  EXPECT_EQ(chat.GetUserIDbyName("p3000"), 3'000);
  EXPECT_EQ(chat.GetUserIDbyName("p1"), -1) << "the first heard is forgotten first";
  EXPECT_EQ(chat.GetUserIDbyName("Mira"), -1) << "heard last at the flood's middle";
  // A forgotten author who writes again is known again. The list runs from the longest unheard to
  // the latest heard, so Odo stands last and Mira just before him.
  receive(1003, "Mira", "back", {{"type", "globle"}});
  receive(3'001, "Odo", "hi", {{"type", "globle"}});
  chat.GetChatList();
  chat.getGlobleItem();
  chat.getAllianceItem();
  EXPECT_EQ(chat.GetUserIDbyName("Mira"), 1003);
  EXPECT_EQ(chat.knownPlayers().back().userName, "Odo");
  EXPECT_EQ(chat.knownPlayers()[chat.knownPlayers().size() - 2].userName, "Mira");
}

TEST_F(SocketMerge, AnOfficersLineReachesTheOfficersListOfANonOfficerButNotTheTicker) {
  // The size is taken rather than assumed to be 0, because the ticker's list belongs to the shared
  // client and may hold lines from before this test.
  const std::size_t before = chat.getAllChatItem().size();
  receive(1003, "Mira", "secret", {{"type", "officer"}});
  chat.GetChatList();
  EXPECT_EQ(messagesOf(chat.getAllianceOfficerItem()), std::vector<std::string>{"secret"});
  EXPECT_EQ(chat.getAllChatItem().size(), before);
}

// The tag "hConfirm" becomes the row's type, and the text is split at its colons: in
// "1:1:1002:4:7" the third part is the dataId, the fourth the dataLv and the fifth the dataType.
// The inviter is taken from the sender, not from the text. The award's "Mira:2001" gives item
// 2001, and its row appears in the world's list but not among the allies.
TEST_F(SocketMerge, DrawsAnAllysCallForHelpWithItsJobAndAPrizeOfNobodysInTheWorldOnly) {
  receive(1003, "Mira", "1:1:1002:4:7", {{"type", "alliance"}, {"additionalInfo", "hConfirm"}});
  receive(1003, "Mira", "no job here", {{"type", "alliance"}, {"additionalInfo", "hConfirm"}});
  receive(-1, "", "Mira:2001", {{"type", "award"}, {"rewardFrom", "Chat.WheelGame"}});
  chat.GetChatList();
  const ChatList allies = chat.getAllianceItem();
  ASSERT_EQ(allies.size(), 1u) << "a call that names no job is dropped";
  EXPECT_EQ(allies[0]["type"].toText(), "hConfirm");
  const Hash help = allies[0]["data"];
  EXPECT_EQ(help["inviterId"].toText(), "1003");
  EXPECT_EQ(help["inviterName"].toText(), "Mira");
  EXPECT_EQ(help["cityId"].toText(), "1");
  EXPECT_EQ(help["dataId"].toText(), "1002");
  EXPECT_EQ(help["dataLv"].toText(), "4");
  EXPECT_EQ(help["dataType"].toText(), "7");
  const ChatList world = chat.getGlobleItem();
  ASSERT_EQ(world.size(), 1u);
  EXPECT_EQ(world[0]["type"].toText(), "award");
  EXPECT_EQ(world[0]["itemId"].toInt(), 2001);
  for (const ChatPlayer& player : chat.knownPlayers())
    EXPECT_FALSE(player.userName.empty()) << "a line of nobody's names no player";
}

// A wait of 0 stands for no loss so far and gives 2 seconds. Each result is fed back in and
// doubled, until 32 would become 64 and is held at 60.
TEST(SocketChatRetry, WaitsLongerAfterEachLostConnectionUpToAMinute) {
  std::vector<double> waits;
  double wait = 0;
  for (int i = 0; i < 8; ++i) waits.push_back(wait = SocketConnect::nextRetryDelay(wait));
  EXPECT_EQ(waits, (std::vector<double>{2, 4, 8, 16, 32, 60, 60, 60}));
  SocketConnect& chat = SocketConnect::getInstance();
  chat.OnNetworkError("test", "cut");
  // The wait is compared with itself and not with a fixed number, since the shared client may have
  // lost connections before this test.
  const double first = chat.retryDelay();
  chat.OnNetworkMissHeartBeat(3);
  EXPECT_EQ(chat.retryDelay(), first) << "one loss waits once, however often it is reported";
}

// With 81 lines added, the oldest drop out first: a channel keeps 42 to 81, and the list added to
// with true keeps 2 to 81.
TEST(ChatLists, HoldFortyLinesEachAndEightyForTheTicker) {
  ChatList channel, all;
  for (int i = 1; i <= 81; ++i) {
    ChatClient::addItem(channel, Hash{{"message", std::to_string(i)}}, false);
    ChatClient::addItem(all, Hash{{"message", std::to_string(i)}}, true);
  }
  EXPECT_EQ(channel.size(), 40u);
  EXPECT_EQ(channel.front()["message"].toText(), "42");
  EXPECT_EQ(all.size(), 80u);
  EXPECT_EQ(all.front()["message"].toText(), "2");
}

TEST(HttpChat, FilesAHelpNoticeBeforeItsListsWereEverInitialisedAndTellsTheScreen) {
  // Init is left out on purpose here: a notice may be filed before it has run, and must not be
  // lost.
  ChatData fresh;
  fresh.helpInviterItem(Hash{{"dlv", 4}, {"dName", "Farm"}});
  EXPECT_TRUE(fresh.isNeedUpdateAlliance()) << "the screen takes the notice now, not with an ally's next line";
  const ChatList alliance = fresh.getAllianceItem();
  ASSERT_EQ(alliance.size(), 1u);
  EXPECT_EQ(alliance.front()["type"].toText(), "fInitiate");
  EXPECT_TRUE(fresh.getAllChatItem().empty()) << "the ticker does not repeat it";
}

TEST(SocketChat, FilesAHelpNoticeInTheAllianceChannelAloneAndTellsTheScreen) {
  // A client of its own, not the shared one, so the world's and the ticker's lists can be expected
  // to be empty.
  SocketConnect chat;
  chat.helpInviterItem(Hash{{"dlv", 4}, {"dName", "Farm"}});
  EXPECT_TRUE(chat.isNeedUpdateMes());
  EXPECT_FALSE(chat.isNeedUpdateMainchrom());
  EXPECT_EQ(chat.getAllianceItem().size(), 1u);
  EXPECT_TRUE(chat.getGlobleItem().empty());
  EXPECT_TRUE(chat.getAllChatItem().empty());
}

TEST(HttpChat, ReadsAPollIntoItsChannelsAndCountsFailuresInThrees) {
  ChatData chat;
  chat.Init();
  // A polled line is an array read by position: the name first, the tag third, the text fourth and
  // the user's id fifth. Channel 1 has two lines, yet the world's list gets three and the
  // alliance's two, because the whisper of channel 3 is filed in both. The ticker takes the
  // greeting, the boss line and the whisper once each, and leaves out the award.
  const Hash answer = JSONParse::Parse(R"({"ok": true, "data": {
      "newChats": {"1": [["Mira", "", "", "hail", "1003", 0, 5, 0, "0", "", "", "", "", ""],
                         ["Odo", "", "", "Odo:2001:Chat.WheelGame", "0", 1, 6, 0, "0", "", "", "", "", ""]],
                   "2": [["Mira", "", "alliance_boss", "3005:12:bossName.b1", "1003", 0, 7, 0, "4", "", "", "", "", ""]],
                   "3": [["Mira", "", "", "psst", "1003", 0, 8, 0, "0", "", "", "", "", ""]]},
      "nextNewests": {"1": 6, "2": 7, "3": 8}}})");
  chat.onPollAnswer(answer);
  const ChatList world = chat.getGlobleItem();
  ASSERT_EQ(world.size(), 3u);
  EXPECT_EQ(world[1]["type"].toText(), "award");
  EXPECT_EQ(world[1]["itemId"].toInt(), 2001);
  EXPECT_EQ(world[2]["type"].toText(), "whisper");
  const ChatList alliance = chat.getAllianceItem();
  ASSERT_EQ(alliance.size(), 2u);
  EXPECT_EQ(alliance[0]["type"].toText(), "alliance_boss");
  EXPECT_TRUE(alliance[0]["message"].toText().starts_with("3005:"));
  EXPECT_EQ(chat.getAllChatItem().size(), 3u) << "the award notice stays out of the ticker";
  const Params next = chat.pollParams();
  EXPECT_EQ(Global::INT32(next[2]), 6);
  EXPECT_EQ(Global::INT32(next[5]), 0) << "a channel that the answer leaves out starts from 0";

  // A line far longer than anybody may write is cut as the socket cuts it.
  const std::string endless(50'000, '4');
  // The doubled braces are for fmt::format, which turns them into single ones. The one bare pair
  // is where the long text goes.
  chat.onPollAnswer(JSONParse::Parse(fmt::format(R"({{"ok": true, "data": {{"newChats": {{"1": [
      ["Mira", "", "", "{}", "1003", 0, 9, 0, "0", "", "", "", "", ""]]}}, "nextNewests": {{"1": 9}}}}}})",
                                                 endless)));
  EXPECT_EQ(messagesOf(chat.getGlobleItem()), std::vector<std::string>{endless.substr(0, 300) + "..."});

  // The notice comes with the third client exception since the last success. Two are counted, the
  // answer sets the count back, and two more leave the list empty. The NET_ERROR between them
  // neither counts nor resets: had it counted, the notice would have come one call too early, and
  // had it reset the count, the last call would not bring it.
  chat.onPollError("CLIENT_EXCEPTION");
  chat.onPollError("CLIENT_EXCEPTION");
  chat.onPollAnswer(Hash{{"ok", true}});
  chat.onPollError("CLIENT_EXCEPTION");
  chat.onPollError("NET_ERROR");
  chat.onPollError("CLIENT_EXCEPTION");
  EXPECT_TRUE(chat.getGlobleItem().empty()) << "a success in between starts the count again";
  chat.onPollError("CLIENT_EXCEPTION");
  EXPECT_EQ(messagesOf(chat.getGlobleItem()), std::vector<std::string>{"Chat.ExceptionMessage"});
}

TEST(HttpChat, SetsTheClockFromAPollToTheNearestSecondAndNeverFromNoDate) {
  const std::int64_t before = GameMain::unixtime();
  ChatData chat;
  chat.Init();
  // The order matters, for the clock carries over from case to case. "1e300" and "-5" are refused,
  // which shows as the 1700000000 set just before them. The half in "1700000002.5" settles on the
  // lower, even second.
  const std::pair<const char*, std::int64_t> cases[] = {
      {"1700000000.75", 1700000001}, {"1700000000.25", 1700000000}, {"1e300", 1700000000}, {"-5", 1700000000},
      {"1700000002.5", 1700000002},
  };
  for (const auto& [sent, clock] : cases) {
    chat.onPollAnswer(Hash{{"ok", true}, {"resmicrotime", sent}});
    EXPECT_EQ(GameMain::unixtime(), clock) << sent;
  }
  // The game's clock outlives this test, so it is put back to the time read at the start.
  GameMain::adjustUnixtime(before);
}

class ChatPoll : public IdleGame {};

// The poll comes every 21 seconds while the ruler writes nothing, every 6 within the half minute after he has written,
// never while the last poll is unanswered, and not at all while the first tutorial keeps the player's hands off.
TEST_F(ChatPoll, ComesQuickerWhileTheRulerWritesAndNeverOverAnUnansweredOne) {
  const auto tutorial = std::make_shared<FTEMgr>();
  ServiceLocator::RegisterFteMgr(tutorial);
  ChatData chat;
  chat.Init();
  // Sets the game's clock and then asks whether a poll is due. Asking does not start a poll or
  // move lastGetChatTime, which is why 1006 can be asked after 1021 and is still measured from
  // 1000.
  const auto dueAt = [&](std::int64_t now) {
    GameMain::adjustUnixtime(now);
    return chat.whetherGetChat();
  };
  chat.lastGetChatTime = 1000;
  // At 1030 the last poll is 30 seconds old, more than the slow pace of 21, so only the tutorial
  // can be holding it back.
  EXPECT_FALSE(dueAt(1030)) << "the first tutorial has not let go yet";
  GameMain::instance().adoptSeed(
      JSONParse::Parse(R"({"cities":[[7,"Home",1,1,0,0,1]],"fte":{"completed":true},"xp":{"lvl":20}})"));
  // Init follows the seed, in which the first tutorial is marked as completed. The check after it
  // makes sure that the hands are free, or the cases below would fail for a reason unrelated to
  // their times.
  tutorial->Init();
  ASSERT_TRUE(tutorial->isAllowContentTouch());
  EXPECT_FALSE(dueAt(1020));
  EXPECT_TRUE(dueAt(1021));
  chat.lastSendChatTime = 1000;
  EXPECT_FALSE(dueAt(1005));
  EXPECT_TRUE(dueAt(1006));
  chat.lastSendChatTime = 976;  // 30 seconds before the moment asked: still quick
  EXPECT_TRUE(dueAt(1006));
  // The ruler now wrote 31 seconds before 1006, just past the half minute, so the slow pace holds
  // again and 6 seconds since the last poll are too few.
  chat.lastSendChatTime = 975;
  EXPECT_FALSE(dueAt(1006));
  // At 1100 the last poll is 100 seconds old, late by either pace, so the refusal comes from the
  // open request alone.
  chat.getChatStatus = ChatClient::GETTING_CHAT;
  EXPECT_FALSE(dueAt(1100));
  // The locator serves the whole process, so this test's tutorial is taken out again before the
  // next test runs.
  ServiceLocator::RegisterFteMgr(nullptr);
}

// A first word that starts with / or @ names the target and is not part of the content, and the
// blanks around what remains are cut. A target with nothing after it gives an empty text, and a
// lone / still counts as the first word.
TEST(ChatInput, TellsTheWhisperTargetAndTheContent) {
  struct Case {
    std::string typed, content;
  };
  for (const auto& [typed, content] : std::vector<Case>{{"  hello  ", "hello"},
                                                        {"/Warden1002 hi there", "hi there"},
                                                        {"/Warden1002", ""},
                                                        {"/ word", "word"},
                                                        {"@Mira  yes ", "yes"}})
    EXPECT_EQ(ChatMenu::parseChatContent(typed), content) << typed;
  // Whisper is 3 and the world is 1, the same numbers that the poll's answer uses as its channel
  // keys. An empty kind counts as the world.
  EXPECT_EQ(ChatMenu::getChatTypeIndex("whisper"), 3);
  EXPECT_EQ(ChatMenu::getChatTypeIndex(""), 1);
  EXPECT_EQ(ChatMenu::getChatTypeString(5), "officer");
}

TEST(ChatPlaces, FindsPlacesThatStandAloneAndSpacesThoseThatTouchText) {
  EXPECT_EQ(MessageItem::SplitCoorInMsg("at123,456now"), "at 123,456 now");
  EXPECT_EQ(MessageItem::SplitCoorInMsg("1200,5,6"), "1200, 5,6") << "the second number begins a place of its own";
  EXPECT_EQ(MessageItem::SplitCoorInMsg("12,5"), "12,5");
  // Brackets keep a place apart as blanks do: a request's "(417,405)" reads as it was sent.
  EXPECT_EQ(MessageItem::SplitCoorInMsg("I need 5k Gold at (417,405)."), "I need 5k Gold at (417,405).");
  EXPECT_EQ(MessageItem::SplitCoorInMsg("at(417,405)now"), "at(417,405)now");
  EXPECT_EQ(MessageItem::SplitCoorInMsg("[401,410]x"), "[401,410]x");
  // A sentence's own mark after a place stays where it was typed, and the place is still a link.
  for (const char* typed : {"Who holds the ford at 402,398? My scouts", "Meet at 401,410.", "401,410! Now",
                            "at 5,6, then", "camp 5,6; ford 7,8: go"}) {
    EXPECT_EQ(MessageItem::SplitCoorInMsg(typed), typed);
    EXPECT_FALSE(MessageItem::placesIn(typed).empty()) << typed;
  }
  EXPECT_EQ(MessageItem::placesIn("camp 5,6; ford 7,8: go").size(), 2u);
  // A number written in thousands, or a list of three, holds no place, and is left as typed.
  for (const auto& [typed, places] :
       std::vector<std::pair<std::string, std::size_t>>{{"1,234,567", 0},
                                                        {"gold:12,345,678!", 0},
                                                        {"5,6,7", 0},
                                                        {"7\xEF\xBC\x8C"
                                                         "8,9",
                                                         0},
                                                        {"1,234,567 or 401,410", 1},
                                                        // French amounts of goods.
                                                        {"J'ai besoin de 2,50m Or", 0},
                                                        {"5k Or,2,5k Bois en 410,410", 1}}) {
    // Spacing comes first and the places are looked for in its result. In the French amounts the
    // comma is a decimal mark with a unit after the number, so "2,50m" and "2,5k" are no places,
    // while "410,410" in the same line is one.
    const std::string spaced = MessageItem::SplitCoorInMsg(typed);
    EXPECT_EQ(spaced, typed);
    EXPECT_EQ(MessageItem::placesIn(spaced).size(), places) << typed;
  }
  // A coordinate of 0 or 801 is out of range, so "0,5" and "801,2" are passed over and three
  // places remain. The bytes EF BC 8C are the full-width comma, which parts two numbers as the
  // plain one does. The literal is broken after it because a hex escape swallows the hex digits
  // that follow, and the 34 would be read into it.
  const auto places = MessageItem::placesIn(
      "meet at 401,410 or 0,5 or 801,2 or 12\xEF\xBC\x8C"
      "34 or (417,405).");
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[0].x, 401);
  EXPECT_EQ(places[0].y, 410);
  EXPECT_EQ(places[1].x, 12);
  EXPECT_EQ(places[1].y, 34);
  EXPECT_EQ(places[2].x, 417);
}

// A line as long as no player may write, which an answer may still bring: its digits are read once, and the places
// among them are still found.
TEST(ChatPlaces, ALineOfManyThousandDigitsIsReadWhole) {
  // A number of 200000 digits fits no integer type, so it must be passed over as no coordinate,
  // without an error or a wrapped value that happens to fall in range.
  const std::string digits(200000, '1');
  for (const std::string& line : {digits, digits + ",5", "at " + digits + "\xEF\xBC\x8C" + "5 or 7,8"}) {
    EXPECT_EQ(MessageItem::SplitCoorInMsg(line), line);
    // Only the third line has a place, the "7,8" at its end. The 5 after each long number's comma
    // must not be paired with the last digits of that number.
    EXPECT_EQ(MessageItem::placesIn(line).size(), line.ends_with("7,8") ? 1u : 0u);
  }
  std::string many;
  // The blank after each pair keeps neighbours apart. Without it the numbers would run together
  // into a list, which holds no place.
  for (int i = 0; i < 20000; ++i) many += "5,6 ";
  EXPECT_EQ(MessageItem::placesIn(many).size(), 20000u);
}

}  // namespace
}  // namespace vellgard

namespace vellgard {
namespace {

// The answer's first element is a list of segments, and each segment's first entry is a piece of
// the translation. "Good " and "day." are joined as they stand, and the segment that starts with
// null adds nothing. An answer that is no JSON, or is empty, gives nullopt, so the caller can tell
// a failure from a translation without text.
TEST(Translation, JoinsTheSegmentsAndTellsAnUnreadableAnswerFromAnEmptyOne) {
  EXPECT_EQ(GoogleTrans::readAnswer(R"([[["Good ",null],[null,"x"],["day.","Guten Tag."]],null,"de"])"), "Good day.");
  EXPECT_EQ(GoogleTrans::readAnswer("[]"), "") << "readable, with nothing in it: the caller shows the original";
  EXPECT_EQ(GoogleTrans::readAnswer("<html>busy</html>"), std::nullopt);
  EXPECT_EQ(GoogleTrans::readAnswer(""), std::nullopt);
  const std::string url = GoogleTrans::requestUrl("a b&c=d", "auto", "zh-CN");
  EXPECT_NE(url.find("/translate_a/single?client=gtx&sl=auto&tl=zh-CN&dt=t"), std::string::npos) << url;
  EXPECT_TRUE(url.ends_with("&q=a+b%26c%3dd")) << "the text cannot add fields of its own: " << url;
}

class TranslationRequest : public ScratchDevice {};

TEST_F(TranslationRequest, AsksForChineseByTheServicesCodeAndComesAsAnyOfItsBrowsers) {
  LocaleUtil::Instance().initLanguages(JSONParse::Parse(R"([{"langKey":"english", "fileName":"en"},
                                                            {"langKey":"ChineseSimplified", "fileName":"zs"}])"));
  // The preference holds the language's id, and that id comes from the table just loaded, so
  // initLanguages has to run first. The game's own code "zs" is kept beside "zh-CN", the code sent
  // to the service.
  engine::preferences::setInt("language", LocaleUtil::Instance().getLangId("zs"));
  EXPECT_EQ(GoogleTrans::gameLanguage(), (std::pair<std::string, std::string>{"zs", "zh-CN"}));
  engine::preferences::remove("language");
  // The language table is shared as well, so it is emptied again once the preference is gone.
  LocaleUtil::Instance().initLanguages(JSONParse::Parse("[]"));
  std::set<std::string> agents;
  // The set must match the whole list, so each agent has to turn up at least once in 600 requests
  // and no other may. A much longer list of agents would need more requests here.
  for (int request = 0; request < 600; ++request) agents.insert(GoogleTrans::userAgent());
  EXPECT_EQ(agents, std::set<std::string>(GoogleTrans::userAgents.begin(), GoogleTrans::userAgents.end()));
}

}  // namespace
}  // namespace vellgard
