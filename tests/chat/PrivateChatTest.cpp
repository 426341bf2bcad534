/*
 * Chat rows built as hashes go straight into a ChatMenu made from its prefab, and the tests read
 * back the talks, the open conversation and the channel rows. GeneratePrivateList files a whisper
 * under its partner, rebuildPrivateList turns the talks into list rows, and OpenPrivateDetail is
 * handed the data of such a row, so the tests call them in that order. The player's id sits in the
 * shared Datas object, which the fixture sets before the menu initialises and clears at the end.
 * Channel tests queue their rows in the shared ChatData instead, and the menu collects them from
 * there.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "account/TChatBarMgr.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "chat/ChatData.h"
#include "chat/ChatMenu.h"
#include "chat/PrivateChat.h"
#include "core/JSONParse.h"
#include "engine/device/Device.h"
#include "engine/runtime/Templates.h"
#include "tests/support/WidgetStage.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/ToggleButton.h"

namespace vellgard {
namespace {

// Must differ from the author ids that the tests use, 2 to 23, because a row carrying this userid
// is the player's own.
constexpr int kSelf = 1001;

// The chatId depends on the author alone: author 5 gives 500 for every line he writes. Checks on
// lastChatID and on skipped history rely on this, and repeated lines are still kept although they
// share an id.
Hash lineFrom(int author, const std::string& text) {
  return Hash{{"chatId", author * 100}, {"username", "Lord" + std::to_string(author)},
              {"userid", author},       {"race", 2},
              {"time", "0:00"},         {"message", text},
              {"type", "whisper"},      {"to", kSelf}};
}

// An own line carries no username and a chatId of 0. Its talk is found through the partner's name
// in "to", and letter case does not matter there: "lord5" reaches the talk with Lord5.
Hash ownLineTo(const std::string& name, const std::string& text) {
  return Hash{{"chatId", 0}, {"userid", kSelf}, {"message", text}, {"type", "whisper"}, {"to", name}};
}

class PrivateTab : public WidgetStage {
 protected:
  // The menu is a member with an initialiser, so it already exists when this body runs. The id is
  // therefore set after the prefab is built but before Init.
  PrivateTab() {
    Datas::Instance().setTvuid(kSelf);
    menu->Init();
  }
  // Datas outlives the fixture, so without this the tests that follow would still run as player
  // 1001.
  ~PrivateTab() override { Datas::Instance().setTvuid(0); }

  // Gives the ids in the order of the talks, oldest first, so the front is the next candidate to
  // go when the list is full.
  std::vector<int> partners() const {
    std::vector<int> ids;
    for (const PrivateDetail& talk : menu->conversations()) ids.push_back(talk.userID);
    return ids;
  }

  const Ref<ChatMenu> menu = engine::templates::instantiate<ChatMenu>("Prefabs/menu/chat/ChatMenu");
};

TEST_F(PrivateTab, KeepsTwentyPartnersOfFortyLinesAndNoTalkThatOnlyThePlayerBegan) {
  for (int author = 2; author <= 22; ++author) menu->GeneratePrivateList(lineFrom(author, "hello"));
  ASSERT_EQ(menu->conversations().size(), ChatMenu::g_PrivateListNum);
  EXPECT_EQ(partners().front(), 3) << "the 21st partner pushed out the oldest";
  // With the "hello" from the first loop, partner 22 has now sent 42 lines. Forty are kept, so
  // "hello" and "1" are gone and "2" leads.
  for (int line = 1; line <= 41; ++line) menu->GeneratePrivateList(lineFrom(22, std::to_string(line)));
  const PrivateDetail& last = menu->conversations().back();
  ASSERT_EQ(last.detailList.size(), 40u);
  EXPECT_EQ(last.detailList.front()["message"].toText(), "2");
  EXPECT_TRUE(last.bNew);

  menu->GeneratePrivateList(ownLineTo("Stranger", "anyone?"));
  EXPECT_EQ(menu->conversations().size(), ChatMenu::g_PrivateListNum) << "a first line of the player's makes no talk";
  menu->GeneratePrivateList(ownLineTo("lord5", "yes, you"));
  // The talks now start 3, 4, 5, so partner 5 is at index 2. An answer leaves the talk where it
  // stands instead of moving it to the end.
  const PrivateDetail& answered = menu->conversations()[2];
  ASSERT_EQ(answered.userID, 5);
  EXPECT_EQ(answered.detailList.back()["username"].toText(), Datas::getArString("Common.You"));
  EXPECT_EQ(answered.lastChatID, 500) << "the player's own line has no id of the realm's yet";
}

TEST_F(PrivateTab, DeletesTheTickedConversationsAndLeavesEditMode) {
  for (int author = 2; author <= 5; ++author) menu->GeneratePrivateList(lineFrom(author, "hi"));
  menu->rebuildPrivateList();
  EXPECT_EQ(menu->newConversations(), 4);
  // These references are held across the switch to edit mode, so the checks below look at the same
  // row objects before and after it.
  std::vector<Ref<PrivateItem>> rows = menu->privateList().rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_FALSE(rows[0]->opSelectCheckBox->visible);

  menu->HandleEditPrivate();
  ASSERT_TRUE(menu->editingConversations());
  EXPECT_TRUE(rows[0]->opSelectCheckBox->visible);
  EXPECT_GT(rows[0]->userName->rect.x, 55) << "the box pushes the texts right";
  // The rows follow the talks of partners 2, 3, 4 and 5, so ticking 0, 2 and 3 leaves only partner
  // 3.
  for (const int ticked : {0, 2, 3}) rows[static_cast<std::size_t>(ticked)]->opSelectCheckBox->SetSelected(true);
  menu->handleDeletePrivate();
  EXPECT_EQ(partners(), std::vector<int>{3});
  EXPECT_EQ(menu->newConversations(), 1);
  EXPECT_FALSE(menu->editingConversations());
  // Deleting changes the set of rows, so they must be fetched again; the old vector still holds
  // the four from before.
  rows = menu->privateList().rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->userName->rect.x, 55);

  menu->HandleEditPrivate();
  menu->handleDeletePrivate();
  EXPECT_EQ(partners(), std::vector<int>{3}) << "with nothing ticked it only leaves edit mode";
  EXPECT_FALSE(menu->editingConversations());
}

TEST_F(PrivateTab, ALineFromTheOpenPartnerShowsAtOnceAndMarksHisTalkNewForTheList) {
  menu->GeneratePrivateList(lineFrom(7, "hello"));
  menu->GeneratePrivateList(lineFrom(8, "hi"));
  menu->rebuildPrivateList();
  // Partner 7 wrote first, so his is the front row.
  menu->OpenPrivateDetail(menu->privateList().rows().front()->privateData);
  ASSERT_EQ(menu->conversationView().userId, 7);
  menu->GeneratePrivateList(lineFrom(7, "are you there?"));
  EXPECT_EQ(menu->conversationView().waitingRows().back()["message"].toText(), "are you there?");
  // Opening the talk cleared this flag, and the new line sets it again even though the talk is on
  // screen.
  EXPECT_TRUE(menu->conversations().front().bNew);
  menu->GeneratePrivateList(lineFrom(8, "me too"));
  EXPECT_EQ(menu->conversationView().waitingRows().back()["message"].toText(), "are you there?")
      << "another partner's line stays in his own talk";

  menu->BackToList(7);
  menu->rebuildPrivateList();
  // Both count: 7 wrote again while his talk was open, and the talk with 8 was never opened.
  EXPECT_EQ(menu->newConversations(), 2);
  EXPECT_FALSE(menu->editingConversations()) << "the list comes back out of edit mode";
  // The call switches the mode over, so ending up in edit mode also shows that the list was out of
  // it before.
  menu->HandleEditPrivate();
  EXPECT_TRUE(menu->editingConversations());
}

TEST_F(PrivateTab, AFullListMakesRoomWithTheOldestTalkThatIsNotOpen) {
  // Authors 2 to 21 are twenty partners, which fills the list exactly without pushing anybody out.
  for (int author = 2; author <= 21; ++author) menu->GeneratePrivateList(lineFrom(author, "hello"));
  menu->rebuildPrivateList();
  menu->OpenPrivateDetail(menu->privateList().rows().front()->privateData);
  ASSERT_EQ(menu->conversationView().userId, 2);
  // Partner 2 is the oldest but his talk is open, so 3 goes in his place and the list reads 2, 4,
  // 5 and so on up to 22.
  menu->GeneratePrivateList(lineFrom(22, "a newcomer"));
  EXPECT_EQ(menu->conversations().size(), ChatMenu::g_PrivateListNum);
  EXPECT_EQ(partners().front(), 2) << "the talk the player is reading stays";
  EXPECT_EQ(partners()[1], 4);
  EXPECT_EQ(partners().back(), 22);
  // So what the player writes in it is kept with it, and shows.
  menu->GeneratePrivateList(ownLineTo("Lord2", "still here"));
  EXPECT_EQ(menu->conversations().front().detailList.back()["message"].toText(), "still here");
  EXPECT_EQ(menu->conversationView().waitingRows().back()["message"].toText(), "still here");
  menu->BackToList(2);
  // With no talk open, age alone decides again: 23 comes in and 2 goes, which leaves 4 in front.
  menu->GeneratePrivateList(lineFrom(23, "another"));
  EXPECT_EQ(partners().front(), 4) << "once closed, it is the oldest again";
}

TEST_F(PrivateTab, OnThePhoneAnOpenConversationEndsAboveTheBarWhileItsKeyboardIsUp) {
  // The platform is global state. The checks below are EXPECTs, which let the test run on after a
  // failure, so the last line still sets the desktop again for later tests.
  engine::device::setPlatform(engine::device::Platform::Android);
  menu->GeneratePrivateList(lineFrom(7, "hello"));
  menu->rebuildPrivateList();
  menu->OpenPrivateDetail(menu->privateList().rows().front()->privateData);
  const float resting = menu->conversationView().chatView->rect.height;
  // The phone's bar tells that its keyboard came up, with no place of its own given at sign-up.
  TChatBehaviour::getInstance().javaCallBack("7:");
  // No frame runs between the callback and this reading, so the view has to be resized within the
  // callback itself.
  const float raised = menu->conversationView().chatView->rect.height;
  EXPECT_LT(raised, resting);
  EXPECT_GT(raised, 0);
  EXPECT_LT(raised, 180) << "less the send button's height";
  engine::device::setPlatform(engine::device::Platform::Desktop);
}

TEST_F(PrivateTab, AnOpenConversationFillsInALineAFrameAndShowsEveryLineOfABurst) {
  for (int line = 1; line <= 3; ++line) menu->GeneratePrivateList(lineFrom(7, std::to_string(line)));
  menu->rebuildPrivateList();
  menu->OpenPrivateDetail(menu->privateList().rows().front()->privateData);
  // Opening a talk marks it as read, both in the count and in its own flag.
  EXPECT_EQ(menu->newConversations(), 0);
  EXPECT_FALSE(menu->conversations().front().bNew);
  PrivateChatDetail& open = menu->conversationView();
  EXPECT_EQ(open.chatUserName, "Lord7");
  open.SetVisible(true);  // as on the private tab
  // Each Update moves one waiting line into view, so after frame n there are n rows.
  for (int frame = 1; frame <= 3; ++frame) {
    open.Update();
    EXPECT_EQ(open.shownRows(), frame);
  }
  open.Update();
  EXPECT_FALSE(open.isNeedUpdateMes());

  // Six lines of one poll all wait, and all come into view.
  for (int line = 1; line <= 6; ++line) open.addDetailItem(lineFrom(7, "late " + std::to_string(line)));
  ASSERT_EQ(open.waitingRows().size(), 6u);
  EXPECT_EQ(open.waitingRows().front()["message"].toText(), "late 1");
  for (int frame = 1; frame <= 6; ++frame) open.Update();
  // The three rows shown earlier stay, and the six late ones are added below them.
  EXPECT_EQ(open.shownRows(), 3 + 6);
  // Beyond what a conversation keeps, the oldest waiting line gives way.
  for (std::size_t line = 0; line <= PrivateChatDetail::kWaitingRows; ++line)
    open.addDetailItem(lineFrom(7, "flood " + std::to_string(line)));
  // The loop ran once more than the limit, from "flood 0" to the number kWaitingRows, so exactly
  // one line had to go.
  ASSERT_EQ(open.waitingRows().size(), PrivateChatDetail::kWaitingRows);
  EXPECT_EQ(open.waitingRows().front()["message"].toText(), "flood 1");

  // The history comes oldest first whatever the order of its table, and skips what the conversation holds.
  open.SetDetailList({});
  // As text "1000" sorts before "999", so the rows must be ordered by the number of their id. Id
  // 700 is the one that lineFrom gives partner 7, and it is passed over although the list was just
  // emptied.
  open.onHistory(JSONParse::Parse(R"({"ok":true,"displayName":"Lord7","allianceName":"",
                                       "data":{"1000":["newer",3600],"999":["older",0],"700":["3",0]}})"),
                 7);
  std::vector<std::string> waiting;
  for (const Hash& row : open.waitingRows()) waiting.push_back(row["message"].toText());
  EXPECT_EQ(waiting, (std::vector<std::string>{"older", "newer"}));
  // The highest id taken in becomes the last one known.
  EXPECT_EQ(open.lastChatID, 1000);
  // The second entry of a history row is a time in seconds: 3600 reads as 1:00.
  EXPECT_EQ(open.waitingRows().back()["time"].toText(), "1:00");

  // A line of the history far longer than anybody may write is cut as a heard line is.
  open.SetDetailList({});
  // Its row gets id 1001, one above the last id taken, so it does not count as already held. The
  // doubled braces below are how fmt writes single ones.
  const std::string endless(50'000, '7');
  open.onHistory(
      JSONParse::Parse(fmt::format(R"({{"ok":true,"displayName":"Lord7","data":{{"1001":["{}",0]}}}})", endless)), 7);
  ASSERT_FALSE(open.waitingRows().empty());
  // The first 300 characters stay and three dots follow, 303 in all.
  EXPECT_EQ(open.waitingRows().back()["message"].toText(), endless.substr(0, 300) + "...");
}

class ChatChannels : public PrivateTab {
 protected:
  // The base constructor has already run Init, so the switch acts on a menu that is set up.
  ChatChannels() { menu->ChangeChatType(false); }

  // The number serves both as chatId and in the text, so a kept row can be told by its message
  // alone.
  static Hash line(const std::string& type, int number) {
    return Hash{{"chatId", number},
                {"username", "Lord2"},
                {"userid", 2},
                {"time", "0:00"},
                {"message", "line " + std::to_string(number)},
                {"type", type}};
  }
  std::vector<std::string> texts(int chatType) const {
    std::vector<std::string> kept;
    for (const Value& row : menu->channelRows(chatType)) kept.push_back(Hash::fromValue(row)["message"].toText());
    return kept;
  }
};

TEST_F(ChatChannels, KeepThirtyRowsEachAndDropTheOfficersRowsOfAPlayerWhoHoldsNoOffice) {
  ChatData& client = ChatData::getInstance();
  for (int number = 1; number <= 31; ++number) client.addGlobalItem(line("globle", number));
  for (int number = 1; number <= 3; ++number) client.AddOwnItem(line("alliance", number), ChatMenu::ChatTypeAlliance);
  // No seed gives the player an office here, so this row must be taken from the pending list and
  // then thrown away. Left pending, it would keep isNeedUpdateMes true.
  client.AddOwnItem(line("officer", 9), ChatMenu::ChatTypeAllianceOfficer);
  menu->getChatFromData();
  const std::vector<std::string> world = texts(ChatMenu::ChatTypeGlobal);
  ASSERT_EQ(world.size(), 30u);
  EXPECT_EQ(world.front(), "line 2") << "the 31st row pushed out the oldest";
  EXPECT_EQ(world.back(), "line 31");
  EXPECT_EQ(texts(ChatMenu::ChatTypeAlliance), (std::vector<std::string>{"line 1", "line 2", "line 3"}));
  EXPECT_TRUE(texts(ChatMenu::ChatTypeAllianceOfficer).empty());
  EXPECT_FALSE(client.isNeedUpdateMes()) << "every pending list was taken, the officers' too";

  client.addGlobalItem(line("globle", 32));
  menu->getChatFromData();
  EXPECT_EQ(texts(ChatMenu::ChatTypeGlobal).front(), "line 3");
  EXPECT_EQ(texts(ChatMenu::ChatTypeGlobal).size(), 30u);
}

TEST_F(ChatChannels, AnOfficersRoomBlinksForItsOwnRowsAloneNotForTheMembersLinesThatComeAsTheTabOpens) {
  // The component is switched off so that it only supplies the seed and runs no updates of its
  // own.
  Node::create("GameMain").add<GameMain>().setEnabled(false);
  GameMain::instance().adoptSeed(
      JSONParse::Parse(R"({"cities":[[7,"Home",1,1,0,0,1,1]],"player":{"officerType":1,"allianceId":7}})"));
  auto* tabs = static_cast<ToolBar*>(menu->findMember("g_toolBar"));
  auto* rooms = static_cast<ToolBar*>(menu->findMember("tbOfficer"));
  // The members are looked up by name and cast without a check, so a missing one would show up
  // here as null.
  ASSERT_TRUE(tabs && rooms);
  // A tab takes a style of its own once it first blinks.
  const auto ink = [&] { return (rooms->styles.size() > 1 ? rooms->styles[1] : rooms->mystyle).normal.textColor; };
  // Takes a sample after every Update, because a blinking tab also passes through its resting
  // colour and a single look could miss the change.
  const auto frames = [&](int count) {
    std::vector<std::optional<Color>> seen;
    for (int frame = 0; frame < count; ++frame) {
      menu->Update();
      seen.push_back(ink());
    }
    return seen;
  };
  const std::vector<std::optional<Color>> resting = frames(1);
  ChatData& client = ChatData::getInstance();
  client.AddOwnItem(line("alliance", 1), ChatMenu::ChatTypeAlliance);
  // Calls the tab bar's handler directly, as a change of tab would, while the members' line is
  // still waiting. That line must not be counted for the officers' room.
  tabs->indexChangedFunc(1);
  for (const std::optional<Color>& colour : frames(12)) EXPECT_EQ(colour, resting.front()) << "no officers' row came";

  client.AddOwnItem(line("officer", 2), ChatMenu::ChatTypeAllianceOfficer);
  // One differing sample among the twelve is enough, since the others may fall in the resting
  // phase of the blink.
  const std::vector<std::optional<Color>> blinking = frames(12);
  EXPECT_TRUE(std::ranges::any_of(blinking, [&](const auto& colour) { return colour != resting.front(); }))
      << "an officers' row blinks their room";
}

}  // namespace
}  // namespace vellgard
