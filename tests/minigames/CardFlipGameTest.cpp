/*
 * Checks the card flip game from the server's answers up to the pictures on screen. The first
 * tests feed JSON to the parsers alone. The rule tests then drive a real controller between a
 * scripted server and a view that logs its notifications; the script answers inside the request
 * call, so results can be checked on the next line, but each flip answer must be queued before the
 * flip is requested. The last tests cover the tint of a card's icon and the timed flight of a
 * light along a curve.
 */
#include <gtest/gtest.h>

#include "Views/Common/CurveMoveAnimation.h"
#include "core/JSONParse.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Templates.h"
#include "engine/window/App.h"
#include "minigames/cardflip/CardFlipGameController.h"
#include "minigames/cardflip/screens/ItemFlipCard.h"
#include "tests/support/IdleGame.h"

namespace vellgard {
namespace {

using Data = DataClasses::CardFlipGame::CardFlipGameDataClass;
using Controllers::CardFlipGame::CardFlipGameController;
using Controllers::CardFlipGame::ICardFlipGameNetRequest;

// Keys are ordered as numbers: as text, "10" would come before "2" and 6083 before 6082. Matched
// cards are flattened into position and symbol pairs, and purchases made are the limit minus those
// left, 2 - 0 = 2. A refused answer gives no result, whereas a key that is not wholly a number,
// even "4b", throws.
TEST(CardFlipAnswers, GameInfoReadsSymbolsInNumericOrderAndCountsPurchasesMade) {
  const auto init = Data::ParseGameInit(JSONParse::Parse(R"({"ok":true,"leftTurnNum":5,"leftFreeTurn":2,
      "itemIdList":{"2":6082,"10":6083,"1":6081},"matchedSym":{"3":6081,"7":6081},"buyTurnNumLimit":2,
      "leftBuyTurnTime":0,"firstFlipPos":4,"firstSymbol":6083,"hero":4})"));
  ASSERT_TRUE(init);
  EXPECT_EQ(init->allSymbols, (std::vector<int>{6081, 6082, 6083}));
  EXPECT_EQ(init->matchedCards, (std::vector<int>{3, 6081, 7, 6081}));
  EXPECT_TRUE(init->lastGameUnMatch.empty());
  EXPECT_EQ(init->boughtTurnTime, 2);
  EXPECT_EQ(init->firstFlipPos, 4);
  EXPECT_FALSE(Data::ParseGameInit(JSONParse::Parse(R"({"ok":false})")));
  EXPECT_THROW(Data::ParseGameInit(JSONParse::Parse(R"({"ok":true,"matchedSym":{"x":1}})")), std::invalid_argument);
  EXPECT_THROW(Data::ParseClaim(JSONParse::Parse(R"({"ok":true,"unflipCards":{"3":6081,"4b":6082}})")),
               std::invalid_argument);
}

// An answer that asks for a sync drops its symbol, so 6081 reads as 0. A missing firstIndex and an
// explicit -1 give different values, which keeps "not told" apart from "no first card". Paid turns
// are the total less the free ones, 5 - 2 = 3.
TEST(CardFlipAnswers, FlipClaimAndPurchase) {
  const auto sync = Data::ParseFlip(JSONParse::Parse(R"({"ok":true,"needSyncData":true,"symbol":6081})"));
  EXPECT_TRUE(sync.suc && sync.needSyncData);
  EXPECT_EQ(sync.symbol, 0);
  EXPECT_EQ(sync.firstPos, Data::NON_INIT_POS);
  EXPECT_EQ(Data::ParseFlip(JSONParse::Parse(R"({"ok":true,"symbol":1})")).firstPos, Data::NON_INIT_POS);
  EXPECT_EQ(Data::ParseFlip(JSONParse::Parse(R"({"ok":true,"firstIndex":-1})")).firstPos, Data::INVALID_POS);
  EXPECT_EQ(Data::ParseBuyTurns(JSONParse::Parse(R"({"ok":true,"curTurns":5,"curFreeTurns":2})"))->curPayTurn, 3);
  const auto claim = Data::ParseClaim(JSONParse::Parse(R"({"ok":true,"unflipCards":{"12":6081,"3":6083}})"));
  EXPECT_EQ(claim->unflipCards, (std::vector<int>{3, 6083, 12, 6081}));
}

/// Answers each request with what the test queued, and records what was sent.
struct Script : ICardFlipGameNetRequest {
  // Points at the fixture's list, because the controller takes ownership of this object. It must
  // be set before the first flip.
  std::vector<std::pair<int, int>>* sent;
  Data::CardGameInit init;
  std::vector<Data::CardFlipRet> flips;
  Data::ClaimSymbolsRet claim;
  int inits = 0;
  void ReqGameInit(std::function<void(const Data::CardGameInit&)> callback) override {
    ++inits;
    callback(init);
  }
  void ReqFlipCard(int first, int second, std::function<void(const Data::CardFlipRet&)> callback) override {
    sent->emplace_back(first, second);
    // Copied out before the erase, which would invalidate a reference to it. The queue must not be
    // empty here.
    const Data::CardFlipRet next = flips.front();
    flips.erase(flips.begin());
    callback(next);
  }
  void ReqOpenNewGame(std::function<void(bool)> callback) override { callback(true); }
  // Never calls back, so a purchase would stay unanswered.
  void ReqBuyTurns(std::function<void(const Data::BuyTurnNumRet&)>) override {}
  void ReqClaimSymbols(std::function<void(const Data::ClaimSymbolsRet&)> callback) override { callback(claim); }
};

struct Counter : Views::CardFlipGame::ICardFlipGameView {
  // Notifications in the order they arrive, so a test can check their sequence as well as their
  // number.
  std::vector<std::string> heard;
  void NotifyCardFlip(int pos, const Data::CardFlipRet&) override { heard.push_back("flip" + std::to_string(pos)); }
  void NotifyTurnChange(bool isAdd) override { heard.push_back(isAdd ? "added" : "spent"); }
  void NotifyGameInit() override { heard.push_back("init"); }
  void NotifyClaim(const Data::ClaimSymbolsRet&) override { heard.push_back("claim"); }
  void NotifyActivityEnd() override { heard.push_back("ended"); }
};

/// A game in which a symbol is matched once, with one free and two bought turns, in an event whose play ends at 5000.
class CardFlipRules : public IdleGame {
 protected:
  static constexpr std::int64_t kNow = 1000, kPlayEnds = 5000;

  void SetUp() override {
    GameMain::adjustUnixtime(kNow);
    GameMain::instance().adoptSeed(
        JSONParse::Parse(R"({"cities":[[7,"Home",1,1,0,0,1]],"memoryGame":{"endTime":5000,"clearTime":9000}})"));
    controller = &engine::Node::create("cardGame").add<CardFlipGameController>();
    // The raw pointer is taken before ownership moves to the controller, so that tests can still
    // change the script's answers afterwards.
    auto made = std::make_unique<Script>();
    script = made.get();
    script->sent = &sent;
    script->init.isInGame = true;
    script->init.leftTurnNum = 3;
    script->init.leftFreeTurn = 1;
    script->init.allSymbols = {6081, 6081, 6083};
    // Three face-up cards of one symbol make one pair and one card over. The symbol list above
    // repeats 6081 on purpose, to exercise the skipping of duplicates.
    script->init.matchedCards = {1, 6081, 2, 6081, 3, 6081};
    controller->SetNetRequester(std::move(made));
    controller->RegistView(&view);
    controller->ReqGameInit();
    // Drops the notifications of the set-up, so each test starts with an empty log. The script has
    // by now counted one init.
    view.heard.clear();
  }
  // Answers either card of a turn: first is -1 for the opening card, and the opening card's
  // position for the second one. The turn is a miss only if the two symbols differ.
  Data::CardFlipRet miss(int symbol, int first) { return {.suc = true, .symbol = symbol, .firstPos = first}; }

  CardFlipGameController* controller = nullptr;
  Script* script = nullptr;
  Counter view;
  std::vector<std::pair<int, int>> sent;
};

// Pairs are counted by whole division, 3 / 2 = 1. An order is the 1-based place in the list as
// received, so 6083 stays third although only two symbols remain.
TEST_F(CardFlipRules, GameInfoCountsEverySecondCardOfASymbolAsAPair) {
  EXPECT_EQ(controller->allSymbolEnum(), (std::vector<int>{6081, 6083}));
  EXPECT_EQ(controller->GetSymbolOrder(6083), 3) << "the skipped duplicate leaves a gap";
  EXPECT_EQ(controller->GetCurGameMatchNum(6081), 1);
  EXPECT_EQ(controller->FaceUpPosesEnum().size(), 3u);
}

// Of the 3 turns 1 is free, so 2 are paid. The first miss takes the free one and the second leaves
// 1 paid. A request carries the open card's position first, or -1 when none is open.
TEST_F(CardFlipRules, AMissSpendsAFreeTurnFirstThenABoughtOne) {
  script->flips = {miss(6081, -1), miss(6083, 5), miss(6081, -1), miss(6083, 6)};
  controller->ReqFlipCard(5);
  EXPECT_EQ(controller->CurTurn1FlipPos(), 5);
  EXPECT_EQ(view.heard, (std::vector<std::string>{"flip5"})) << "the first card spends nothing";
  controller->ReqFlipCard(9);
  EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{5, -1}, {5, 9}}));
  EXPECT_EQ(view.heard, (std::vector<std::string>{"flip5", "flip9", "spent"}));
  EXPECT_EQ(controller->FreeTurnLeft(), 0);
  EXPECT_EQ(controller->PayTurnLeft(), 2);
  EXPECT_EQ(controller->CurTurn1FlipPos(), -1);
  EXPECT_EQ(controller->FaceUpPosesEnum().size(), 3u) << "both cards of a miss go face down";
  controller->ReqFlipCard(6);
  controller->ReqFlipCard(10);
  EXPECT_EQ(controller->PayTurnLeft(), 1);
}

// The client has no card open, but the answer names position 3 with 6081 as the first card.
// Position 7 with 6083 therefore completes a miss and costs a turn. Its symbol stays in the board
// cache after the turn ends.
TEST_F(CardFlipRules, TheServersFirstCardTakesThePlaceOfTheClients) {
  script->flips = {{.suc = true, .symbol = 6083, .firstPos = 3, .firstSym = 6081}};
  controller->ReqFlipCard(7);
  EXPECT_EQ(view.heard, (std::vector<std::string>{"flip7", "spent"})) << "7 became the turn's second card";
  EXPECT_EQ(controller->CurTurn1FlipPos(), -1) << "the turn ended";
  int symbol = 0;
  EXPECT_TRUE(controller->TryGetBoardCache(7, symbol));
  EXPECT_EQ(symbol, 6083);
}

TEST_F(CardFlipRules, WithoutTurnsOnlyASecondCardMayBeTurned) {
  for (int i = 0; i < 3; ++i) {
    script->flips = {miss(6081, -1), miss(6083, 5)};
    controller->ReqFlipCard(5);
    controller->ReqFlipCard(9);
  }
  ASSERT_EQ(controller->TurnLeft(), 0);
  EXPECT_TRUE(controller->CantFlipCard());
  // The answer queue is empty by now, so the controller has to hold the flip back before it
  // reaches the script.
  const std::size_t before = sent.size();
  controller->ReqFlipCard(5);
  EXPECT_EQ(sent.size(), before);
  EXPECT_FALSE(controller->CanBuyTurn()) << "no purchase is allowed in this game";
}

// The free turns are filled up to the maximum, from 1 to 3, once the resume time is reached, while
// the 2 paid turns stay as they were. The view hears one "added" for both turns.
TEST_F(CardFlipRules, FreeTurnsComeBackAllAtOnceAndOnlyWhileTheGameIsPlayed) {
  ASSERT_EQ(controller->ActivityEndTime(), kPlayEnds);
  script->init.maxFreeTurn = 3;
  script->init.turnResumeTime = 2000;
  controller->ReqGameInit();
  view.heard.clear();
  controller->OnUpdateGameTime(1999);
  EXPECT_EQ(controller->FreeTurnLeft(), 1);
  controller->OnUpdateGameTime(2000);
  EXPECT_EQ(controller->FreeTurnLeft(), 3);
  EXPECT_EQ(controller->PayTurnLeft(), 2);
  EXPECT_EQ(view.heard, (std::vector<std::string>{"added"}));

  controller->ReqGameInit();  // one free turn again, and its time long past
  view.heard.clear();
  // The resume time of 2000 has passed here, yet nothing is refilled at 5000 itself: the end time
  // no longer belongs to the play period.
  controller->OnUpdateGameTime(kPlayEnds);
  controller->OnUpdateGameTime(kPlayEnds + 1);
  EXPECT_EQ(controller->FreeTurnLeft(), 1) << "nothing comes back once the play period is over";
  EXPECT_TRUE(controller->IsActivityEnd());
  EXPECT_EQ(view.heard, (std::vector<std::string>{"ended"})) << "the end is told once";
}

// The lists hold symbol and number pairs. The granted count for 6081 is 1, the same as the
// controller's own, so no reload follows. The total of 4 is taken from the answer.
TEST_F(CardFlipRules, AClaimThatDisagreesWithTheCountsReloadsTheGame) {
  script->claim = {.matchSymbolNums = {6081, 1}, .totalMatchNums = {6081, 4}, .unflipCards = {7, 6083}};
  controller->ReqClaimSymbols();
  EXPECT_EQ(view.heard, (std::vector<std::string>{"claim"})) << "the counts agreed";
  EXPECT_FALSE(controller->IsInGame());
  EXPECT_EQ(controller->GetTotalMatchNum(6081), 4);
  EXPECT_EQ(controller->LastGameUnMatch(), (std::vector<int>{7, 6083}));
  EXPECT_EQ(script->inits, 1);

  // A new game resets the controller's count to 0 while the script still grants 1, and that
  // difference triggers the second init.
  controller->ReqOpenNewGame();  // nothing matched yet, but the server grants a pair
  view.heard.clear();
  controller->ReqClaimSymbols();
  EXPECT_EQ(view.heard, (std::vector<std::string>{"claim", "init"}));
  EXPECT_EQ(script->inits, 2);
}

// Asking is not a plain read: the first call that returns true also marks the rules as shown, so
// callers should ask once and keep the result. A changed game id makes them due again.
TEST_F(CardFlipRules, TheRulesOpenByThemselvesOnceForEachGame) {
  EXPECT_TRUE(controller->IsShowTutorial());
  EXPECT_FALSE(controller->IsShowTutorial());
  script->init.gameId = 4;
  controller->ReqGameInit();
  EXPECT_TRUE(controller->IsShowTutorial());
  EXPECT_FALSE(controller->IsShowTutorial());
}

TEST(CardFlipCards, ASymbolWithoutItsOwnIconShowsTheDefaultTintedByItsOrder) {
  using Views::CardFlipGame::ItemFlipCard;
  auto& card = *engine::templates::instantiate("Prefabs/Vista/CardFlipGame/FlipCard").get<ItemFlipCard>();
  const engine::Color white = engine::Color::white(), second = ItemFlipCard::ColorOf(2);
  // If this colour were white, the tinted and untinted cases could not be told apart.
  ASSERT_NE(second, white);
  struct Case {
    int symbol, order;
    bool ownIcon;
    engine::Color tint;
  };
  // One card serves all the cases, so each call must also undo the tint the last one left. The
  // background takes the order's colour even where the icon stays white.
  for (const Case& each : {Case{987654, 2, false, second}, Case{987654, 6, false, white}, Case{6081, 2, true, white}}) {
    card.InitFaceUped(-1, each.symbol, each.order, false);
    EXPECT_EQ(card.symbolSp->pictureName() == "icon_default", !each.ownIcon) << each.symbol;
    EXPECT_EQ(card.symbolSp->tint, each.tint) << each.symbol << " of order " << each.order;
    EXPECT_EQ(card.bgTex->tint, ItemFlipCard::ColorOf(each.order));
  }
}

TEST(CardFlipLight, FliesThroughEveryPointInItsTimeThenLingersAndGoes) {
  using engine::Vec3;
  const std::vector<Vec3> points{{0, 0, 0}, {10, 30, 0}, {-10, 60, 0}, {0, 90, 0}};
  // Four points make three equal shares of the flight, so point i is reached at i / 3.
  for (const auto& [share, point] : {std::pair{0.f, 0}, {1 / 3.f, 1}, {2 / 3.f, 2}, {1.f, 3}}) {
    const Vec3 at = CurveMoveAnimation::PointOnPath(points, share);
    EXPECT_NEAR(at.x, points[point].x, 1e-3) << share;
    EXPECT_NEAR(at.y, points[point].y, 1e-3) << share;
  }

  engine::Node& light = engine::Node::create("light");
  light.setActive(false);
  CurveMoveAnimation::Play(light, points, 0.5f, 0.5f);
  CurveMoveAnimation* mover = light.get<CurveMoveAnimation>();
  ASSERT_NE(mover, nullptr) << "the light gains the component";
  EXPECT_TRUE(light.active());
  EXPECT_EQ(light.position().y, 0);
  const auto frames = [](int count) {
    while (count-- > 0) engine::App::frame(0.05);
  };
  // Flight and lingering take 0.5 seconds each. The checks fall at 0.25, 0.75 and 1.25 seconds,
  // well away from the changes at 0.5 and 1, so rounding in the summed frame times cannot tip
  // them.
  frames(5);
  EXPECT_GT(light.position().y, 30) << "half way after a quarter of a second";
  EXPECT_LT(light.position().y, 60);
  frames(10);
  EXPECT_TRUE(light.active()) << "it lingers at the end";
  frames(10);
  EXPECT_FALSE(light.active());

  CurveMoveAnimation::Play(light, points, 0.5f, 0.5f);
  EXPECT_EQ(light.get<CurveMoveAnimation>(), mover) << "a second flight reuses it";
  EXPECT_TRUE(light.active());
  engine::destroy(&light);
}

}  // namespace
}  // namespace vellgard
