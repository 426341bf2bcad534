// What the client knows of the card game between answers: its settings, the turns, the cards face up and the
// symbols it has been shown.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "minigames/cardflip/CardFlipGameDataClass.h"

namespace vellgard::Models::CardFlipGame {

class CardFlipGameModel {
 public:
  using Data = DataClasses::CardFlipGame::CardFlipGameDataClass;

  std::int32_t GAME_ID = 0;
  Data::SageTowerSwitch SAGE_TOWER_SWITCH = Data::SageTowerSwitch::none;
  std::int32_t MAX_FREE_TURN = 0, TURN_REFILL_INTERVAL = 0, BUY_TURN_TIME_LIMIT = 0, TURN_NUM_BUY_ONCE = 0,
               BUY_TURN_PRICE = 0;
  std::vector<std::int32_t> ALL_SYMBOLS;
  std::int32_t HERO_TYPE = 1;
  std::string GAME_TITLE_KEY, GAME_DESC_KEY;
  // Orders count from 1, since the colour tables are read at order minus one.
  std::map<std::int32_t, std::int32_t> AllSym2Order;

  // Both are on the clock of `GameMain::unixtime()`; the screen counts down to the first during
  // play and to the second once the play period is over.
  std::int64_t activityEndTime = 0, exchangeEndTime = 0;
  bool isActivityEnd = false, isInGame = false;
  // The player's turns are the sum of the two; time refills just the free ones.
  std::int32_t payTurnLeft = 0, freeTurnLeft = 0;
  std::int64_t turnResumeTime = 0;
  std::int32_t boughtTimes = 0;
  std::int32_t curTurn1FlipPos = Data::INVALID_POS, curTurn2FlipPos = Data::INVALID_POS;
  std::map<std::int32_t, std::int32_t> mCurGameMatchNums, mTotalMatchNums;
  // Position and symbol pairs, laid face up on the board while no game is running.
  DataClasses::CardFlipGame::PairList lastGameUnMatch;
  // Positions alone: the symbol of each comes from `mBoardCache`, and without an entry there the
  // card stays covered.
  std::vector<std::int32_t> faceUpPoses;
  std::map<std::int32_t, std::int32_t> mBoardCache;

  void AddSym2Order(int symbol, int order) { AllSym2Order[symbol] = order; }
  int GetSymOrder(int symbol) const;
  // Adds to the count, from zero for a new symbol, whereas `SetTotalMatchNum` replaces it.
  void AddCurGameMatchNum(int symbol, int num) { mCurGameMatchNums[symbol] += num; }
  int GetCurGameMatchNum(int symbol) const;
  void ClearCurGameMatchNums() { mCurGameMatchNums.clear(); }
  // Looks for entries, not sums, so even adding 0 for a symbol makes this true.
  bool HaveMatchedOnce() const { return !mCurGameMatchNums.empty(); }
  void SetTotalMatchNum(int symbol, int num) { mTotalMatchNums[symbol] = num; }
  int GetTotalMatchNum(int symbol) const;
  void ClearTotalMatchNum() { mTotalMatchNums.clear(); }
  void AddBoardCache(int pos, int symbol) { mBoardCache[pos] = symbol; }
  bool TryGetBoardCache(int pos, int& symbol) const;
  void ClearBoardCache() { mBoardCache.clear(); }
  void ClearGameData();
};

}  // namespace vellgard::Models::CardFlipGame
