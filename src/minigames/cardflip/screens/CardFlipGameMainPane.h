// The memory game's screen: the board of sixteen cards, the pairs found of each symbol, the turns left with the
// refill countdown, and the buttons to deal, buy turns and claim.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "Views/Common/VistaMenuPane.h"
#include "engine/panes/PaneControls.h"
#include "engine/panes/PaneLayout.h"
#include "minigames/cardflip/CardFlipGameController.h"
#include "minigames/cardflip/screens/ItemFlipCard.h"

namespace vellgard::Views::CardFlipGame {

class CardFlipGameMainPane : public Common::VistaMenuPane, public ICardFlipGameView {
  VG_CLASS(CardFlipGameMainPane, Common::VistaMenuPane)
  using Controller = Controllers::CardFlipGame::CardFlipGameController;

  Ref<Controller> controller;
  Ref<engine::Node> mainPaneGo;
  Ref<engine::PaneLabel> actTimeTitleLab, gameDescLab, actTimeLeftLab, sageTowerLab;
  Ref<engine::Node> turnFullGo, turnNoFullGo;
  Ref<engine::PaneLabel> turnFullLab, turnNoFullLab, turnResumeTimeLab;
  /// The default figure and the hero of the game, who stands in its place when his picture is at hand.
  Ref<engine::PaneImage> avatarSp, avatarTex;
  Ref<engine::Node> maskGo, actEndMaskGo, turnZeroMaskGo;
  Ref<engine::PaneButton> helpBtn, openNewGameBtn, buyTurnBtn, claimBtn;
  Ref<engine::PaneLabel> buyTurnCostLab, buyTurnLimitLab, turnNumBuyOnceLab;
  Ref<engine::Node> matchInfoPrefab, matchInfoGo, flipCardPrefab, cardsGridGo;
  Ref<engine::PaneGrid> matchInfoGrid, cardsGrid;
  /// Where the cards' effects are made, in the board's own frame, and where the hint on the buy button is.
  Ref<engine::Node> cardParParentGo, parParentGo;
  Ref<engine::Node> cardHoldParPrefab, cardEvertParPrefab, cardMatchParPrefab;
  /// The two lights that fly from a found pair to its counter.
  Ref<engine::Node> matchFlyParGo1, matchFlyParGo2;
  Ref<engine::Node> addMatchParPrefab, turnAddPar, btnHintPrefab;

  void Init() override;
  /// It hears the game while it is shown.
  void Show() override;
  void OnLeaveScreen() override;
  void CleanImmediately() override;
  bool OnBackButton() override { return IsInputBlocked(); }

  void NotifyActivityEnd() override;
  void NotifyGameInit() override;
  void NotifyCardFlip(int pos, const Data::CardFlipRet& data) override;
  void NotifyNewGameStart() override;
  void NotifyTurnChange(bool isAdd) override;
  void NotifyClaim(const Data::ClaimSymbolsRet& data) override;
  void NotifyGameTime(std::int64_t gameTime) override;

  void ReqOpenNewGame() { controller->ReqOpenNewGame(); }
  void ReqBuyTurns() { controller->ReqBuyTurns(); }
  void ReqClaimSymbols();
  void OnHelpBtn();
  void OnSymbolDetail(int symbol);
  void OnGotoSageTower();
  void OnPressCard(int cardPos, bool pressed);

  bool EnableUIInput() const { return !IsInputBlocked(); }
  ItemFlipCard* Card(int pos) const;

 private:
  void AwakeInit() override;
  void InitGame();
  void InitConfInfo();
  void InitAvatar();
  void InitMatchInfo();
  void UpdateTurnLeft();
  void CheckGameMask();
  void CheckTurnZeroHint();
  void CheckAutoClaim();
  void SetActivityEnd(bool ended);
  void SetInGame(bool inGame);
  void ReqFlipCard(int pos);
  void OnRequestingCardSym(int cardPos, bool requesting);
  void PlayBuyTurnHint(bool enable);
  void SetMatchedNum(int symbol, int num);
  engine::Task DoPlayBuyTurnHint();
  engine::Task TurnAddAni();
  engine::Task FlipCardFaceUp(bool isFirstCard, int pos, int symbol, bool isMatched, bool haveBlockInput);
  engine::Task FlipCardCovered(int pos, bool haveBlockInput);
  engine::Task FlipSecondCardAni(int firstPos, int secondPos, int secondSym, bool isMatch);
  engine::Task MatchLightFlyEffect(int firstPos, int secondPos, int symbol);
  engine::Task ShowUnflipCard(int pos, int symbol);
  engine::Task ClaimSymbolAni(Data::ClaimSymbolsRet ret);
  /// The path of a light from a card to a counter: through two bends, each a little aside at random.
  static std::vector<engine::Vec3> MatchTrailWayPoint(engine::Vec3 startPos, engine::Vec3 endPos);
  /// An effect made under `parent` from its template the first time it is wanted, and reused.
  engine::Node& Effect(Ref<engine::Node>& made, const Ref<engine::Node>& prefab, engine::Node& parent);
  /// Shows a card effect over a card, or hides it.
  void ShowOnCard(engine::Node& effect, int pos, bool show);

  std::array<Ref<ItemFlipCard>, Data::BOARD_NUM> mFlipCards;
  std::map<int, Ref<ItemMatchInfo>> mSym2MatchCom;
  bool mIsActivityEnd = false, mAwake = false;
  Ref<engine::Node> mCardHoldParGo, mCardEvertGo1, mCardEvertGo2, mCardMatchParGo1, mCardMatchParGo2, mAddMatchParGo,
      mBuyTurnHintGo;
};

}  // namespace vellgard::Views::CardFlipGame
