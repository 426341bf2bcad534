/*
 * Feeds chat rows to the polled client and the socket client and checks what the ticker makes of
 * them. Rows go in through AddChromItem, and generateMesForMainChrom turns them into marked lines
 * while it also trims the list that getAllChatItem returns, so the order of these calls decides
 * each expected result. Further tests cover the cutting of long lines, error and help texts,
 * officer ranks, ignored authors and sending without a connection. The seed, the settings and the
 * socket client are shared objects, so a test sets up the state it depends on.
 */
#include <gtest/gtest.h>

#include "account/UserSetting.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "chat/ChatData.h"
#include "chat/SocketConnect.h"
#include "core/JSONParse.h"
#include "core/Text.h"
#include "engine/text/Markup.h"
#include "tests/support/WidgetStage.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

// The author, his id and the time are fixed because later checks compare against them; only the
// text and the room vary.
Hash line(const std::string& text, std::string_view type = ChatType::CHAT_GLOBLE) {
  return Hash{{"username", "Mira"}, {"userid", 1003}, {"message", text}, {"type", std::string(type)}, {"time", "9:05"}};
}

std::vector<std::string> messagesOf(const ChatList& rows) {
  std::vector<std::string> texts;
  for (const Hash& row : rows) texts.push_back(row["message"].toText());
  return texts;
}

/// The texts of ticker lines, without the name before them and the time after them.
std::vector<std::string> tickerTexts(const std::vector<Hash>& lines) {
  std::vector<std::string> texts;
  for (const Hash& shown : lines) {
    const std::string message = shown["message"].toText();
    // For "Mira: B  <color=#000000>9:05</color>" the words start at 6 and the double space is at
    // 7, which leaves "B". A test message must not hold two spaces in a row, or it would end
    // there.
    const std::size_t words = message.find(": ") + 2;
    const std::size_t end = message.find("  ");
    texts.push_back(message.substr(words, end - words));
  }
  return texts;
}

/// A game with a seed, and the ticker's label to measure lines with.
class ChatTicker : public WidgetStage {
 protected:
  ChatTicker() {
    // The component has to exist before instance() is asked for it on the next line. It is
    // disabled, as the tests need only the seed it adopts.
    Node::create("GameMain").add<GameMain>().setEnabled(false);
    GameMain::instance().adoptSeed(JSONParse::Parse(R"({"cities":[[7,"Home",1,1,0,0,1,1]]})"));
  }
  Label& input = Node::create("ticker").add<Label>();
};

TEST_F(ChatTicker, PolledChatShowsItsNewestTwoShownLinesAndKeepsOnlyThem) {
  ChatData chat;
  chat.Init();
  // The seed has no player yet, so the reader is no officer: the rules and the officers' line are
  // passed over, and of A, B and C the newest two remain.
  for (const Hash& row : {line("A"), line("rules", ChatType::CHAT_RULE), line("B"),
                          line("officers only", ChatType::CHAT_OFFICER), line("C")})
    chat.AddChromItem(row);
  EXPECT_TRUE(chat.isNeedUpdateMainChrom());
  const std::vector<Hash> lines = chat.generateMesForMainChrom(input);
  EXPECT_EQ(tickerTexts(lines), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(messagesOf(chat.getAllChatItem()), (std::vector<std::string>{"B", "C"}));
  // Building the lines clears the flag that adding them had raised.
  EXPECT_FALSE(chat.isNeedUpdateMainChrom());
  EXPECT_TRUE(lines[0]["message"].toText().ends_with("  <color=#000000>9:05</color>"));
  EXPECT_EQ(lines[0]["UserId"].toInt(), 1003);

  // Office 5 counts as an officer, so the same kind of line now joins B and C and pushes B out.
  GameMain::getSeed().set("player", Hash{{"officerType", 5}});
  chat.AddChromItem(line("officers only", ChatType::CHAT_OFFICER));
  EXPECT_EQ(tickerTexts(chat.generateMesForMainChrom(input)), (std::vector<std::string>{"C", "officers only"}))
      << "an officer reads his room on the ticker too";
}

TEST_F(ChatTicker, SocketChatMovesOnByOneLineAtEachRefreshWhileMoreThanTwoWait) {
  SocketConnect& chat = SocketConnect::getInstance();
  chat.Init();
  for (const char* text : {"A", "B", "C", "D"}) chat.AddChromItem(line(text));
  // One refresh: the lines shown, the lines still held after it, and whether another refresh is
  // due.
  struct Step {
    std::vector<std::string> shown, left;
    bool moreToCome;
  };
  // Up to three lines are shown, oldest first, and the oldest is then let go while more than two
  // are held. Four lines become three, then two, and those two stay however often the ticker
  // refreshes.
  const Step steps[] = {
      {{"A", "B", "C"}, {"B", "C", "D"}, true}, {{"B", "C", "D"}, {"C", "D"}, true}, {{"C", "D"}, {"C", "D"}, false}};
  for (const Step& step : steps) {
    EXPECT_EQ(tickerTexts(chat.generateMesForMainChrom(input)), step.shown);
    EXPECT_EQ(messagesOf(chat.getAllChatItem()), step.left);
    EXPECT_EQ(chat.isNeedUpdateMainchrom(), step.moreToCome);
  }
  chat.AddChromItem(line("rules", ChatType::CHAT_RULE));
  chat.AddChromItem(line("officers only", ChatType::CHAT_OFFICER));
  EXPECT_EQ(tickerTexts(chat.generateMesForMainChrom(input)), (std::vector<std::string>{"C", "D"}));
  EXPECT_EQ(messagesOf(chat.getAllChatItem()), (std::vector<std::string>{"C", "D"}))
      << "the rules and another room's lines leave the ticker's list";
}

TEST_F(ChatTicker, CutsALongLineToTheRoomOfTheBarAndTellsErrorsInWords) {
  const std::string shortText = ChatClient::calculateLength("Mira", "hail", input);
  EXPECT_EQ(shortText, "Mira: hail");
  std::string longMessage;
  while (input.GetWidth("Mira: " + longMessage) <= 600) longMessage += "hail friends ";
  const std::string cut = ChatClient::calculateLength("Mira", longMessage, input);
  ASSERT_TRUE(cut.ends_with("..."));
  // The limit applies to the words without their three dots: they may not pass wordsLength, and
  // may fall short of it by 40 at most.
  const float width = input.GetWidth(cut.substr(0, cut.size() - 3));
  EXPECT_GE(width, ChatClient::wordsLength - 40);
  EXPECT_LE(width, ChatClient::wordsLength);
  EXPECT_TRUE(("Mira: " + longMessage).starts_with(cut.substr(0, cut.size() - 3)));
  // A name too long for the bar is closed after its dots: the time that follows the line reads outside it.
  std::string longName;
  while (input.GetWidth(longName) <= 600) longName += "\u05E9\u05DC\u05D5\u05DD ";
  // U+2069 is Unicode's mark that ends a directional isolate. The name is escaped before it is
  // cut, so the cut has to put the closing mark back after the dots.
  EXPECT_TRUE(ChatClient::calculateLength(engine::Markup::escape(longName), "hail", input).ends_with("...\u2069"));

  const auto error = [](const std::string& message) {
    return ChatClient::exceptionText(line(message, ChatType::CHAT_EXCEPTION));
  };
  // A bare code is looked up under "Error.err_" plus the code, while a message that is itself a
  // text key is looked up as it stands.
  EXPECT_EQ(error("9802"), Datas::getArString("Error.err_9802"));
  EXPECT_EQ(error("Chat.ExceptionMessage"), Datas::getArString("Chat.ExceptionMessage"))
      << "a notice of the chat's own has no error text";
}

// A call for help travels as "city:kind:job:level:type"; the ticker tells it in words, as the chat's row does.
TEST_F(ChatTicker, TellsAnAllysCallForHelpInWords) {
  ChatData chat;
  chat.Init();
  // Here the city is 3, the kind 1, the job 94, the level 9 and the building type 8; the data
  // repeats the kind, type and level that the sentence is made from.
  Hash call = line("3:1:94:9:8", ChatType::HELP_HELPER_CONFIRM);
  call.set("data", Hash{{"type", "1"}, {"dataType", "8"}, {"dataLv", "9"}});
  // Kind 7 has no sentence of its own, so the general help text stands in for it.
  Hash unknown = line("3:7:94:9:8", ChatType::HELP_HELPER_CONFIRM);
  unknown.set("data", Hash{{"type", "7"}, {"dataType", "8"}, {"dataLv", "9"}});
  chat.AddChromItem(call);
  chat.AddChromItem(unknown);
  EXPECT_EQ(tickerTexts(chat.generateMesForMainChrom(input)),
            (std::vector<std::string>{Datas::getArString("AllianceHelp.PleaseHelpMe",
                                                         {std::string("9"), Datas::getArString("buildingName.b8")}),
                                      Datas::getArString("Common.Help")}));
}

TEST_F(ChatTicker, TellsOfficersFromMembersAndAnAuthorsRankFromTheAnswer) {
  const Hash officers{{"1003", 2}};
  EXPECT_EQ(ChatClient::getTitleOfOfficer("1003", officers), 2);
  // 6 is the rank of anyone the answer doesn't list, and also of everyone when the answer is
  // empty.
  EXPECT_EQ(ChatClient::getTitleOfOfficer("1004", officers), 6);
  EXPECT_EQ(ChatClient::getTitleOfOfficer("1003", Hash()), 6);
  // Offices 1 to 5 are officers; 0 and 6 test both sides of that range.
  for (const auto& [office, isOfficer] : {std::pair{0, false}, {1, true}, {5, true}, {6, false}}) {
    GameMain::getSeed().set("player", Hash{{"officerType", office}});
    EXPECT_EQ(ChatClient::IsOfficer(), isOfficer) << office;
  }
  GameMain::getSeed().remove("player");
  EXPECT_FALSE(ChatClient::IsOfficer());
}

TEST(HttpChat, DropsTheLinesOfAnIgnoredAuthorButNotHisCallForHelp) {
  UserSetting::getInstance().initIgnoredUsers(
      JSONParse::Parse(R"({"ignoreList": {"a0": {"ignoreUserId": "1003", "displayName": "Mira"}}})"));
  ChatData chat;
  chat.Init();
  // Mira, who is ignored, writes in all five rooms, and Odo only in the first, so whatever else
  // survives shows where the filter does not apply.
  chat.onPollAnswer(JSONParse::Parse(R"({"ok": true, "data": {"newChats": {
      "1": [["Mira", "", "", "hail", "1003", 0, 5, 0, "0", "", "", "", "", ""],
            ["Odo", "", "", "hello", "1004", 0, 6, 0, "0", "", "", "", "", ""]],
      "2": [["Mira", "", "", "members", "1003", 0, 7, 0, "4", "", "", "", "", ""]],
      "3": [["Mira", "", "", "psst", "1003", 0, 8, 0, "0", "", "", "", "", ""]],
      "4": [{"id": 31, "fromUserId": "1003", "fromUserName": "Mira", "fromCityXCoord": 417, "fromCityYCoord": 405,
             "requestType": 2, "requestTime": 0}],
      "5": [["Mira", "", "", "officers", "1003", 0, 9, 0, "4", "", "", "", "", ""]]}}})"));
  EXPECT_EQ(messagesOf(chat.getGlobleItem()), std::vector<std::string>{"hello"});
  // Rooms "2" and "4" both end up in the alliance list: her plain line is dropped, and her request
  // stays as a row that carries its id, 31.
  const ChatList alliance = chat.getAllianceItem();
  ASSERT_EQ(alliance.size(), 1u);
  EXPECT_EQ(alliance[0]["type"].toText(), "alliance_req");
  EXPECT_EQ(alliance[0]["requestId"].toInt(), 31);
  EXPECT_TRUE(chat.getAllianceOfficerItem().empty());
  EXPECT_TRUE(chat.getPrivateItem().empty());
  // The ignore list lives in the session's settings and would otherwise reach later tests.
  PerSession<UserSetting>::drop();
}

TEST(SocketChat, ALineSentWhileCutOffStaysAndTellsEveryRoomThatTheChatIsDown) {
  SocketConnect& chat = SocketConnect::getInstance();
  chat.Init();
  // Run() is never called, so there is no connection to send over.
  chat.sendChat("alliance", "hold the line", "");
  EXPECT_EQ(messagesOf(chat.getAllianceItem()), (std::vector<std::string>{"hold the line", "Chat.ExceptionMessage"}));
  for (const ChatList& rows : {chat.getGlobleItem(), chat.getAllianceOfficerItem()})
    EXPECT_EQ(messagesOf(rows), std::vector<std::string>{"Chat.ExceptionMessage"});
  // Each room gets the notice, yet the combined list holds it once.
  EXPECT_EQ(messagesOf(chat.getAllChatItem()), (std::vector<std::string>{"hold the line", "Chat.ExceptionMessage"}));

  // A boss invitation shows only when the chat server hands it back.
  chat.sendChatWithAddition("alliance", "3005:12:bossName.b1", "alliance_boss");
  // Only the new notice comes back: the two rows read from this room above are not handed out
  // again, and the invitation adds no row.
  EXPECT_EQ(messagesOf(chat.getAllianceItem()), std::vector<std::string>{"Chat.ExceptionMessage"});
}

}  // namespace
}  // namespace vellgard
