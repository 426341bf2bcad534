/*
 * Plays the card-flip minigame against a fake server that runs inside the process. Requests go
 * through the requester interface, as the game's own would, while fake() opens the same object to
 * arrange the board and read its counters. Each test starts from a half-played game with matched
 * cards at 1, 3, 5 and 7, an open card at 10 and two paid turns. From there the tests follow
 * flips, claims, purchases and the refill of free turns by the clock.
 */
#include <gtest/gtest.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/QVRPlayer.h"
#include "core/JSONParse.h"
#include "debug/harness/CardFlipGameFakeNetRequest.h"
#include "minigames/cardflip/CardFlipGameController.h"
#include "tests/support/ScratchDevice.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

using Data = DataClasses::CardFlipGame::CardFlipGameDataClass;
using Controllers::CardFlipGame::CardFlipGameFakeNetRequest;
using Controllers::CardFlipGame::ICardFlipGameNetRequest;

/// A game root with a seed, so that the player's gems can be read.
class CardFlipFakeServer : public ScratchDevice {
 protected:
  void SetUp() override {
    Datas::Instance().init();
    // The component must exist before GameMain::instance() is used on the next line; it is
    // disabled so that it does not run the game itself.
    engine::Node::create("GameMain").add<GameMain>().setEnabled(false);
    GameMain::instance().adoptSeed(JSONParse::Parse(R"({"cities":[[7,"Home",1,1,0,0,1,1]]})"));
    // The fake is a singleton, so this discards the board and counters that an earlier test left
    // behind.
    CardFlipGameFakeNetRequest::OnRestart();
    ASSERT_TRUE(ICardFlipGameNetRequest::Create("CardFlipGameFakeNetRequest")) << "the fake is found by its name";
    requester = &fake();  // answers inside the call; the controller's handle passes them on a frame later
    requester->ReqGameInit([&](const Data::CardGameInit& answer) { init = answer; });
  }
  // Restart subscribers run first, while menus, scene and data still exist. Datas was set up first
  // and is freed last.
  void TearDown() override {
    RestartEventTrigger::OnRestart();
    MenuMgr::free();
    engine::scene::clear();
    Datas::free();
  }
  CardFlipGameFakeNetRequest& fake() { return CardFlipGameFakeNetRequest::Instance(); }
  // Returning the answer by value works because the fake calls back before ReqFlipCard returns. A
  // later callback would write to a local variable that no longer exists.
  Data::CardFlipRet flip(int first, int second) {
    Data::CardFlipRet answer;
    requester->ReqFlipCard(first, second, [&](const Data::CardFlipRet& got) { answer = got; });
    return answer;
  }
  Data::ClaimSymbolsRet claim() {
    Data::ClaimSymbolsRet answer;
    requester->ReqClaimSymbols([&](const Data::ClaimSymbolsRet& got) { answer = got; });
    return answer;
  }
  /// Position 2 shows the symbol of the open card at 10, position 4 another one.
  void arrangeBoard() {
    const int open = fake().GetBoardSym(10);
    fake().SetBoardSym(2, open);
    // Picks a symbol that surely differs from the open one: 6082 if that is 6081, otherwise 6081.
    fake().SetBoardSym(4, open == 6081 ? 6082 : 6081);
  }

  ICardFlipGameNetRequest* requester = nullptr;
  Data::CardGameInit init;
};

TEST_F(CardFlipFakeServer, GameInfoIsAHalfPlayedGame) {
  EXPECT_EQ(init.leftTurnNum, 2);
  EXPECT_EQ(init.leftFreeTurn, 0);
  // The clock is read after SetUp asked for the game, so a second may have passed in between;
  // hence 24 or 25 seconds.
  const std::int64_t now = GameMain::unixTimeFromSystem();
  EXPECT_GE(init.turnResumeTime, now + 24);
  EXPECT_LE(init.turnResumeTime, now + 25);
  EXPECT_TRUE(init.isInGame);
  // Position and symbol alternate in one flat list, so 8 numbers describe four cards. The cards at
  // 1 and 3 share a symbol, as do those at 5 and 7.
  ASSERT_EQ(init.matchedCards.size(), 8u);
  EXPECT_EQ((std::vector<int>{init.matchedCards[0], init.matchedCards[2], init.matchedCards[4], init.matchedCards[6]}),
            (std::vector<int>{1, 3, 5, 7}));
  EXPECT_EQ(init.matchedCards[1], init.matchedCards[3]);
  EXPECT_EQ(init.matchedCards[5], init.matchedCards[7]);
  EXPECT_EQ(init.firstFlipPos, 10);
  EXPECT_EQ(init.firstFlipSym, fake().GetBoardSym(10));
  EXPECT_EQ(init.gameId, 90);
  EXPECT_EQ(init.sageTowerSwitch, 1);
  EXPECT_EQ(init.allSymbols, (std::vector<int>{6081, 6082, 6083}));
  EXPECT_EQ(init.buyTurnPrice, 100);
  EXPECT_TRUE(init.totalMatchNum.empty());
  for (int pos = 1; pos <= Data::BOARD_NUM; ++pos)
    EXPECT_NE(std::ranges::find(init.allSymbols, fake().GetBoardSym(pos)), init.allSymbols.end()) << pos;
  EXPECT_EQ(fake().GetBoardSym(0), 0);
  // Positions run from 1 to 16. Outside that range a read gives 0 and a write is ignored.
  EXPECT_EQ(fake().GetBoardSym(17), 0);
  fake().SetBoardSym(17, 6081);
  EXPECT_EQ(fake().GetBoardSym(17), 0);
}

TEST_F(CardFlipFakeServer, ASecondCardMatchesOrTurnsTheFirstBackAndSpendsATurn) {
  arrangeBoard();
  const auto matched = flip(10, 2);
  EXPECT_TRUE(matched.suc && matched.isMatched);
  EXPECT_EQ(matched.symbol, fake().GetBoardSym(2));
  // The matched card is appended behind 10: the list keeps the order of turning, not that of the
  // board.
  EXPECT_EQ(fake().FaceUpPoses(), (std::vector<int>{1, 3, 5, 7, 10, 2}));
  EXPECT_EQ(fake().PayTurnLeft(), 1);

  // Puts the open card and the two turns back, so that the miss starts from the same state as the
  // match. The board has to be arranged again for it.
  fake().InitLastGameProgress();
  arrangeBoard();
  const auto missed = flip(0, 4);  // 0: the pair's first card is the last one turned
  EXPECT_TRUE(missed.suc);
  EXPECT_FALSE(missed.isMatched);
  EXPECT_EQ(missed.symbol, fake().GetBoardSym(4));
  EXPECT_EQ(fake().FaceUpPoses(), (std::vector<int>{1, 3, 5, 7})) << "10 is face down again";
  EXPECT_EQ(fake().PayTurnLeft(), 1);
}

TEST_F(CardFlipFakeServer, AFirstCardSpendsNoTurnAndTurnsRunIntoDebt) {
  bool opened = false;
  requester->ReqOpenNewGame([&](bool ok) { opened = ok; });
  EXPECT_TRUE(opened);
  EXPECT_TRUE(fake().FaceUpPoses().empty());
  // A second position of -1 marks the first card of a pair, which has no partner yet and cannot
  // match.
  const auto first = flip(4, -1);
  EXPECT_FALSE(first.isMatched);
  EXPECT_EQ(first.symbol, fake().GetBoardSym(4));
  EXPECT_EQ(fake().FaceUpPoses(), (std::vector<int>{4}));
  EXPECT_EQ(fake().PayTurnLeft(), 2) << "the first card of a turn is free";
  for (int second = 5; second <= 7; ++second) {
    // Makes each second card differ from card 4, so that none of the three pairs can match by
    // chance. Each miss costs one turn, 2 to 1 to 0 to -1, and turns card 4 back, which is why it
    // is opened again.
    fake().SetBoardSym(second, fake().GetBoardSym(4) == 6081 ? 6083 : 6081);
    flip(4, second);
    flip(4, -1);
  }
  EXPECT_EQ(fake().PayTurnLeft(), -1) << "paid turns may fall below nothing";
}

TEST_F(CardFlipFakeServer, AClaimTurnsTheOpenCardBackAndAddsToTheTotalsEachTime) {
  const auto first = claim();
  EXPECT_EQ(fake().FaceUpPoses(), (std::vector<int>{1, 3, 5, 7}));
  int pairs = 0;
  // Symbols and counts alternate, so the counts sit at the odd indices. Four matched cards make
  // two pairs.
  for (std::size_t i = 1; i < first.matchSymbolNums.size(); i += 2) pairs += first.matchSymbolNums[i];
  EXPECT_EQ(pairs, 2);
  // Sixteen cards less the four matched leave twelve face down, each given as position and symbol:
  // 24 numbers. Card 10 is among them because the claim turned it back.
  ASSERT_EQ(first.unflipCards.size(), 24u);
  EXPECT_EQ(first.unflipCards[0], 2);
  for (std::size_t i = 0; i < first.unflipCards.size(); i += 2)
    EXPECT_EQ(first.unflipCards[i + 1], fake().GetBoardSym(first.unflipCards[i]));
  const auto second = claim();
  EXPECT_EQ(second.matchSymbolNums, first.matchSymbolNums);
  // Three symbols with a count each make six numbers. The claim removes nothing from the board, so
  // the second one adds the same two pairs again.
  ASSERT_EQ(second.totalMatchNums.size(), 6u);
  int total = 0;
  for (std::size_t i = 1; i < second.totalMatchNums.size(); i += 2) total += second.totalMatchNums[i];
  EXPECT_EQ(total, 4) << "two claims count the same pairs twice";
  EXPECT_EQ(second.totalMatchNums[0], 6081);

  Data::CardGameInit again;
  requester->ReqGameInit([&](const Data::CardGameInit& answer) { again = answer; });
  EXPECT_EQ(again.totalMatchNum.size(), second.matchSymbolNums.size()) << "the totals outlive the game";
}

TEST_F(CardFlipFakeServer, BoughtTurnsAndFreeTurnsComeBack) {
  // The seed needs its player entry before SetGems can set the balance.
  GameMain::getSeed().set("player", Hash{{"gems", 150}, {"worldGems", 0}, {"totalGems", 150}});
  QVRPlayer::CurrentPlayer().SetGems(150);
  Data::BuyTurnNumRet bought;
  requester->ReqBuyTurns([&](const Data::BuyTurnNumRet& got) { bought = got; });
  // Five turns join the two left over. The answer reports 150 less the price of 100, but the fake
  // leaves the player's own gems at 150.
  EXPECT_EQ(bought.curPayTurn, 7);
  EXPECT_EQ(bought.curStarsilver, 50);
  EXPECT_EQ(QVRPlayer::CurrentPlayer().Gems(), 150);

  const std::int64_t now = GameMain::unixTimeFromSystem();
  // The game began with five of the thirty seconds already gone, so the refill is due at 25 and
  // not yet at 20.
  fake().OnUpdateGameTime(now + 20);
  EXPECT_EQ(fake().FreeTurnLeft(), 0) << "not yet thirty seconds";
  fake().OnUpdateGameTime(now + 25);
  EXPECT_EQ(fake().FreeTurnLeft(), 3);
  flip(10, 2);
  EXPECT_EQ(fake().FreeTurnLeft(), 2) << "a free turn goes first";
  EXPECT_EQ(fake().PayTurnLeft(), 7);
  fake().OnUpdateGameTime(now + 40);
  EXPECT_EQ(fake().FreeTurnLeft(), 2) << "the clock restarted at the refill";
  // Counted from the refill at 25, second 40 is only 15 later and 55 is the full thirty. The
  // refill tops up to three and does not add three to the two that remain.
  fake().OnUpdateGameTime(now + 55);
  EXPECT_EQ(fake().FreeTurnLeft(), 3);
}

}  // namespace
}  // namespace vellgard
