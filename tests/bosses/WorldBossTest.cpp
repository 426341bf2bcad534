// The world boss's records as the pane reads them from an event, the wheel's braking onto the sector that the realm
// chose, and the ticker's lines and pace.
#include <gmock/gmock.h>

#include <tuple>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "bosses/worldboss/BossMessage.h"
#include "bosses/worldboss/Roulette.h"
#include "bosses/worldboss/WorldBossController.h"
#include "bosses/worldboss/WorldBossData.h"
#include "bosses/worldboss/WorldBossLeaderBoard.h"
#include "bosses/worldboss/WorldBossMenuView.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "engine/text/Markup.h"
#include "tests/support/Sandbox.h"

namespace vellgard::WorldBoss {
namespace {

Hash parsed(std::string_view json) { return JSONParse::Parse(json); }

TEST(WorldBossData, TheEventGivesChancesTheFreeSpinItemAndSectorsOfWholeDegrees) {
  const auto data = VO::WorldBossEventData::ConvertToWorldBossData(parsed(R"({
      "eventId": 800123, "name": "Behemoth", "startTime": 100, "endTime": 200, "rewardEndTime": 300,
      "config": {"itemidcount": "8200:2", "starsilvercost": 20, "freeattack": "1:3", "price": 50,
                 "activatedbuff": 4,
                 "buff": {"1": [1, 10], "2": [2, 5], "3": [3, 10], "4": [4, 5], "5": [1, 20], "6": [2, 10],
                          "7": [3, 20]}},
      "ranking": {"page": 2, "total": 5, "myScore": {"name": "Me", "score": "77", "rank": ""},
                  "ranks": [{"rank": 7, "name": "G"}, {"rank": 6, "name": "F", "reward": [{"id": 3, "num": 2}]}]}})"));
  ASSERT_TRUE(data);
  EXPECT_EQ(data->freeEncourage_ItemID, 8200);
  EXPECT_EQ(data->freeEncourage_ItemCount, 2);
  EXPECT_EQ(data->restChallengeChance, 1);
  EXPECT_EQ(data->maxChallengeChance, 3);
  EXPECT_EQ(data->challengeChancePerPay, 1);
  EXPECT_EQ(data->lastSectorIndex, 4);
  ASSERT_EQ(data->rouletteDatas.size(), 7U);
  EXPECT_EQ(data->rouletteDatas[0]->range, std::pair(0.f, 51.f));
  EXPECT_EQ(data->rouletteDatas[6]->range, std::pair(306.f, 357.f));
  EXPECT_EQ(data->rouletteDatas[4]->rewardType, 1);
  EXPECT_EQ(data->rouletteDatas[4]->rewardValue, 20);
  ASSERT_EQ(data->rankDatas.size(), 2U);
  EXPECT_EQ(data->rankDatas[0].playerName, "F");  // sorted by rank, whatever the order sent
  EXPECT_EQ(data->rankDatas[0].itemRewards.at(0).itemCount, 2);
  EXPECT_EQ(data->currentPage, 2);
  EXPECT_EQ(data->totalPage, 5);
  EXPECT_EQ(data->yourRanking, "");
}

TEST(WorldBossData, WithoutABuffTableOrConfigTheDefaultsHold) {
  const auto data = VO::WorldBossEventData::ConvertToWorldBossData(parsed(R"({"eventId": 5})"));
  ASSERT_TRUE(data);
  EXPECT_EQ(data->lastSectorIndex, -1);
  EXPECT_EQ(data->rouletteDatas.size(), 8U);
  EXPECT_FALSE(data->rouletteDatas[0]);
  EXPECT_EQ(data->currentPage, 1);
  EXPECT_FALSE(VO::WorldBossEventData::ConvertToWorldBossData(Hash()));
  EXPECT_EQ(VO::TwoNumbers("3:"), std::pair(3, 0));
}

struct WheelTest : Sandbox {
  Roulette& wheel = engine::Node::create("wheel").add<Roulette>();
};

// However the realm's choice and the random stop fall, the disc rests inside the chosen sector, and the wheel
// reports its end once.
TEST_F(WheelTest, ASpinComesToRestInsideTheSectorThatTheRealmChose) {
  wheel.rouletteDatas = VO::SectorsOfBuffTable(parsed(
      R"({"1": [1, 1], "2": [1, 2], "3": [1, 3], "4": [1, 4], "5": [1, 5], "6": [1, 6], "7": [1, 7], "8": [1, 8]})"));
  int finished = 0;
  wheel.RegisterRouletteFinished([&] { ++finished; });
  for (int spin = 0; spin < 40; ++spin) {
    const int chosen = spin % 8 + 1;
    wheel.hasDestResult = true;
    wheel.destinationSector = chosen;
    wheel.Begin();
    int frames = 0;
    while (wheel.IsTurning() && frames++ < 2000) wheel.Step(0.05f);
    ASSERT_FALSE(wheel.IsTurning());
    const auto [from, to] = wheel.GetAngleBySector(chosen);
    EXPECT_GE(wheel.DiscRotation(), from + 4) << "sector " << chosen;
    EXPECT_LE(wheel.DiscRotation(), to - 4) << "sector " << chosen;
    EXPECT_EQ(wheel.currentSectorIndex, chosen);
  }
  EXPECT_EQ(finished, 40);
}

TEST_F(WheelTest, WithoutTheRealmsAnswerTheWheelKeepsTurningAtFullSpeed) {
  wheel.rouletteDatas = VO::SectorsOfBuffTable(parsed(R"({"1": [1, 1], "2": [3, 2]})"));
  wheel.hasDestResult = false;
  wheel.destinationSector = 2;
  wheel.Begin();
  for (int frame = 0; frame < 200; ++frame) wheel.Step(0.05f);
  EXPECT_TRUE(wheel.IsTurning());
  EXPECT_EQ(wheel.speed, wheel.maxSpeed);
  wheel.hasDestResult = true;
  for (int frame = 0; frame < 2000 && wheel.IsTurning(); ++frame) wheel.Step(0.05f);
  EXPECT_GE(wheel.DiscRotation(), 180.f);
  EXPECT_LE(wheel.DiscRotation(), 360.f);
}

TEST(WorldBossLeaderBoard, AWholeScoreIsGroupedAndAnyOtherTextStands) {
  for (const auto& [sent, shown] :
       std::vector<std::pair<std::string, std::string>>{{"7385", "7,385"},
                                                        {"229200", "229,200"},
                                                        {"0", "0"},
                                                        {"", ""},
                                                        {"12.5", "12.5"},
                                                        {"-40", "-40"},
                                                        {"1e9", "1e9"},
                                                        {"99999999999999999999", "99999999999999999999"}})
    EXPECT_EQ(WorldBossLeaderBoard::ScoreText(sent), shown) << sent;
}

// The board's page field is read as every pager reads its field: the digits typed, brought within the pages there
// are, for the realm's pages (GetInputPage) and for the board's own (Go).
struct LeaderBoardTest : Sandbox {};

TEST_F(LeaderBoardTest, TheBoardsTypedPageIsOneThatExists) {
  WorldBossLeaderBoard& board = engine::Node::create("board").add<WorldBossLeaderBoard>();
  board.inputPage = &engine::Node::create("page", &board.node()).add<engine::PaneInput>();
  board.totalPage = 7;
  board.maxItemCountTotal = 30;  // six pages of five
  for (const auto& [typed, asked, gone] : std::vector<std::tuple<std::string, int, int>>{
           {"5", 5, 5}, {"0", 1, 1}, {"8", 7, 6}, {"4294967297", 7, 6}, {std::string(40, '9'), 7, 6}, {"p2", 2, 2}}) {
    board.currentPage = 4;
    board.inputPage->text = typed;
    EXPECT_EQ(board.GetInputPage(), asked) << typed;
    board.OnGotoPageButtonClick();
    EXPECT_EQ(board.currentPage, gone) << typed;
    EXPECT_EQ(board.inputPage->text, std::to_string(gone)) << typed;
  }
  board.currentPage = 4;
  board.inputPage->text.clear();
  EXPECT_EQ(board.GetInputPage(), 4);
}

// As it is typed, the field keeps what its page field would ask for, as the pagers' fields do: no sign, nothing but
// digits, no page beyond the last.
TEST_F(LeaderBoardTest, TheBoardsPageFieldHoldsAPageThatExistsAsItIsTyped) {
  WorldBossLeaderBoard& board = engine::Node::create("board").add<WorldBossLeaderBoard>();
  board.inputPage = &engine::Node::create("page", &board.node()).add<engine::PaneInput>();
  board.OnFieldsSet();
  board.totalPage = 7;
  for (const auto& [typed, shown] : std::vector<std::pair<std::string, std::string>>{
           {"-", ""}, {"-3", "3"}, {"5", "5"}, {"12", "7"}, {std::string(40, '9'), "7"}, {"0", "1"}, {"p2", "2"}}) {
    board.inputPage->setValue(typed);
    EXPECT_EQ(board.inputPage->text, shown) << typed;
  }
}

TEST(BossMessage, ColourTagsKeepTheWholePartOfEachChannel) {
  EXPECT_EQ(BossMessage::ConvertToHexColor({1, 0.5f, 0, 1}), "[FF7F00]");
  EXPECT_EQ(BossMessage::ConvertToHexColor({1, 0, 0, 1}), "[FF0000]");
}

struct TickerTest : Sandbox {
  BossMessage& ticker = engine::Node::create("ticker").add<BossMessage>();
  /// The ticker counts a frame's time, and ticks in the frame after it has waited long enough.
  void pass(float seconds) {
    ticker.LoopRequireMessage(seconds);
    ticker.LoopRequireMessage(0);
  }
};

// What another ruler sent to the boss's chat reads as written in the ticker: its tags change no colour or size on
// anyone else's screen. The leader's line comes last.
TEST_F(TickerTest, LinesThatRulersWroteAndTheLeadersNameShowAsWritten) {
  const std::string written = "[ff0000]Red<size=90>BIG", name = "[00ff00]Mord";
  const std::vector<VO::BossMessageData> lines =
      TickerLines(parsed(R"([[0, "[ff0000]Red<size=90>BIG", "Mord", 1], [0, "plain", "Gawain", 0]])"), &name);
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(lines[0].msgType, 1);
  const engine::Markup read = engine::Markup::parse(lines[0].msgContent);
  EXPECT_EQ(read.text, written);
  EXPECT_EQ(read.spans.size(), 1U);
  EXPECT_EQ(engine::Markup::parse(lines[1].msgContent).text, "plain");
  EXPECT_EQ(lines[2].msgType, 2);
  EXPECT_EQ(TickerLines(parsed("[]"), nullptr).size(), 0U);
}

// The boss's own lines fill the list at random, but never say the same thing twice in a row: a ticker that does
// reads as stuck. Lists of every kind are drawn again and again, so that a repeat would surely have come; an empty
// list is the boss's alone from its first line, which must not repeat the last line of the list before it either.
TEST_F(TickerTest, TheBossNeverSaysTheSameLineTwiceInARow) {
  std::string lastSaid;
  for (int list = 0; list < 60; ++list) {
    ticker.ReceiveMessages(list % 3 == 2 ? std::vector<VO::BossMessageData>{{1, "chat"}}
                                         : std::vector<VO::BossMessageData>{});
    ASSERT_EQ(ticker.allMessages.size(), static_cast<std::size_t>(BossMessage::kLines));
    EXPECT_NE(ticker.allMessages.front().msgContent, lastSaid) << "list " << list;
    for (std::size_t line = 1; line < ticker.allMessages.size(); ++line)
      EXPECT_NE(ticker.allMessages[line].msgContent, ticker.allMessages[line - 1].msgContent) << "line " << line;
    // The first list waits out the ticker's first pause before its first line; every line of each is then said.
    for (int line = 0; line < BossMessage::kLines + 3; ++line) pass(10.5f);
    lastSaid = ticker.allMessages.back().msgContent;
  }
}

// A list that the realm turned down leaves the ticker on the boss's own lines, one list after another, and it asks
// no more, for the refusal would only be told again; it never stands silent on its last line. A first ask that failed
// is asked again at the first tick.
TEST_F(TickerTest, AnAskTurnedDownGoesOnWithTheBossesLinesAndAsksNoMore) {
  int asks = 0;
  ticker.RegisterAllMessageUsed([&] { ++asks; });
  ticker.MessagesRefused();
  EXPECT_TRUE(ticker.allMessages.empty());
  pass(30.5f);
  EXPECT_EQ(asks, 1);
  ticker.ReceiveMessages({{1, "chat"}});
  for (int line = 0; line <= BossMessage::kLines; ++line) pass(10.5f);
  ASSERT_EQ(asks, 2);
  ticker.MessagesRefused();
  ASSERT_EQ(ticker.allMessages.size(), static_cast<std::size_t>(BossMessage::kLines));
  // Each tick says a line unlike the one before, save the one between two lists.
  int said = 0;
  for (int line = 0; line < 3 * BossMessage::kLines; ++line) {
    const std::string last = ticker.Shown().back();
    pass(10.5f);
    said += ticker.Shown().back() != last;
  }
  EXPECT_EQ(asks, 2);
  EXPECT_GE(said, 3 * BossMessage::kLines - 3);
}

// The leader's line names the board's first, and no one while the board shows a later page.
TEST_F(TickerTest, TheLeadersLineNamesTheFirstOfTheBoardAndNoOneFromALaterPage) {
  using Ranks = std::vector<VO::RankInfoData>;
  const Ranks first{{.playerName = "Sigrid", .rank = 1}, {.playerName = "Tam", .rank = 2}};
  const Ranks later{{.playerName = "Osric", .rank = 11}, {.playerName = "Brenna", .rank = 12}};
  ASSERT_TRUE(TickerLeader(first));
  EXPECT_EQ(*TickerLeader(first), "Sigrid");
  EXPECT_EQ(TickerLeader(later), nullptr);
  EXPECT_EQ(TickerLeader(Ranks{}), nullptr);
}

// A list lasts minutes: when the board changes hands meanwhile, the leader's line still to come names the new
// leader, and one already shown stays as it was.
TEST_F(TickerTest, TheLeadersLineStillToComeNamesTheLeaderOfTheBoardAsItNowStands) {
  ticker.ReceiveMessages({{1, "chat"}, {2, "Sigrid leads"}}, 1);
  ticker.RenameLeader("Warden leads");
  pass(30.5f);
  pass(10.5f);
  ASSERT_EQ(ticker.Shown().size(), 2U);
  EXPECT_EQ(ticker.Shown()[1], BossMessage::ConvertToHexColor(ticker.msgColor_topPlayer) + "Warden leads\r\n");
  ticker.RenameLeader("Tam leads");
  EXPECT_EQ(ticker.allMessages[1].msgContent, "Warden leads");
  // A list without a leader's line has none to rename.
  ticker.ReceiveMessages({{2, "a ruler's own line of kind 2"}});
  ticker.RenameLeader("Tam leads");
  EXPECT_EQ(ticker.allMessages[0].msgContent, "a ruler's own line of kind 2");
}

TEST_F(TickerTest, AListIsFilledToThirtyLinesShownEveryTenSecondsAndAskedForAgainOnce) {
  int asked = 0;
  ticker.RegisterAllMessageUsed([&] { ++asked; });
  pass(29);
  EXPECT_EQ(asked, 0);
  pass(1.5f);  // the first tick, before any list: it asks
  EXPECT_EQ(asked, 1);
  ticker.ReceiveMessages({{1, "chat"}, {2, "leader"}, {5, "odd"}});
  ASSERT_EQ(ticker.allMessages.size(), 30U);
  EXPECT_EQ(ticker.allMessages[3].msgType, 0);
  for (int tick = 0; tick < 3; ++tick) pass(10.5f);
  ASSERT_EQ(ticker.Shown().size(), 3U);
  EXPECT_EQ(ticker.Shown()[0], BossMessage::ConvertToHexColor(ticker.msgColor_system) + "chat\r\n");
  EXPECT_EQ(ticker.Shown()[1], BossMessage::ConvertToHexColor(ticker.msgColor_topPlayer) + "leader\r\n");
  EXPECT_EQ(ticker.Shown()[2], BossMessage::ConvertToHexColor(ticker.msgColor_system) + "odd\r\n");
  for (int tick = 0; tick < 40; ++tick) pass(10.5f);
  EXPECT_EQ(asked, 2);  // once for the used-up list, however many ticks pass
}

// The clock decides what the pane's time line says and whether its four action buttons work: a red count to the
// start with all of them off, a green count to the end with them on, then the word for the results being counted;
// once the results are in the last display stays.
struct TimeStateTest : Sandbox {
  template <class Widget>
  Ref<Widget> widget(const char* name) {
    return &engine::Node::create(name, &view.node()).template add<Widget>();
  }

  WorldBossMenuView& view = engine::Node::create("view").add<WorldBossMenuView>();
};

TEST_F(TimeStateTest, TheClockTurnsTheButtonsOnAndOffAndTellsTheTimeLeft) {
  view.lbRestTimeTitle = widget<engine::PaneLabel>("title");
  view.lbRestTime = widget<engine::PaneLabel>("time");
  view.btnAttackBoss = widget<engine::PaneButton>("attack");
  view.btnPayEncourage = widget<engine::PaneButton>("paid");
  view.btnFreeEncourage = widget<engine::PaneButton>("free");
  view.btnMoreChallenges = widget<engine::PaneButton>("more");
  const std::int64_t now = GameMain::unixTimeFromSystem();
  auto record = VO::WorldBossEventData::ConvertToWorldBossData(parsed(fmt::format(
      R"({{"eventId": 5, "startTime": {}, "endTime": {}, "rewardEndTime": {},
          "config": {{"freeattack": "2:3", "itemidcount": "8200:1"}}}})",
      now + 90, now + 3690, now + 7290)));
  record->currentItemCount = 1;
  view.Initialize(record);
  const auto buttonsOn = [&] {
    return std::vector{view.btnAttackBoss->isEnabled(), view.btnPayEncourage->isEnabled(),
                       view.btnFreeEncourage->isEnabled(), view.btnMoreChallenges->isEnabled()};
  };
  const std::vector<bool> allOn(4, true), allOff(4, false);

  view.UpdateTime();
  EXPECT_EQ(view.lbRestTime->text, Global::timeFormatShortStr(90, true));
  EXPECT_EQ(view.lbRestTimeTitle->text, Datas::getArString("EventCenter.StartsIn"));
  EXPECT_EQ(buttonsOn(), allOff);

  record->startTime = now - 10;
  view.UpdateTime();
  EXPECT_EQ(view.lbRestTimeTitle->text, Datas::getArString("EventCenter.EndsIn"));
  EXPECT_EQ(buttonsOn(), allOn);
  // Without an attack left, that button alone stays off; a free spin wants the items it takes.
  record->restChallengeChance = 0;
  record->currentItemCount = 0;
  view.UpdateTime();
  EXPECT_EQ(buttonsOn(), (std::vector{false, true, false, true}));

  record->endTime = now - 5;
  view.UpdateTime();
  EXPECT_EQ(view.lbRestTimeTitle->text, "");
  EXPECT_EQ(view.lbRestTime->text, Datas::getArString("EventCenter.ProcessingResults"));
  EXPECT_EQ(buttonsOn(), allOff);
  // Once counted, the line tells the player's prize as the event center does, until the claims end.
  for (const auto& [prize, title, time] : {std::tuple{0, "", Datas::getArString("EventCenter.NoPrize")},
                                           std::tuple{2, "", Datas::getArString("EventCenter.AlreadyClaimed")}}) {
    record->status = 2;
    record->prize = prize;
    view.UpdateTime();
    EXPECT_EQ(view.lbRestTimeTitle->text, title);
    EXPECT_EQ(view.lbRestTime->text, time);
    EXPECT_EQ(buttonsOn(), allOff);
  }
  record->prize = 1;
  const std::int64_t claimsLeft = record->rewardTime - GameMain::unixTimeFromSystem();
  view.UpdateTime();
  EXPECT_EQ(view.lbRestTimeTitle->text, Datas::getArString("EventCenter.WonPrize"));
  EXPECT_THAT(view.lbRestTime->text, testing::AnyOf(Global::timeFormatShortStr(claimsLeft, true),
                                                    Global::timeFormatShortStr(claimsLeft - 1, true)));

  record->rewardTime = now - 1;
  view.lbRestTime->text = "kept";
  view.UpdateTime();
  EXPECT_EQ(view.lbRestTime->text, "kept");
}

}  // namespace
}  // namespace vellgard::WorldBoss
