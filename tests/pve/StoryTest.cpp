// The lines of a campaign story, and the time-period chapter as the campaign keeps it.
#include <gtest/gtest.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "pve/PVEManager.h"
#include "pve/StoryNode.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

Hash parse(std::string_view json) { return JSONParse::Parse(json); }

// The ids come from each entry's "id" field, not from the keys x, y and z, and may be numbers or
// text. A plain text sort would give "10", "100", "9"; the expected order compares the values and
// returns them as strings.
TEST(StoryLines, PlayInTheNumericOrderOfTheirIds) {
  const Hash narratives = parse(R"({"x": {"id": 10}, "y": {"id": "9"}, "z": {"id": 100}})");
  EXPECT_EQ(sortedStepIds(narratives), (std::vector<std::string>{"9", "10", "100"}));
  // A default-built Hash and a made one without entries both give an empty list, so a story
  // without lines needs no check beforehand.
  EXPECT_TRUE(sortedStepIds(Hash()).empty());
  EXPECT_TRUE(sortedStepIds(Hash::make()).empty());
}

TEST(StoryLines, FindTheirTextByTheKindOfStory) {
  // One line serves every case, so a difference in the text key can come only from the kind of
  // story and its parameters. It carries both an "info" key and a "dialogId" because different
  // kinds read different fields.
  const Hash line = parse(R"({"id": 2, "type": "p", "icon": "Story_Ruler", "t": "Story.Name.Ruler",
      "info": "Quest.Line", "dialogId": 4})");
  struct Case {
    StoryNodeType type;
    const char* param;
    std::string key;
    std::int64_t id;
  };
  const Case cases[] = {
      {StoryNodeType::pveChapter, R"({"Id": 7, "order": 2})", "pve_narr.c_7_info_2", 7},
      {StoryNodeType::pveLevel, R"({"Id": 1003001, "order": 2})", "pve_narr.l_1003001_info_2", 1003001},
      {StoryNodeType::common, "{}", "Quest.Line", 0},
      {StoryNodeType::periodChapter, R"({"Id": 1001})", "PveTimePeriod.Dialog4", 1001},
      {StoryNodeType(9), R"({"Id": 1})", "", 1},
  };
  for (const Case& c : cases) {
    ConversationNode node;
    node.mergeDataFrom(line, c.type, parse(c.param));
    EXPECT_EQ(node.Conversation, c.key) << static_cast<int>(c.type);
    EXPECT_EQ(node.Id, c.id) << static_cast<int>(c.type);
    EXPECT_EQ(node.AvatarImage, "Story_Ruler");
    EXPECT_EQ(node.NPCName, "Story.Name.Ruler");
  }
  // With no parameters Id and order both read as 0, yet the key still ends in 2. That shows the
  // ending to be the line's id and not the "order" value, which happens to be 2 in the cases above
  // as well.
  ConversationNode noParam;
  noParam.mergeDataFrom(line, StoryNodeType::pveLevel, Hash());
  EXPECT_EQ(noParam.Conversation, "pve_narr.l_0_info_2");
  EXPECT_EQ(noParam.order, 0);
}

TEST(StoryLines, OnlyAPLineIsThePlayers) {
  // The same node is merged again and again. It starts as the player's, so each later merge has to
  // set the speaker back to NPC; code that only ever set the player would fail here.
  StoryNode node;
  node.mergeDataFrom(parse(R"({"id": 3, "type": "p"})"));
  EXPECT_EQ(node.StepId, 3);
  EXPECT_EQ(node.characterType, StoryNode::player);
  // A missing type and a capital "P" both count as NPC: the comparison is exact, and whatever is
  // not "p" falls to the other side.
  for (const char* other : {R"({"id": 4, "type": "n"})", R"({"id": 4})", R"({"id": 4, "type": "P"})"}) {
    node.mergeDataFrom(parse(other));
    EXPECT_EQ(node.characterType, StoryNode::NPC) << other;
  }
}

// The portrait name is the icon in lower case. The number is appended only for the player and only
// when it is not 0, so the NPC side ignores the 1 that it is given.
TEST(StoryLines, TheRulerSpeaksAsOneOfHisOwnPeople) {
  ConversationNode line;
  line.mergeDataFrom(parse(R"({"id": 2, "type": "p", "icon": "Story_Ruler"})"), StoryNodeType::common, Hash());
  EXPECT_EQ(line.portraitName(StoryNode::player, 1), "story_ruler_1");
  EXPECT_EQ(line.portraitName(StoryNode::player, 2), "story_ruler_2");
  EXPECT_EQ(line.portraitName(StoryNode::player, 0), "story_ruler");
  EXPECT_EQ(line.portraitName(StoryNode::NPC, 1), "story_ruler");
}

// Gives each test a loaded data store, a game root with one city and a clock standing at kNow, so
// that remaining times can be checked to the second.
class PeriodChapter : public ScratchDevice {
 protected:
  static constexpr std::int64_t kNow = 1'800'000'000;
  void SetUp() override {
    Datas::Instance().init();
    Node::create("GameMain").add<GameMain>().setEnabled(false);
    GameMain::instance().adoptSeed(parse(R"({"cities": [[7, "Home", 1, 1, 0, 0, 1, 1]]})"));
    // The clock is static and outlives the test. It is saved before it is moved, and TearDown puts
    // it back; saving after the move would leave later tests at kNow.
    saved_ = GameMain::unixtime();
    GameMain::adjustUnixtime(kNow);
  }
  void TearDown() override {
    GameMain::adjustUnixtime(saved_);
    PVEManager::Clear();
    RestartEventTrigger::OnRestart();
    engine::scene::clear();
    Datas::free();
  }
  std::int64_t saved_ = 0;
};

// The colour changes below one full day of 86400 seconds: 90000 left is plain text, 86399 is
// wrapped in a colour tag. The optional argument changes the tag's colour and not the time.
TEST_F(PeriodChapter, TheTimeLeftTurnsRedOnItsLastDay) {
  PVEManager::PeriodChapterInfo info;
  info.endTime = kNow + 90000;
  EXPECT_EQ(info.FormatTimeLeft(), Global::timeFormatStr(90000));
  info.endTime = kNow + 86399;
  EXPECT_EQ(info.FormatTimeLeft(), "<color=\"#ffa489\">" + Global::timeFormatStr(86399) + "</color>");
  // Paper takes the ink's red, where the dark panels' pale red could not be read.
  EXPECT_EQ(info.FormatTimeLeft(true), "<color=\"#b3261e\">" + Global::timeFormatStr(86399) + "</color>");
  // An end that has passed gives 0 and not -5, and the text is that of zero seconds, still in red.
  info.endTime = kNow - 5;
  EXPECT_EQ(info.GetTimeLeft(), 0);
  EXPECT_EQ(info.FormatTimeLeft(), "<color=\"#ffa489\">" + Global::timeFormatStr(0) + "</color>");
}

// The unlock level itself is enough: with 12 asked, level 11 is closed and 12 is open. Without a
// configuration, or with the switch on and no level named, level 1 is already enough, while a
// switch at 0 closes the chapter even at level 40.
TEST_F(PeriodChapter, OpensByTheSeedsSwitchAndLevel) {
  struct Case {
    const char* config;
    int level;
    bool open;
  };
  const Case cases[] = {{nullptr, 1, true},
                        {R"({"pve_enable": 1, "unlock_level": 12})", 11, false},
                        {R"({"pve_enable": 1, "unlock_level": 12})", 12, true},
                        {R"({"pve_enable": 0})", 40, false},
                        {R"({"pve_enable": 1})", 1, true}};
  for (const Case& c : cases) {
    // The key is removed first because the seed is shared by all rows; a row without a
    // configuration would otherwise read the one left by the row before.
    GameMain::getSeed().remove("campaign_config");
    if (c.config) GameMain::getSeed().set("campaign_config", parse(c.config));
    GameMain::getSeed().set("player", Hash{{"title", c.level}});
    EXPECT_EQ(PVEManager::instance().CheckPeriodPVEEnable(), c.open) << (c.config ? c.config : "none") << c.level;
  }
}

TEST_F(PeriodChapter, EachHistoryAnswerTellsAnewWhetherOneRuns) {
  auto& campaign = PVEManager::instance();
  // The end lies 3600 seconds after kNow, which is the time left that is expected below.
  campaign.SysData(parse(R"({"timeperiod": {"id": 1001, "endTime": 1800003600, "titleStringId": 1,
      "descStringId": 1}})"),
                   CampaignType::Normal);
  ASSERT_NE(campaign.GetPeriodChapterInfo(), nullptr);
  EXPECT_EQ(campaign.GetPeriodChapterInfo()->Id, 1001);
  EXPECT_EQ(campaign.GetPeriodChapterInfo()->GetTimeLeft(), 3600);
  EXPECT_EQ(campaign.GetPeriodChapterInfo()->icon, "BossAvatar_vorgrath");
  // An end past 2038 is read whole.
  campaign.SysData(parse(R"({"timeperiod": {"id": 1001, "endTime": 4102444800}})"), CampaignType::Normal);
  EXPECT_EQ(campaign.GetPeriodChapterInfo()->GetTimeLeft(), 4102444800 - kNow);
  // The answer belongs to the elite campaign and has no "timeperiod", yet it clears the chapter
  // that a normal answer had announced. The information is shared by the campaign types, and the
  // latest answer decides.
  campaign.SysData(parse("{}"), CampaignType::Elite);
  EXPECT_EQ(campaign.GetPeriodChapterInfo(), nullptr);
}

TEST_F(PeriodChapter, AChapterAnswerBuildsTheChapterWithItsOpenMapsAndHistory) {
  auto& campaign = PVEManager::instance();
  // The answer has three parts joined by map id: the definitions, the history of wins and the open
  // state. Map 1001001 is unlocked and has a win on both its levels; 1001002 is locked and does
  // not appear in the history.
  const auto chapter = campaign.InitPeriodChapter(parse(R"({
      "chapterInfo": {"attributes": {"id": 1001}, "maps": {
        "1": {"attributes": {"id": 1001001, "map_reward_id": 10005, "map_reward_count": 2},
              "levels": {"1001001001": {"id": 1001001001, "type": "normal", "icon": "i", "klv": "1", "npc_might": 1,
                                        "reward": {}},
                         "1001001002": {"id": 1001001002, "type": "boss", "icon": "i", "klv": "1", "npc_might": 1,
                                        "reward": {}}}},
        "2": {"attributes": {"id": 1001002},
              "levels": {"1001002001": {"id": 1001002001, "type": "boss", "icon": "i", "klv": "1",
                                        "npc_might": 1, "reward": {}}}}}},
      "history": {"chapterId": 1001, "level_data": {"1001001": {
          "1001001001": {"wincnt": 1, "st": 900, "stt": 900},
          "1001001002": {"wincnt": 1, "st": 800, "stt": 800}}},
        "map_data": {"1001001": {"stt": 1700}}},
      "mapOpen": {"1001001": {"collected_keys": 0, "unlocked_me": 1, "activated": 0},
                  "1001002": {"collected_keys": 0, "unlocked_me": 0, "activated": 0}}})"));
  ASSERT_TRUE(chapter);
  EXPECT_TRUE(chapter->isPeriodPVE);
  EXPECT_EQ(campaign.PeriodChapter(), chapter);
  // The chapter is found by its id under the Period type as well as through PeriodChapter(), and
  // both must give the same object.
  EXPECT_EQ(campaign.GetPveChapter(1001, CampaignType::Period), chapter);
  const auto first = chapter->getMapbyId(1001001), second = chapter->getMapbyId(1001002);
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(first->locked);
  EXPECT_TRUE(first->passedAll);
  EXPECT_TRUE(second->locked);
  EXPECT_TRUE(campaign.NeedShowRewardPage(*second));
  EXPECT_FALSE(campaign.NeedShowRewardPage(*first));

  campaign._ClearTimePeriodData(1001);
  EXPECT_FALSE(campaign.PeriodChapter());
}

}  // namespace
}  // namespace vellgard
