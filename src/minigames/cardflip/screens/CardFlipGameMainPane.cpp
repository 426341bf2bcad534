#include "minigames/cardflip/screens/CardFlipGameMainPane.h"

#include "Views/Common/VistaDialogs.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "engine/runtime/Templates.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard::Views::CardFlipGame {
namespace {

using Pane = MenuMgr::PaneName;
constexpr double kMissShownSeconds = 0.8, kRevealSeconds = 1.2;

std::string green(int number) { return "[1eff00]" + std::to_string(number) + "[-]"; }

}  // namespace

VG_DESCRIBE(CardFlipGameMainPane) {
  VG_FIELDS(controller, mainPaneGo, actTimeTitleLab, gameDescLab, actTimeLeftLab, sageTowerLab, turnFullGo,
            turnNoFullGo, turnFullLab, turnNoFullLab, turnResumeTimeLab, maskGo, actEndMaskGo, turnZeroMaskGo, helpBtn,
            openNewGameBtn, buyTurnBtn, claimBtn, buyTurnCostLab, buyTurnLimitLab, turnNumBuyOnceLab, matchInfoPrefab,
            matchInfoGo, flipCardPrefab, cardsGridGo, matchInfoGrid, cardsGrid);
  VG_MESSAGES(ReqOpenNewGame, ReqBuyTurns, ReqClaimSymbols, OnHelpBtn);
}

void CardFlipGameMainPane::AwakeInit() {
  if (std::exchange(mAwake, true)) return;
  Super::AwakeInit();
  gameDescLab->text.clear();
  mainPaneGo->setActive(false);
  sageTowerLab->node().setActive(false);
  mIsActivityEnd = false;
  SetActivityEnd(true);
  for (int pos = 1; pos <= Data::BOARD_NUM; ++pos) {
    engine::Node& made = engine::clone(*flipCardPrefab, cardsGridGo.get());
    made.name = "FlipCard" + std::to_string(pos);
    made.setActive(true);
    ItemFlipCard* card = made.get<ItemFlipCard>();
    card->InitCovered(pos);
    card->onFlipAction = guard([this](int at) { ReqFlipCard(at); });
    mFlipCards[pos - 1] = card;
  }
  cardsGrid->reposition();
}

void CardFlipGameMainPane::Init() {
  AwakeInit();
  Super::Init();
  InitMenuHeadInfo("");
}

void CardFlipGameMainPane::Show() {
  AwakeInit();
  controller->RegistView(this);
  Super::Show();
  controller->ReqGameInit();
}

void CardFlipGameMainPane::Hide() {
  if (controller) controller->UnRegistView(this);
  Super::Hide();
}

void CardFlipGameMainPane::HideImmediately() {
  if (controller) controller->UnRegistView(this);
  Super::HideImmediately();
}

void CardFlipGameMainPane::HideAndClean() {
  if (controller) controller->UnRegistView(this);
  Super::HideAndClean();
}

void CardFlipGameMainPane::CleanImmediately() {
  if (controller) controller->UnRegistView(this);
  SetEnableInput(true);
  Super::CleanImmediately();
}

ItemFlipCard* CardFlipGameMainPane::Card(int pos) const {
  return Data::IsPosValid(pos) ? mFlipCards[pos - 1].get() : nullptr;
}

void CardFlipGameMainPane::NotifyGameInit() {
  InitGame();
  mainPaneGo->setActive(true);
  cardsGrid->reposition();
  matchInfoGrid->reposition();
  SetEnableInput(true);
  CheckAutoClaim();
  if (controller->IsShowTutorial()) OnHelpBtn();
}

void CardFlipGameMainPane::NotifyNewGameStart() {
  InitGame();
  UpdateMenuHeadStarsilv();
}

void CardFlipGameMainPane::InitGame() {
  InitConfInfo();
  SetActivityEnd(controller->IsActivityEnd());
  NotifyGameTime(GameMain::unixtime());
  SetInGame(controller->IsInGame());
  UpdateTurnLeft();
  InitMatchInfo();
  for (int pos = 1; pos <= Data::BOARD_NUM; ++pos) mFlipCards[pos - 1]->InitCovered(pos);
  for (const int pos : controller->FaceUpPosesEnum()) {
    int symbol = 0;
    if (Data::IsPosValid(pos) && controller->TryGetBoardCache(pos, symbol))
      Card(pos)->InitFaceUped(pos, symbol, controller->GetSymbolOrder(symbol), pos != controller->CurTurn1FlipPos());
  }
  if (controller->IsInGame()) return;
  const auto& hidden = controller->LastGameUnMatch();
  for (std::size_t i = 0; i + 1 < hidden.size();) {
    if (!Data::IsPosValid(hidden[i])) {
      ++i;
      continue;
    }
    Card(hidden[i])->InitFaceUped(hidden[i], hidden[i + 1], controller->GetSymbolOrder(hidden[i + 1]), false);
    i += 2;
  }
}

void CardFlipGameMainPane::InitConfInfo() {
  InitMenuHeadInfo(Datas::getArString(controller->GAME_TITLE_KEY()));
  gameDescLab->text = Datas::getArString(controller->GAME_DESC_KEY());
  using Switch = Data::SageTowerSwitch;
  const Switch link = controller->SAGE_TOWER_SWITCH();
  sageTowerLab->node().setActive(link == Switch::sageTower || link == Switch::reedMereTower);
  sageTowerLab->text = Datas::getArString(link == Switch::sageTower ? "MemoryGame.TextSageTowerLink"
                                                                    : "MemoryGame.TextReedMereTowerLink");
  buyTurnCostLab->text = std::to_string(controller->BUY_TURN_PRICE());
  buyTurnLimitLab->text = Datas::getArString("MemoryGame.ButtonBuyTurnLimit",
                                             {controller->BUY_TURN_TIME_LIMIT() - controller->BOUGHT_TURN_TIME()});
  turnNumBuyOnceLab->text = Datas::getArString("MemoryGame.ButtonBuyOneTurn", {controller->TURN_NUM_BUY_ONCE()});
}

void CardFlipGameMainPane::InitMatchInfo() {
  engine::Node& row = *matchInfoGo;
  const int wanted = controller->SymbolTypeNum();
  while (int(row.children().size()) < wanted) {
    engine::Node& made = engine::clone(*matchInfoPrefab, &row);
    made.name = "matchSym" + std::to_string(row.children().size());
    made.setActive(true);
  }
  while (int(row.children().size()) > wanted) engine::destroy(row.children().back());
  mSym2MatchCom.clear();
  int index = 0;
  for (const int symbol : controller->allSymbolEnum()) {
    ItemMatchInfo* item = row.children()[index++]->get<ItemMatchInfo>();
    item->Init(symbol, controller->GetSymbolOrder(symbol));
    item->onClick = guard([this](int tapped) { OnSymbolDetail(tapped); });
    item->SetNum(controller->GetCurGameMatchNum(symbol));
    mSym2MatchCom[symbol] = item;
  }
  matchInfoGrid->reposition();
}

void CardFlipGameMainPane::UpdateTurnLeft() {
  const std::string left = green(controller->TurnLeft());
  const bool resumes = controller->WillTurnResume();
  if (resumes) {
    turnNoFullLab->text = Datas::getArString("MemoryGame.TextMatchTurnGetNew",
                                             {left, green(controller->MAX_FREE_TURN() - controller->FreeTurnLeft())});
  } else {
    turnFullLab->text = Datas::getArString("MemoryGame.TextMatchTurnRemain1", {left});
  }
  turnFullGo->setActive(!resumes);
  turnNoFullGo->setActive(resumes);
  if (resumes) NotifyGameTime(GameMain::unixtime());
  buyTurnBtn->setIsEnabled(controller->CanBuyTurn());
}

void CardFlipGameMainPane::NotifyGameTime(std::int64_t gameTime) {
  const std::int64_t end = mIsActivityEnd ? controller->ExchangeEndTime() : controller->ActivityEndTime();
  actTimeLeftLab->text = Global::timeFormatStrPlus(end - gameTime);
  if (controller->WillTurnResume())
    turnResumeTimeLab->text = Global::timeFormatStrPlus(controller->TurnResumeTime() - gameTime);
}

void CardFlipGameMainPane::NotifyActivityEnd() {
  SetActivityEnd(controller->IsActivityEnd());
  SetInGame(controller->IsInGame());
  UpdateTurnLeft();
}

void CardFlipGameMainPane::SetActivityEnd(bool ended) {
  if (ended == mIsActivityEnd && mAwake && !actTimeTitleLab->text.empty()) return;
  mIsActivityEnd = ended;
  actTimeTitleLab->text =
      Datas::getArString(ended ? "MemoryGame.TextExchangeRemain" : "MemoryGame.TextEventTimeRemain");
}

void CardFlipGameMainPane::SetInGame(bool inGame) {
  claimBtn->setIsEnabled(inGame);
  claimBtn->node().setActive(inGame);
  CheckGameMask();
}

void CardFlipGameMainPane::CheckGameMask() {
  actEndMaskGo->setActive(controller->IsActivityEnd());
  maskGo->setActive(!controller->IsInGame() && !controller->IsActivityEnd());
  openNewGameBtn->node().setActive(!controller->IsInGame() && !controller->IsActivityEnd());
  buyTurnBtn->node().setActive(controller->IsInGame());
  buyTurnBtn->setIsEnabled(controller->CanBuyTurn());
  CheckTurnZeroHint();
}

void CardFlipGameMainPane::CheckTurnZeroHint() {
  const bool none = controller->TurnLeft() <= 0 && controller->IsInGame() && !controller->IsActivityEnd() &&
                    !controller->IsFlipAllCard();
  turnZeroMaskGo->setActive(none);
}

void CardFlipGameMainPane::NotifyTurnChange(bool isAdd) {
  UpdateTurnLeft();
  UpdateMenuHeadStarsilv();
  if (!isAdd) return;
  buyTurnLimitLab->text = Datas::getArString("MemoryGame.ButtonBuyTurnLimit",
                                             {controller->BUY_TURN_TIME_LIMIT() - controller->BOUGHT_TURN_TIME()});
  CheckTurnZeroHint();
}

void CardFlipGameMainPane::CheckAutoClaim() {
  if (controller->IsInGame() && controller->IsFlipAllCard()) ReqClaimSymbols();
}

void CardFlipGameMainPane::SetEnableInput(bool enable) {
  if (std::exchange(mEnableInput, enable) == enable) return;
  SetDisable(!enable);
}

void CardFlipGameMainPane::ReqFlipCard(int pos) {
  if (!mEnableInput || controller->CantFlipCard() || !controller->IsInGame()) return;
  SetEnableInput(false);
  SoundMgr::instance().PlayEffect("qvr_minigame_flip");
  controller->ReqFlipCard(pos);
}

void CardFlipGameMainPane::NotifyCardFlip(int pos, const Data::CardFlipRet& data) {
  if (pos == Data::INVALID_POS) return SetEnableInput(true);
  if (data.needSyncData) {
    auto& dialog = MenuMgr::Instance()
                       .PushVistaMenuPane(Pane::ConfirmDialog)
                       ->get<Common::ConfirmDialogCS>()
                       ->SetContent(Datas::getArString("MessagesModal.MemoryGameNetWorkError"));
    dialog.HaveRightBtn(false).HaveCloseBtn(false);
    dialog.OkDelegation = guard([this] { controller->ReqGameInit(); });
    return SetEnableInput(true);
  }
  const int first = controller->CurTurn1FlipPos(), second = controller->CurTurn2FlipPos();
  if (second == Data::INVALID_POS || pos != second) {
    if (ItemFlipCard* card = Card(pos)) card->PlayEvertAni(data.symbol, controller->GetSymbolOrder(data.symbol), false);
    return SetEnableInput(true);
  }
  startTask(FlipSecondCardAni(first, second, data));
}

engine::Task CardFlipGameMainPane::FlipSecondCardAni(int first, int second, Data::CardFlipRet data) {
  const int order = controller->GetSymbolOrder(data.symbol);
  ItemFlipCard* one = Card(first);
  ItemFlipCard* two = Card(second);
  if (two) two->PlayEvertAni(data.symbol, order, data.isMatched);
  if (data.isMatched) {
    co_await engine::seconds(0.3);
    if (one) one->InitFaceUped(first, one->Symbol() ? one->Symbol() : data.symbol, order, true);
    SoundMgr::instance().PlayEffect("qvr_minigame_match_collect");
    if (const auto found = mSym2MatchCom.find(data.symbol); found != mSym2MatchCom.end() && found->second)
      found->second->SetNum(controller->GetCurGameMatchNum(data.symbol));
    SetEnableInput(true);
    CheckAutoClaim();
    co_return;
  }
  co_await engine::seconds(kMissShownSeconds);
  SoundMgr::instance().PlayEffect("qvr_minigame_fail");
  if (one) one->PlayEvertAni(0, 0, false);
  if (two) two->PlayEvertAni(0, 0, false);
  co_await engine::seconds(0.3);
  SetEnableInput(true);
}

void CardFlipGameMainPane::ReqClaimSymbols() {
  if (!controller->IsInGame() || !mEnableInput) return;
  SetEnableInput(false);
  controller->ReqClaimSymbols();
}

void CardFlipGameMainPane::NotifyClaim(const Data::ClaimSymbolsRet& data) { startTask(ClaimSymbolAni(data)); }

engine::Task CardFlipGameMainPane::ClaimSymbolAni(Data::ClaimSymbolsRet data) {
  for (std::size_t i = 0; i + 1 < data.unflipCards.size(); i += 2)
    if (ItemFlipCard* card = Card(data.unflipCards[i]))
      card->PlayEvertAni(data.unflipCards[i + 1], controller->GetSymbolOrder(data.unflipCards[i + 1]), false);
  co_await engine::seconds(kRevealSeconds);
  SetEnableInput(true);
  SoundMgr::instance().PlayEffect("rare_drop");
  Data::PaneInitData init{data, controller.get()};
  MenuMgr::Instance().PushVistaMenuPane(Pane::SymbolClaimRetPane, Value::box(init));
  InitGame();
}

void CardFlipGameMainPane::OnHelpBtn() {
  Data::PaneInitData init{{}, controller.get()};
  MenuMgr::Instance().PushVistaMenuPane(Pane::CardGameTutorial, Value::box(init));
}

void CardFlipGameMainPane::OnSymbolDetail(int symbol) {
  const Data::SymDetailPaneData detail{symbol, controller->GetSymbolOrder(symbol),
                                       controller->GetTotalMatchNum(symbol)};
  const Ref top = MenuMgr::Instance().GetCurVistaMenu();
  if (top && top->MenuName == "CardGameSymbolPopPane") {
    top->HideImmediately();
    top->InitWithObject(Value::box(detail));
    top->Show();
    return;
  }
  MenuMgr::Instance().PushVistaMenuPane(Pane::CardGameSymbolPopPane, Value::box(detail));
}

}  // namespace vellgard::Views::CardFlipGame
