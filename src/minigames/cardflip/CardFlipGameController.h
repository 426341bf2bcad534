// Runs the card game on the client: sends the player's moves, applies the server's answers to the model and tells
// the screens, and ends the play period and refills the free turns by the game's clock.
#pragma once

#include <memory>
#include <vector>

#include "app/GameTimeUpdateController.h"
#include "engine/runtime/Component.h"
#include "minigames/cardflip/CardFlipGameModel.h"

namespace vellgard::Views::CardFlipGame {

using Data = DataClasses::CardFlipGame::CardFlipGameDataClass;

/// What the controller tells its screens after each applied answer and tick.
class ICardFlipGameView {
 public:
  virtual ~ICardFlipGameView() = default;
  virtual void NotifyActivityEnd() {}
  virtual void NotifyGameInit() {}
  virtual void NotifyCardFlip(int pos, const Data::CardFlipRet& data) {}
  virtual void NotifyNewGameStart() {}
  virtual void NotifyTurnChange(bool isAdd) {}
  virtual void NotifyClaim(const Data::ClaimSymbolsRet& data) {}
  virtual void NotifyGameTime(std::int64_t gameTime) {}

 private:
  friend class Controllers::CardFlipGame::CardFlipGameController;
  engine::Tracked life_;  ///< A view that is gone is dropped from the list.
};

}  // namespace vellgard::Views::CardFlipGame

namespace vellgard::Controllers::Common {

/// A component with a debug switch, set in its template or by `OnDebugEnable`.
class DebugAbleController : public engine::Component {
  VG_CLASS(DebugAbleController, engine::Component)
  bool mIsDebug = false;
  virtual void AwakeInit() {}
  virtual void OnDebugEnable(bool isDebug) { mIsDebug = isDebug; }
  void OnCreate() override { AwakeInit(); }
};

}  // namespace vellgard::Controllers::Common

namespace vellgard::Controllers::CardFlipGame {

using Views::CardFlipGame::ICardFlipGameView;

class CardFlipGameController : public Common::DebugAbleController, public IGameTimeUpdate {
  VG_CLASS(CardFlipGameController, Common::DebugAbleController)

  using Model = Models::CardFlipGame::CardFlipGameModel;

  void AwakeInit() override;
  void OnDebugEnable(bool isDebug) override;
  void OnDisable() override;
  void OnUpdateGameTime(std::int64_t gameTime) override;

  void RegistView(ICardFlipGameView* view);
  void UnRegistView(ICardFlipGameView* view);
  void ReqGameInit();
  void ReqFlipCard(int flipPos);
  void ReqOpenNewGame();
  void ReqBuyTurns();
  void ReqClaimSymbols();
  bool IsShowTutorial();
  void ClearGameData() { mModel.ClearGameData(); }

  int GetSymbolOrder(int symbol) const { return mModel.GetSymOrder(symbol); }
  int GetCurGameMatchNum(int symbol) const { return mModel.GetCurGameMatchNum(symbol); }
  int GetTotalMatchNum(int symbol) const { return mModel.GetTotalMatchNum(symbol); }
  bool TryGetBoardCache(int pos, int& symbol) const { return mModel.TryGetBoardCache(pos, symbol); }
  /// The atlas that holds a symbol's icon; false when none does.
  static bool TryGetIconAtlas(std::string& atlas, int symbol);
  /// The icon of a symbol, from its atlas or the items' default.
  static std::string SymbolIcon(int symbol);
  static constexpr const char* kDefaultIcon = "icon_default";

  const Model& model() const { return mModel; }
  int GAME_ID() const { return mModel.GAME_ID; }
  Data::SageTowerSwitch SAGE_TOWER_SWITCH() const { return mModel.SAGE_TOWER_SWITCH; }
  int MAX_FREE_TURN() const { return mModel.MAX_FREE_TURN; }
  int TURN_REFILL_INTERVAL() const { return mModel.TURN_REFILL_INTERVAL; }
  int BUY_TURN_TIME_LIMIT() const { return mModel.BUY_TURN_TIME_LIMIT; }
  int TURN_NUM_BUY_ONCE() const { return mModel.TURN_NUM_BUY_ONCE; }
  int BUY_TURN_PRICE() const { return mModel.BUY_TURN_PRICE; }
  int HERO_TYPE() const { return mModel.HERO_TYPE; }
  const std::string& GAME_TITLE_KEY() const { return mModel.GAME_TITLE_KEY; }
  const std::string& GAME_DESC_KEY() const { return mModel.GAME_DESC_KEY; }
  int BOUGHT_TURN_TIME() const { return mModel.boughtTimes; }
  int AllSymbolCnt() const { return int(mModel.ALL_SYMBOLS.size()); }
  int SymbolTypeNum() const { return AllSymbolCnt(); }
  const std::vector<std::int32_t>& allSymbolEnum() const { return mModel.ALL_SYMBOLS; }
  std::int64_t ActivityEndTime() const { return mModel.activityEndTime; }
  std::int64_t ExchangeEndTime() const { return mModel.exchangeEndTime; }
  bool IsActivityEnd() const { return mModel.isActivityEnd; }
  bool IsInGame() const { return mModel.isInGame; }
  int PayTurnLeft() const { return mModel.payTurnLeft; }
  int FreeTurnLeft() const { return mModel.freeTurnLeft; }
  std::int64_t TurnResumeTime() const { return mModel.turnResumeTime; }
  int CurTurn1FlipPos() const { return mModel.curTurn1FlipPos; }
  int CurTurn2FlipPos() const { return mModel.curTurn2FlipPos; }
  const DataClasses::CardFlipGame::PairList& LastGameUnMatch() const { return mModel.lastGameUnMatch; }
  const std::vector<std::int32_t>& FaceUpPosesEnum() const { return mModel.faceUpPoses; }
  int TurnLeft() const { return mModel.payTurnLeft + mModel.freeTurnLeft; }
  bool CantFlipCard() const;
  bool IsFlipAllCard() const;
  bool WillTurnResume() const;
  bool CanBuyTurn() const;

  /// Whether every card game from now on plays against the card server on the device, as a tester asked.
  static void SetPlayOnDevice(bool onDevice);
  static bool PlayOnDevice() { return sPlayOnDevice; }

  /// Lets a test or a debug scene put its own requester in place.
  void SetNetRequester(std::unique_ptr<ICardFlipGameNetRequest> requester) { mNetRequester = std::move(requester); }

 private:
  ICardFlipGameNetRequest& NetRequester();
  void ApplyGameInit(const Data::CardGameInit& init);
  void ApplyFlip(const Data::CardFlipRet& data);
  void SpendTurn();
  /// Gives back every free turn once their time has come, while the game may be played.
  bool CheckTurnResume(std::int64_t gameTime);
  template <class F>
  void notify(F each);

  static inline bool sPlayOnDevice = false;

  Model mModel;
  std::unique_ptr<ICardFlipGameNetRequest> mNetRequester;
  struct Entry {
    ICardFlipGameView* view;
    engine::Lifeline life;
  };
  std::vector<Entry> mViews;
};

}  // namespace vellgard::Controllers::CardFlipGame
