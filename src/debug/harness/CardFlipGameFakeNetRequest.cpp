/*
 * Plays the server's part of the card game. A static registration offers a factory by name; what
 * it makes is a handle that forwards to the one CardFlipGameFakeNetRequest and wraps the callbacks
 * so that answers arrive later. That singleton holds the board, the turns, the totals won and the
 * list of face-up positions. The list's order carries meaning: matched cards stand side by side in
 * pairs, and an odd last entry is a first card still waiting for its partner.
 */
#include "debug/harness/CardFlipGameFakeNetRequest.h"

#include <algorithm>
#include <map>

#include "app/GameMain.h"
#include "app/QVRPlayer.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Task.h"

namespace vellgard::Controllers::CardFlipGame {
namespace {

/// Hands an answer over in the next frame, as one from the realm would come: the screens ask in the middle of
/// showing themselves and are not ready for an answer inside the call.
template <class T>
std::function<void(const T&)> later(std::function<void(const T&)> callback) {
  // An empty callback stays empty instead of being wrapped, so the tests for a callback further on
  // still work.
  if (!callback) return nullptr;
  return [callback = std::move(callback)](const T& answer) {
    // The callback and the answer are captured by value, because the answer passed in by reference
    // is gone by the time the task runs.
    engine::tasks::schedule(CardFlipGameFakeNetRequest::Instance(), "cardAnswer", 0, 0,
                            [callback, answer] { callback(answer); });
  };
}

/// What the controller owns: a handle on the one fake server, whose board outlives any controller.
class FakeHandle : public ICardFlipGameNetRequest {
 public:
  void ReqGameInit(std::function<void(const Data::CardGameInit&)> callback) override {
    CardFlipGameFakeNetRequest::Instance().ReqGameInit(later(std::move(callback)));
  }
  void ReqFlipCard(int firstFlipPos, int secondFlipPos,
                   std::function<void(const Data::CardFlipRet&)> callback) override {
    CardFlipGameFakeNetRequest::Instance().ReqFlipCard(firstFlipPos, secondFlipPos, later(std::move(callback)));
  }
  void ReqOpenNewGame(std::function<void(bool)> callback) override {
    // later works on callbacks that take a const reference, while this one takes a plain bool, so
    // it is adapted on the way in and again on the way out. An empty callback passes through both
    // steps as an empty function.
    std::function<void(const bool&)> answer =
        callback ? [callback](const bool& ok) { callback(ok); } : std::function<void(const bool&)>{};
    CardFlipGameFakeNetRequest::Instance().ReqOpenNewGame([deferred = later(std::move(answer))](bool ok) {
      if (deferred) deferred(ok);
    });
  }
  void ReqBuyTurns(std::function<void(const Data::BuyTurnNumRet&)> callback) override {
    CardFlipGameFakeNetRequest::Instance().ReqBuyTurns(later(std::move(callback)));
  }
  void ReqClaimSymbols(std::function<void(const Data::ClaimSymbolsRet&)> callback) override {
    CardFlipGameFakeNetRequest::Instance().ReqClaimSymbols(later(std::move(callback)));
  }
};

// The initializer runs during static initialization, which puts the name in place without any call
// from outside. Each handle made is free of state, so several can share the same board.
[[maybe_unused]] const bool registered = [] {
  ICardFlipGameNetRequest::Register("CardFlipGameFakeNetRequest", [] { return std::make_unique<FakeHandle>(); });
  return true;
}();

}  // namespace

const std::vector<std::int32_t>& CardFlipGameFakeNetRequest::ALL_SYMBOLS() {
  static const std::vector<std::int32_t> symbols{6081, 6082, 6083};
  return symbols;
}

void CardFlipGameFakeNetRequest::OnDisable() {
  // The presence of the time controller is asked first, so that disabling does not reach for one
  // that is already gone.
  if (GameTimeUpdateController::HaveInstance()) GameTimeUpdateController::Instance().UnRegistUpdate(this);
}

// Positions count from 1 and the array from 0, so position 16 reads entry 15.
int CardFlipGameFakeNetRequest::GetBoardSym(int pos) const { return Data::IsPosValid(pos) ? mBoard[pos - 1] : 0; }

void CardFlipGameFakeNetRequest::SetBoardSym(int pos, int symbol) {
  if (Data::IsPosValid(pos)) mBoard[pos - 1] = symbol;
}

bool CardFlipGameFakeNetRequest::isFaceUp(int pos) const {
  return std::ranges::find(mFaceUpPoses, pos) != mFaceUpPoses.end();
}

std::int32_t CardFlipGameFakeNetRequest::randomSymbol() const {
  const auto& symbols = ALL_SYMBOLS();
  // The upper bound passed is the list's size, so range must exclude it for the index to stay
  // valid.
  return symbols[std::size_t(engine::random::range(0, int(symbols.size())))];
}

// Each card is drawn independently, so a symbol may turn up any number of times. Turns and totals
// are left as they are, which lets them carry over into a new game.
void CardFlipGameFakeNetRequest::InitBoard() {
  mFaceUpPoses.clear();
  engine::random::seedFromClock();
  for (int pos = 1; pos <= Data::BOARD_NUM; ++pos) SetBoardSym(pos, randomSymbol());
}

void CardFlipGameFakeNetRequest::StartNewGame() { InitBoard(); }

void CardFlipGameFakeNetRequest::InitLastGameProgress() {
  InitBoard();
  mFaceUpPoses.clear();
  engine::random::seedFromClock();
  // Five of the thirty seconds count as already passed, so the next refill is due about 25 seconds
  // from now.
  mlastTurnRecoverTime = GameMain::unixTimeFromSystem() - 5;
  // Positions 1 and 3 form the first pair, 5 and 7 the second; each pair is given one symbol
  // below. Position 10, added after them, makes the count odd and so becomes the open first card.
  mFaceUpPoses = {1, 3, 5, 7};
  const std::int32_t first = randomSymbol(), second = randomSymbol();
  SetBoardSym(1, first);
  SetBoardSym(3, first);
  SetBoardSym(5, second);
  SetBoardSym(7, second);
  mFaceUpPoses.push_back(10);
  SetBoardSym(10, randomSymbol());
  // Has to follow the filling of the face-up list, which protects the pairs just laid from being
  // drawn over.
  for (int pos = 1; pos <= Data::BOARD_NUM; ++pos)
    if (!isFaceUp(pos)) SetBoardSym(pos, randomSymbol());
  mPayTurnLeft = 2;
}

// Deals the half-played game afresh on every call, so asking again discards the board that was
// being played.
void CardFlipGameFakeNetRequest::ReqGameInit(std::function<void(const Data::CardGameInit&)> callback) {
  InitLastGameProgress();
  Data::CardGameInit init;
  init.leftTurnNum = mPayTurnLeft + mFreeTurnLeft;
  init.leftFreeTurn = mFreeTurnLeft;
  init.turnRefillInterval = std::int32_t(FREE_TURN_RECOVER_INTERVAL);
  init.turnResumeTime = mlastTurnRecoverTime + FREE_TURN_RECOVER_INTERVAL;
  init.isInGame = true;
  // With five cards face up, four count as matched and the last, position 10, is reported as the
  // first card of the current turn.
  std::size_t matched = mFaceUpPoses.size();
  if (matched % 2 == 1) {
    --matched;
    init.firstFlipPos = mFaceUpPoses.back();
    init.firstFlipSym = GetBoardSym(init.firstFlipPos);
  }
  // The list is flat, position then symbol, so two pairs fill eight entries. The totals below use
  // the same form with symbol and count.
  for (std::size_t i = 0; i < matched; ++i) {
    init.matchedCards.push_back(mFaceUpPoses[i]);
    init.matchedCards.push_back(GetBoardSym(mFaceUpPoses[i]));
  }
  for (const auto& [symbol, count] : mTotalMatch) {
    init.totalMatchNum.push_back(symbol);
    init.totalMatchNum.push_back(count);
  }
  init.gameId = GAME_ID;
  init.sageTowerSwitch = std::int32_t(SAGE_TOWER_SWITCH);
  init.maxFreeTurn = MAX_FREE_TURN;
  init.buyTurnTimeLimit = BUY_TURN_TIME_LIMIT;
  init.turnNumBuyOnce = TURN_NUM_BUY_ONCE;
  init.buyTurnPrice = BUY_TURN_PRICE;
  init.heroType = HERO_TYPE;
  init.gameTitleKey = GAME_TITLE_KEY;
  init.gameDescKey = GAME_DESC_KEY;
  init.allSymbols = ALL_SYMBOLS();
  if (callback) callback(init);
}

void CardFlipGameFakeNetRequest::ReqFlipCard(int firstFlipPos, int secondFlipPos,
                                             std::function<void(const Data::CardFlipRet&)> callback) {
  Data::CardFlipRet flip;
  flip.suc = true;
  flip.turnResumeTime = mlastTurnRecoverTime + FREE_TURN_RECOVER_INTERVAL;
  // A second position below 1 means that just the first card is being turned. It joins the face-up
  // list and costs no turn yet.
  if (secondFlipPos < 1) {
    flip.symbol = GetBoardSym(firstFlipPos);
    mFaceUpPoses.push_back(firstFlipPos);
  } else {
    flip.symbol = GetBoardSym(secondFlipPos);
    // A first position of 0 stands for the card opened by the earlier request, which is the last
    // one in the list.
    const int first = firstFlipPos != 0 ? firstFlipPos : (mFaceUpPoses.empty() ? 0 : mFaceUpPoses.back());
    flip.isMatched = GetBoardSym(first) == flip.symbol;
    if (flip.isMatched) {
      // When both cards come in one request the first is not listed yet; adding it before the
      // second keeps the pairs side by side.
      if (!isFaceUp(first)) mFaceUpPoses.push_back(first);
      mFaceUpPoses.push_back(secondFlipPos);
    } else if (isFaceUp(first)) {
      // Turns the first card back down and relies on it being the last entry. From 1, 3, 5, 7, 10
      // a failed second card leaves 1, 3, 5, 7.
      mFaceUpPoses.pop_back();
    }
    // The turn is spent on the second card, matched or not, and free turns go before paid ones.
    if (mFreeTurnLeft > 0)
      --mFreeTurnLeft;
    else
      --mPayTurnLeft;
  }
  if (callback) callback(flip);
}

void CardFlipGameFakeNetRequest::ReqOpenNewGame(std::function<void(bool)> callback) {
  StartNewGame();
  if (callback) callback(true);
}

void CardFlipGameFakeNetRequest::ReqBuyTurns(std::function<void(const Data::BuyTurnNumRet&)> callback) {
  mPayTurnLeft += TURN_NUM_BUY_ONCE;
  // The remaining gems are computed for the answer; the player's own count is not changed here.
  const Data::BuyTurnNumRet bought{mPayTurnLeft, mFreeTurnLeft, QVRPlayer::CurrentPlayer().Gems() - BUY_TURN_PRICE};
  if (callback) callback(bought);
}

void CardFlipGameFakeNetRequest::ReqClaimSymbols(std::function<void(const Data::ClaimSymbolsRet&)> callback) {
  // A lone first card is no pair, so it is dropped before counting and is later listed among the
  // unflipped cards.
  if (mFaceUpPoses.size() % 2 == 1) mFaceUpPoses.pop_back();
  std::map<std::int32_t, bool> open;
  for (const std::int32_t symbol : ALL_SYMBOLS()) open[symbol] = false;
  std::vector<std::pair<std::int32_t, std::int32_t>> won;
  for (const std::int32_t pos : mFaceUpPoses) {
    const std::int32_t symbol = GetBoardSym(pos);
    // The mark flips at each sighting of a symbol, and every second sighting completes a pair:
    // symbols A A B B A A give two pairs of A and one of B.
    bool& mark = open[symbol];
    if (!mark) {
      mark = true;
      continue;
    }
    mark = false;
    const auto found = std::ranges::find(won, symbol, &std::pair<std::int32_t, std::int32_t>::first);
    if (found == won.end())
      won.emplace_back(symbol, 1);
    else
      ++found->second;
  }
  Data::ClaimSymbolsRet claim;
  for (const auto& [symbol, count] : won) {
    claim.matchSymbolNums.push_back(symbol);
    claim.matchSymbolNums.push_back(count);
    const auto total = std::ranges::find(mTotalMatch, symbol, &std::pair<std::int32_t, std::int32_t>::first);
    if (total == mTotalMatch.end())
      mTotalMatch.emplace_back(symbol, count);
    else
      total->second += count;
  }
  // Unlike the pairs just won, the totals name every symbol, with 0 for one that has not been won
  // so far.
  for (const std::int32_t symbol : ALL_SYMBOLS()) {
    const auto total = std::ranges::find(mTotalMatch, symbol, &std::pair<std::int32_t, std::int32_t>::first);
    claim.totalMatchNums.push_back(symbol);
    claim.totalMatchNums.push_back(total == mTotalMatch.end() ? 0 : total->second);
  }
  for (int pos = 1; pos <= Data::BOARD_NUM; ++pos) {
    if (isFaceUp(pos)) continue;
    claim.unflipCards.push_back(pos);
    claim.unflipCards.push_back(GetBoardSym(pos));
  }
  if (callback) callback(claim);
}

void CardFlipGameFakeNetRequest::OnUpdateGameTime(std::int64_t gameTime) {
  if (gameTime - mlastTurnRecoverTime < FREE_TURN_RECOVER_INTERVAL) return;
  // Refills up to the maximum instead of adding one: with 1 left it becomes 3. The wait restarts
  // even if nothing was missing. Before the first game the recover time is 0, so the first tick
  // fills the turns at once.
  if (mFreeTurnLeft < MAX_FREE_TURN) mFreeTurnLeft = MAX_FREE_TURN;
  mlastTurnRecoverTime = gameTime;
}

}  // namespace vellgard::Controllers::CardFlipGame
