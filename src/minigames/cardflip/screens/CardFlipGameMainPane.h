// The memory game's screen: the board of sixteen cards, the pairs found of each symbol, the turns left with the
// refill countdown, and the buttons to deal, buy turns and claim.
#pragma once

#include <array>
#include <map>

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
  Ref<engine::Node> maskGo, actEndMaskGo, turnZeroMaskGo;
  Ref<engine::PaneButton> helpBtn, openNewGameBtn, buyTurnBtn, claimBtn;
  Ref<engine::PaneLabel> buyTurnCostLab, buyTurnLimitLab, turnNumBuyOnceLab;
  Ref<engine::Node> matchInfoPrefab, matchInfoGo, flipCardPrefab, cardsGridGo;
  Ref<engine::PaneGrid> matchInfoGrid, cardsGrid;

  void Init() override;
  void Show() override;
  void Hide() override;
  void HideImmediately() override;
  void HideAndClean() override;
  void CleanImmediately() override;
  bool OnBackButton() override { return !mEnableInput; }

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

  bool EnableUIInput() const { return mEnableInput; }
  ItemFlipCard* Card(int pos) const;

 private:
  void AwakeInit() override;
  void InitGame();
  void InitConfInfo();
  void InitMatchInfo();
  void UpdateTurnLeft();
  void CheckGameMask();
  void CheckTurnZeroHint();
  void CheckAutoClaim();
  void SetActivityEnd(bool ended);
  void SetInGame(bool inGame);
  void SetEnableInput(bool enable);
  void ReqFlipCard(int pos);
  engine::Task FlipSecondCardAni(int first, int second, Data::CardFlipRet data);
  engine::Task ClaimSymbolAni(Data::ClaimSymbolsRet data);

  std::array<Ref<ItemFlipCard>, Data::BOARD_NUM> mFlipCards;
  std::map<int, Ref<ItemMatchInfo>> mSym2MatchCom;
  bool mIsActivityEnd = false, mEnableInput = true, mAwake = false;
};

}  // namespace vellgard::Views::CardFlipGame
