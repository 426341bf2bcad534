/*
 * Holds the lookups of the client's game state, each with a fallback for unknown keys, and the
 * reset between games.
 */
#include "minigames/cardflip/CardFlipGameModel.h"

namespace vellgard::Models::CardFlipGame {
namespace {

int valueOr(const std::map<std::int32_t, std::int32_t>& table, int key, int fallback) {
  const auto found = table.find(key);
  return found == table.end() ? fallback : found->second;
}

}  // namespace

// An unknown symbol gets order 1, because the colour tables are indexed by order minus one and 0
// would fall before their start.
int CardFlipGameModel::GetSymOrder(int symbol) const { return valueOr(AllSym2Order, symbol, 1); }

int CardFlipGameModel::GetCurGameMatchNum(int symbol) const { return valueOr(mCurGameMatchNums, symbol, 0); }

int CardFlipGameModel::GetTotalMatchNum(int symbol) const { return valueOr(mTotalMatchNums, symbol, 0); }

// On a miss `symbol` keeps the value the caller gave it.
bool CardFlipGameModel::TryGetBoardCache(int pos, int& symbol) const {
  const auto found = mBoardCache.find(pos);
  if (found == mBoardCache.end()) return false;
  symbol = found->second;
  return true;
}

// Clears what belongs to one game; the settings, turns left, end times and total match counts
// stay.
void CardFlipGameModel::ClearGameData() {
  isInGame = false;
  boughtTimes = 0;
  ClearCurGameMatchNums();
  ClearBoardCache();
  lastGameUnMatch.clear();
  faceUpPoses.clear();
  curTurn1FlipPos = curTurn2FlipPos = Data::INVALID_POS;
}

}  // namespace vellgard::Models::CardFlipGame
