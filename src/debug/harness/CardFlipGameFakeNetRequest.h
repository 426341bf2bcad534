// A card server on the device, for trying the memory game's screens without the realm: it keeps its own board and
// turns, answers each request at once and always starts from a game left half played.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/GameTimeUpdateController.h"
#include "core/Singleton.h"
#include "minigames/cardflip/CardFlipGameDataClass.h"

namespace vellgard::Controllers::CardFlipGame {

class CardFlipGameFakeNetRequest : public SingletonComponent<CardFlipGameFakeNetRequest>,
                                   public ICardFlipGameNetRequest,
                                   public IGameTimeUpdate {
 public:
  static constexpr std::int32_t GAME_ID = 90;
  static constexpr Data::SageTowerSwitch SAGE_TOWER_SWITCH = Data::SageTowerSwitch::sageTower;
  static constexpr std::int32_t MAX_FREE_TURN = 3, BUY_TURN_TIME_LIMIT = 2, TURN_NUM_BUY_ONCE = 5, BUY_TURN_PRICE = 100,
                                HERO_TYPE = 2;
  static constexpr const char* GAME_TITLE_KEY = "GAME_TITLE_KEY";
  static constexpr const char* GAME_DESC_KEY = "GAME_DESC_KEY";
  static constexpr std::int64_t FREE_TURN_RECOVER_INTERVAL = 30;
  static const std::vector<std::int32_t>& ALL_SYMBOLS();

  void ReqGameInit(std::function<void(const Data::CardGameInit&)> callback) override;
  void ReqFlipCard(int firstFlipPos, int secondFlipPos,
                   std::function<void(const Data::CardFlipRet&)> callback) override;
  void ReqOpenNewGame(std::function<void(bool)> callback) override;
  void ReqBuyTurns(std::function<void(const Data::BuyTurnNumRet&)> callback) override;
  void ReqClaimSymbols(std::function<void(const Data::ClaimSymbolsRet&)> callback) override;
  /// Gives back the free turns once their time has come.
  void OnUpdateGameTime(std::int64_t gameTime) override;

  /// The symbol at a board position from 1 to 16; 0 off the board.
  int GetBoardSym(int pos) const;
  /// Positions off the board are ignored.
  void SetBoardSym(int pos, int symbol);
  void InitBoard();
  void StartNewGame();
  /// A game with two pairs matched and a turn begun, as if the player had left in the middle.
  void InitLastGameProgress();

  const std::vector<std::int32_t>& FaceUpPoses() const { return mFaceUpPoses; }
  int PayTurnLeft() const { return mPayTurnLeft; }
  int FreeTurnLeft() const { return mFreeTurnLeft; }

  void OnEnable() override { GameTimeUpdateController::Instance().RegistUpdate(this); }
  void OnDisable() override;

 private:
  bool isFaceUp(int pos) const;
  std::int32_t randomSymbol() const;

  std::vector<std::int32_t> mFaceUpPoses;
  std::array<std::int32_t, Data::BOARD_NUM> mBoard{};
  std::int32_t mPayTurnLeft = 0, mFreeTurnLeft = 0;
  /// Pairs won of each symbol, in the order the symbols were first won.
  std::vector<std::pair<std::int32_t, std::int32_t>> mTotalMatch;
  std::int64_t mlastTurnRecoverTime = 0;
};

}  // namespace vellgard::Controllers::CardFlipGame
