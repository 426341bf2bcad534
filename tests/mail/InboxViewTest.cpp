#include <gmock/gmock.h>

#include "core/JSONParse.h"
#include "engine/device/Device.h"
#include "engine/runtime/Templates.h"
#include "engine/text/TextLayout.h"
#include "mail/Message.h"
#include "mail/MessageDAO.h"
#include "mail/screens/InboxObj.h"
#include "tests/mail/MailSession.h"
#include "tests/support/Sandbox.h"
#include "ui/menus/Linker.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

// Without strings loaded, every text reads as its key, which shows which relation was told.
const Hash kSeed = JSONParse::Parse(
    R"({"allianceDiplomacies":{"allianceId":5,"friendly":{"a0":{"allianceId":7},"a1":{"allianceId":9}},)"
    R"("friendlyToThem":{"a0":{"allianceId":7}},"friendlyToYou":{"a0":{"allianceId":11}},)"
    R"("hostile":{"a0":{"allianceId":8}}}})");

UserDetailInfo profile(const std::string& node, const Hash& seed = kSeed) {
  return InboxObj::parseDataToDetailInfo(JSONParse::Parse(node), seed);
}

TEST(InboxProfile, ShowsADashForWhatTheAnswerLeavesOut) {
  const UserDetailInfo full =
      profile(R"({"userId":42,"name":"Ann","title":7,"might":0,"race":2,"glory":"15","allianceId":0})");
  EXPECT_EQ(full.userId, 42);
  EXPECT_EQ(full.userName, "Ann");
  EXPECT_EQ(full.userLevel, "7");
  EXPECT_EQ(full.might, "0");
  EXPECT_EQ(full.race, 2);
  EXPECT_EQ(full.glory, "15");
  EXPECT_EQ(full.allianceName, "---");
  EXPECT_EQ(full.allianceDip, "---");
  EXPECT_EQ(full.viewFrom, UserDetailInfo::ViewFromMail);

  const UserDetailInfo bare = profile(R"({"userId":42})");
  EXPECT_EQ(bare.userName, "---");
  EXPECT_EQ(bare.userLevel, "---");
  EXPECT_EQ(bare.might, "---");
  EXPECT_EQ(bare.allianceName, "---");
}

TEST(InboxProfile, TellsHowThePlayersAllianceStandsToHis) {
  const std::vector<std::pair<int, std::string>> cases{
      {5, "Alliance.relationFriendly"},  // his own
      {7, "Alliance.statusPending"},     // friendly, and asked to be: pending goes first
      {11, "Alliance.statusPending"},   {8, "Alliance.relationHostile"},
      {9, "Alliance.relationFriendly"}, {12, "Alliance.relationNeutral"},
  };
  for (const auto& [alliance, relation] : cases) {
    const UserDetailInfo user =
        profile(R"({"userId":42,"allianceId":)" + std::to_string(alliance) + R"(,"allianceName":"House Oak"})");
    EXPECT_EQ(user.allianceName, "House Oak") << alliance;
    EXPECT_EQ(user.allianceDip, relation) << alliance;
  }
  EXPECT_EQ(profile(R"({"allianceId":7})", JSONParse::Parse(R"({"allianceDiplomacies":{}})")).allianceDip,
            "Alliance.relationNeutral");
  EXPECT_EQ(profile(R"({"allianceId":7})", Hash()).allianceDip, "Alliance.relationNeutral");
}

// The reading panel is reused from mail to mail, as the reader steps through his inbox.
class InboxView : public Sandbox {
 protected:
  InboxView() {
    MessageDAO::SetMessageReady();
    for (int line = 0; line < 60; ++line) body += "The river rose again last night and the miller asks for stones. ";
    MessageDAO::Records mails;
    for (const int id : {1, 2})
      mails.push_back(JSONParse::Parse(R"({"messageId":)" + std::to_string(id) + R"(,"subject":"Letter","message":")" +
                                       body + R"(","boxContent":{"messageBody":")" + body +
                                       R"("},"isSysbox":0,"unixTime":)" + std::to_string(1000 + id) +
                                       R"(,"messageRead":0})"));
    MessageDAO::getInstance().InsertInboxMessage(mails, false);
    Message::getInstance().ShowList(
        "inbox", 1, [&](const Hash&, const std::vector<Hash>& headers) { listed = static_cast<int>(headers.size()); });
    panel.Init();
  }
  void open(int id, int messageType = 0) {
    panel.setData(Hash{{"type", 0}, {"messageId", id}, {"isSys", 0}, {"messageType", messageType}});
  }

  MailSession session;
  std::string body;
  int listed = 0;
  InboxObj& panel = engine::templates::instantiate<InboxObj>("Prefabs/mail/InboxObj");
};

TEST_F(InboxView, TheNextMailOpensAtItsFirstLineHoweverFarTheLastWasRead) {
  ASSERT_EQ(listed, 2);
  open(2);
  ASSERT_EQ(panel.Content(), body);
  panel.scrollView->MoveToBottom();
  ASSERT_LT(panel.scrollView->getOffset(), 0);
  open(1);
  EXPECT_EQ(panel.Content(), body);
  EXPECT_EQ(panel.scrollView->getOffset(), 0);
}

// Without strings loaded the button's words are its key, longer than the template's button is wide.
TEST_F(InboxView, AnInvitationsButtonHoldsItsWordsWhole) {
  ASSERT_EQ(listed, 2);
  open(1, 1);
  const auto& entries = panel.scrollView->getUIObject();
  ASSERT_NE(std::ranges::find(entries, Ref<UIObject>(panel.actionBtn)), entries.end());
  EXPECT_GE(panel.actionBtn->rect.width, panel.actionBtn->GetWidth() + 20);
}

// A word longer than a line is broken where the line ends; the rest of the letter keeps its size, rather than all of
// it shrinking until the word fits on one line.
TEST_F(InboxView, AWordLongerThanALineIsBrokenAndTheLetterKeepsItsSize) {
  std::string word;
  for (const char letter : std::string_view("abcdefg")) word += std::string(10, letter);
  body = "Here is a word that no line holds: " + word + " and then the letter goes on as usual.";
  MessageDAO::Records mails{JSONParse::Parse(R"({"messageId":3,"subject":"Long word","message":")" + body +
                                             R"(","boxContent":{"messageBody":")" + body +
                                             R"("},"isSysbox":0,"unixTime":1003,"messageRead":0})")};
  MessageDAO::getInstance().InsertInboxMessage(mails, false);
  Message::getInstance().ShowList("inbox", 1, [](const Hash&, const std::vector<Hash>&) {});
  open(3);
  const Label& shown = *panel.messageBody;
  ASSERT_EQ(shown.txt, body);
  const engine::Style& style = shown.mystyle;
  const auto layout = engine::TextLayout::of(shown.txt, style.text, style.padding.shrink(shown.rect).size());
  EXPECT_EQ(layout->size, style.text.size);
  EXPECT_FALSE(layout->cut);
}

// A name is a link only where it opens a profile: not for the realm's own mail, nor for the addressee of a sent one.
TEST_F(InboxView, ANameReadsAsALinkOnlyWhereItOpensAProfile) {
  ASSERT_EQ(listed, 2);
  const auto nameColor = [&] { return panel.userName->mystyle.normal.textColor; };
  panel.setData(Hash{{"type", 0}, {"messageId", 1}, {"isSys", 0}, {"userId", 1002}, {"name", "Warden1002"}});
  const auto link = nameColor();
  ASSERT_TRUE(link);
  EXPECT_NE(link, panel.messageSubject->mystyle.normal.textColor);
  for (const Hash& plain : {Hash{{"type", 0}, {"messageId", 2}, {"isSys", 1}, {"isSystemUser", true}, {"userId", 0}},
                            Hash{{"type", 2}, {"messageId", 2}, {"isSys", 0}, {"userId", 0}}}) {
    panel.setData(plain);
    EXPECT_EQ(nameColor(), panel.messageSubject->mystyle.normal.textColor);
  }
  panel.setData(Hash{{"type", 0}, {"messageId", 1}, {"isSys", 0}, {"userId", 1002}});
  EXPECT_EQ(nameColor(), link);
  // The name starts where its caption ends.
  EXPECT_FLOAT_EQ(panel.userName->rect.x, panel.messageToOrFrom->rect.x + panel.messageToOrFrom->GetWidth());
}

// A mail's link is whatever its row in the cache says, which a damaged or planted file may make anything: only a web
// or mail address reaches the browser, and a kind of link that the game does not know opens nothing, not even what
// the mail read before it linked to.
TEST_F(InboxView, ALinkOfTheCacheOpensOnlyAWebAddressOrAScreenOfTheGames) {
  std::vector<std::string> opened;
  engine::device::setLinkHandler([&](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
  const std::vector<std::string> destinations{"url:https://news.vellgard.example/", "EvilMenu", "url:file:///etc/hosts",
                                              "../../PlayerSetting", "url:javascript:alert(1)"};
  MessageDAO::Records mails;
  for (std::size_t at = 0; at < destinations.size(); ++at)
    mails.push_back(JSONParse::Parse(fmt::format(
        R"({{"messageId":{},"subject":"Link","message":"Look","boxContent":{{"messageBody":"Look","destination":"{}",)"
        R"("displayTxt":"Open"}},"isSysbox":0,"unixTime":2000,"messageRead":0}})",
        10 + at, destinations[at])));
  MessageDAO::getInstance().InsertInboxMessage(mails, false);
  Message::getInstance().ShowList("inbox", 1, [](const Hash&, const std::vector<Hash>&) {});
  for (std::size_t at = 0; at < destinations.size(); ++at) {
    SCOPED_TRACE(destinations[at]);
    open(static_cast<int>(10 + at));
    const auto& entries = panel.scrollView->getUIObject();
    ASSERT_NE(std::ranges::find(entries, Ref<UIObject>(panel.linker)), entries.end());
    panel.linker->Click({});
  }
  engine::device::setLinkHandler(nullptr);
  EXPECT_EQ(opened, std::vector<std::string>{"https://news.vellgard.example/"});
}

}  // namespace
}  // namespace vellgard
