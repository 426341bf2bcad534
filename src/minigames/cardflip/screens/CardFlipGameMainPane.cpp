/*
 * Draws the main screen of the card game from the controller's state and passes the player's taps
 * back to it. Showing the pane registers it as a view and asks for the game's state; the answer
 * comes back through `NotifyGameInit`, which rebuilds the whole screen in `InitGame`. Later
 * notices redraw just the part they concern. The methods read the controller afresh rather than
 * keep copies, so the model must be up to date before a notice is sent. The sixteen cards are made
 * once and are set anew for each game.
 */
#include "minigames/cardflip/screens/CardFlipGameMainPane.h"

#include "Views/Common/VistaDialogs.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/CoHelper.h"
#include "core/Global.h"
#include "engine/runtime/Templates.h"
#include "gamedata/assets/TextureMgr.h"
#include "minigames/wheel/WheelUVStore.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard::Views::CardFlipGame {
namespace {

using Pane = MenuMgr::PaneName;

/// The green of the refill time beside it, dark enough to read on paper.
std::string green(int number) { return "[1e7a2c]" + std::to_string(number) + "[-]"; }

}  // namespace

VG_DESCRIBE(CardFlipGameMainPane) {
  VG_FIELDS(controller, mainPaneGo, actTimeTitleLab, gameDescLab, actTimeLeftLab, sageTowerLab, turnFullGo,
            turnNoFullGo, turnFullLab, turnNoFullLab, turnResumeTimeLab, avatarSp, avatarTex, maskGo, actEndMaskGo,
            turnZeroMaskGo, helpBtn, openNewGameBtn, buyTurnBtn, claimBtn, buyTurnCostLab, buyTurnLimitLab,
            turnNumBuyOnceLab, matchInfoPrefab, matchInfoGo, flipCardPrefab, cardsGridGo, matchInfoGrid, cardsGrid,
            cardParParentGo, parParentGo, cardHoldParPrefab, cardEvertParPrefab, cardMatchParPrefab, matchFlyParGo1,
            matchFlyParGo2, addMatchParPrefab, turnAddPar, btnHintPrefab);
  VG_MESSAGES(ReqOpenNewGame, ReqBuyTurns, ReqClaimSymbols, OnHelpBtn, OnGotoSageTower);
}

void CardFlipGameMainPane::AwakeInit() {
  // `Init` and `Show` both call this method, so whichever comes first does the work and later
  // calls return here. Without this the cards would be made twice.
  if (std::exchange(mAwake, true)) return;
  Super::AwakeInit();
  gameDescLab->text.clear();
  mainPaneGo->setActive(false);
  sageTowerLab->node().setActive(false);
  // Set to the opposite of the next call's argument, so that `SetActivityEnd` sees a change and
  // writes the title instead of returning early.
  mIsActivityEnd = false;
  SetActivityEnd(true);
  for (int pos = 1; pos <= Data::BOARD_NUM; ++pos) {
    engine::Node& made = engine::clone(*flipCardPrefab, cardsGridGo.get());
    made.name = "FlipCard" + std::to_string(pos);
    made.setActive(true);
    ItemFlipCard* card = made.get<ItemFlipCard>();
    // Positions run from 1 to 16, as in the server's answers, while `mFlipCards` is indexed from
    // 0.
    card->InitCovered(pos);
    card->onFlipAction = guard([this](int at) { ReqFlipCard(at); });
    card->onPressAction = guard([this](int at, bool pressed) { OnPressCard(at, pressed); });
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
  // Registered before the request goes out, so that this pane is in the list when the answer is
  // announced.
  controller->RegistView(this);
  Super::Show();
  controller->ReqGameInit();
}

void CardFlipGameMainPane::OnLeaveScreen() {
  if (controller) controller->UnRegistView(this);
}

void CardFlipGameMainPane::CleanImmediately() {
  ReleaseAllInput();
  Super::CleanImmediately();
}

// Null for a position off the board, such as `INVALID_POS`; position 1 is index 0 and position 16
// is index 15.
ItemFlipCard* CardFlipGameMainPane::Card(int pos) const {
  return Data::IsPosValid(pos) ? mFlipCards[pos - 1].get() : nullptr;
}

void CardFlipGameMainPane::NotifyGameInit() {
  InitGame();
  // `AwakeInit` hid the main part, so nothing of the board shows until the first answer has filled
  // it in.
  mainPaneGo->setActive(true);
  cardsGrid->reposition();
  matchInfoGrid->reposition();
  // Comes after `InitGame`, so that a claim starts from a board already drawn.
  CheckAutoClaim();
  if (controller->IsShowTutorial()) OnHelpBtn();
}

// Redraws the board as the first answer does, but without the automatic claim and the tutorial,
// and brings the Starsilver in the head up to date.
void CardFlipGameMainPane::NotifyNewGameStart() {
  InitGame();
  UpdateMenuHeadStarsilv();
}

void CardFlipGameMainPane::InitGame() {
  InitConfInfo();
  // Must come before `NotifyGameTime`, which picks the end time to count down to by the flag set
  // here.
  SetActivityEnd(controller->IsActivityEnd());
  NotifyGameTime(GameMain::unixtime());
  SetInGame(controller->IsInGame());
  UpdateTurnLeft();
  InitMatchInfo();
  // Every card is covered first, so that those left open by the previous game do not stay open
  // when the loops below turn up theirs.
  for (int pos = 1; pos <= Data::BOARD_NUM; ++pos) mFlipCards[pos - 1]->InitCovered(pos);
  for (const int pos : controller->FaceUpPosesEnum()) {
    int symbol = 0;
    // The last argument is false for just one card here, the first of a turn still waiting for its
    // second card.
    if (Data::IsPosValid(pos) && controller->TryGetBoardCache(pos, symbol))
      Card(pos)->InitFaceUped(pos, symbol, controller->GetSymbolOrder(symbol), pos != controller->CurTurn1FlipPos());
  }
  // The remaining cards of the last game are shown only between games; during a game they would
  // cover the current board.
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
  // The link shows for the two known towers alone; any other setting hides it, whatever text it is
  // given below.
  sageTowerLab->node().setActive(link == Switch::sageTower || link == Switch::reedMereTower);
  sageTowerLab->text = Datas::getArString(link == Switch::sageTower ? "MemoryGame.TextSageTowerLink"
                                                                    : "MemoryGame.TextReedMereTowerLink");
  buyTurnCostLab->text = std::to_string(controller->BUY_TURN_PRICE());
  // Shows the purchases still open: a limit of 5 with 2 made reads 3.
  buyTurnLimitLab->text = Datas::getArString("MemoryGame.ButtonBuyTurnLimit",
                                             {controller->BUY_TURN_TIME_LIMIT() - controller->BOUGHT_TURN_TIME()});
  turnNumBuyOnceLab->text = countPhrase("MemoryGame.ButtonBuyOneTurn", controller->TURN_NUM_BUY_ONCE());
  InitAvatar();
}

// Shows the hero's picture if it is loaded and all three tables know the hero, and the default
// figure otherwise. Hero 1, the model's default, has no entry in the size and position tables and
// so gets the default figure.
void CardFlipGameMainPane::InitAvatar() {
  const int hero = controller->HERO_TYPE();
  const auto name = WheelUVStore::heroTypes().find(hero);
  const auto size = Data::HERO_TEX_SIZE().find(hero);
  const auto place = Data::HERO_POS().find(hero);
  // A hero whose picture is still on its way counts as missing, and is not put in when it comes.
  const Picture picture =
      name != WheelUVStore::heroTypes().end() && size != Data::HERO_TEX_SIZE().end() && place != Data::HERO_POS().end()
          ? TextureMgr::instance().LoadTextureByOTA(name->second)
          : Picture();
  avatarTex->node().setActive(static_cast<bool>(picture));
  avatarSp->node().setActive(!picture);
  if (!picture) return;
  // The hero's size and place are those of the full-length picture, scaled down to the height of the default figure,
  // on whose feet he stands.
  const float scale = avatarSp->size.y / static_cast<float>(size->second.height);
  avatarTex->picture = picture;
  // With the pivot at the bottom, the position set below is where the feet stand, not the middle
  // of the picture.
  avatarTex->pivot = engine::Align::Bottom;
  avatarTex->size = Vec2(static_cast<float>(size->second.width), static_cast<float>(size->second.height)) * scale;
  // Half the height below the default figure's position is its lower edge, which takes that
  // position to be its centre.
  const Vec3 feet = avatarSp->node().localPosition() - Vec3(0, avatarSp->size.y / 2, 0);
  avatarTex->node().setLocalPosition(feet + Vec3(place->second.x, place->second.y, 0) * scale);
}

// Fits the row to the number of symbols by adding or removing items at its end, then fills each
// one again, so items from an earlier answer are reused.
void CardFlipGameMainPane::InitMatchInfo() {
  engine::Node& row = *matchInfoGo;
  const int wanted = controller->SymbolTypeNum();
  while (int(row.children().size()) < wanted) {
    engine::Node& made = engine::clone(*matchInfoPrefab, &row);
    // Named by the count with the new item included, so the first is matchSym1.
    made.name = "matchSym" + std::to_string(row.children().size());
    made.setActive(true);
  }
  while (int(row.children().size()) > wanted) engine::destroy(row.children().back());
  // Reused items may now stand for other symbols, so the old links from symbol to item must go.
  mSym2MatchCom.clear();
  int index = 0;
  for (const int symbol : controller->allSymbolEnum()) {
    // The index stays within the row, because `wanted` is the size of the same list this loop
    // walks.
    ItemMatchInfo* item = row.children()[index++]->get<ItemMatchInfo>();
    item->Init(symbol, controller->GetSymbolOrder(symbol));
    item->onClick = guard([this](int tapped) { OnSymbolDetail(tapped); });
    item->SetNum(controller->GetCurGameMatchNum(symbol));
    mSym2MatchCom[symbol] = item;
  }
  FitSymbolRow(*matchInfoGrid, wanted);
  matchInfoGrid->reposition();
}

void CardFlipGameMainPane::UpdateTurnLeft() {
  const std::string left = green(controller->TurnLeft());
  const bool resumes = controller->WillTurnResume();
  if (resumes) {
    // The second number is how many free turns will come back: with a maximum of 5 and 2 left it
    // is 3.
    turnNoFullLab->text = Datas::getArString("MemoryGame.TextMatchTurnGetNew",
                                             {left, green(controller->MAX_FREE_TURN() - controller->FreeTurnLeft())});
  } else {
    turnFullLab->text = Datas::getArString("MemoryGame.TextMatchTurnRemain1", {left});
  }
  turnFullGo->setActive(!resumes);
  turnNoFullGo->setActive(resumes);
  // Fills in the countdown at once, as the label would otherwise show an old time until the next
  // tick.
  if (resumes) NotifyGameTime(GameMain::unixtime());
  buyTurnBtn->setIsEnabled(controller->CanBuyTurn());
}

void CardFlipGameMainPane::NotifyGameTime(std::int64_t gameTime) {
  // Once the play period is over, the time left runs to the end of the exchange instead.
  const std::int64_t end = mIsActivityEnd ? controller->ExchangeEndTime() : controller->ActivityEndTime();
  actTimeLeftLab->text = Global::timeFormatStrPlus(end - gameTime);
  if (controller->WillTurnResume())
    turnResumeTimeLab->text = Global::timeFormatStrPlus(controller->TurnResumeTime() - gameTime);
}

void CardFlipGameMainPane::NotifyActivityEnd() {
  // The title changes first, then the buttons and masks, and the turns last, all from the state
  // the controller already holds.
  SetActivityEnd(controller->IsActivityEnd());
  SetInGame(controller->IsInGame());
  UpdateTurnLeft();
}

void CardFlipGameMainPane::SetActivityEnd(bool ended) {
  // Saves looking up the phrase again when nothing has changed; an empty title is still filled in.
  if (ended == mIsActivityEnd && mAwake && !actTimeTitleLab->text.empty()) return;
  mIsActivityEnd = ended;
  actTimeTitleLab->text =
      Datas::getArString(ended ? "MemoryGame.TextExchangeRemain" : "MemoryGame.TextEventTimeRemain");
}

// The argument sets just the claim button. The masks are set from the controller, so its state has
// to match the argument by now.
void CardFlipGameMainPane::SetInGame(bool inGame) {
  claimBtn->setIsEnabled(inGame);
  claimBtn->node().setActive(inGame);
  CheckGameMask();
}

void CardFlipGameMainPane::CheckGameMask() {
  actEndMaskGo->setActive(controller->IsActivityEnd());
  // The two masks never show together: the end of the play period takes precedence over the offer
  // of a new game.
  maskGo->setActive(!controller->IsInGame() && !controller->IsActivityEnd());
  openNewGameBtn->node().setActive(!controller->IsInGame() && !controller->IsActivityEnd());
  buyTurnBtn->node().setActive(controller->IsInGame());
  buyTurnBtn->setIsEnabled(controller->CanBuyTurn());
  CheckTurnZeroHint();
}

// No turn left matters only in a running game with cards still covered. The mask then shows even
// if no more turns can be bought, but the hint at the buy button does not.
void CardFlipGameMainPane::CheckTurnZeroHint() {
  const bool none = controller->TurnLeft() <= 0 && controller->IsInGame() && !controller->IsActivityEnd() &&
                    !controller->IsFlipAllCard();
  turnZeroMaskGo->setActive(none);
  PlayBuyTurnHint(none && controller->CanBuyTurn());
}

void CardFlipGameMainPane::NotifyTurnChange(bool isAdd) {
  // Comes first because it decides which of the two labels is in view and sets its text, whose
  // extent is measured below.
  UpdateTurnLeft();
  UpdateMenuHeadStarsilv();
  if (!isAdd) return;
  // The sparks start at the left edge of the turns' text in view.
  const auto& label = controller->WillTurnResume() ? turnNoFullLab : turnFullLab;
  const engine::Extent box = label->extent();
  turnAddPar->setPosition(label->node().toWorld({box.min.x, box.center().y, 0}));
  // `CheckTurnZeroHint` below leads to `stopAllTasks`, which would cut this short if it ran as a
  // task of the pane.
  CoHelper::Instance().StartCo(TurnAddAni());
  buyTurnLimitLab->text = Datas::getArString("MemoryGame.ButtonBuyTurnLimit",
                                             {controller->BUY_TURN_TIME_LIMIT() - controller->BOUGHT_TURN_TIME()});
  CheckTurnZeroHint();
}

// Claims for a board that was already fully open when the state arrived, since no further flip
// could lead to the claim.
void CardFlipGameMainPane::CheckAutoClaim() {
  if (controller->IsInGame() && controller->IsFlipAllCard()) ReqClaimSymbols();
}

// A symbol without an item in the row is passed over.
void CardFlipGameMainPane::SetMatchedNum(int symbol, int num) {
  if (const auto found = mSym2MatchCom.find(symbol); found != mSym2MatchCom.end() && found->second)
    found->second->SetNum(num);
}

void CardFlipGameMainPane::PlayBuyTurnHint(bool enable) {
  // Ends a hint already running, so that two loops never switch the same effect on and off against
  // each other.
  stopAllTasks();
  // The task below uses `mBuyTurnHintGo`, so the effect has to be in place, and switched off,
  // before it starts.
  Effect(mBuyTurnHintGo, btnHintPrefab, *parParentGo).setActive(false);
  if (enable) startTask(DoPlayBuyTurnHint());
}

// The hint around the buy button: off for a tenth of a second, on for two, for as long as no turn is left.
engine::Task CardFlipGameMainPane::DoPlayBuyTurnHint() {
  // The pane can go away during a wait, so this reference is tested after each one before a member
  // is touched.
  const Ref<CardFlipGameMainPane> self(this);
  while (self) {
    co_await engine::seconds(0.1);
    if (!self) co_return;
    mBuyTurnHintGo->setActive(true);
    co_await engine::seconds(2);
    if (!self) co_return;
    mBuyTurnHintGo->setActive(false);
  }
}

engine::Task CardFlipGameMainPane::TurnAddAni() {
  const Ref<CardFlipGameMainPane> self(this);
  // Switching it off and on again starts the sparks afresh if they are still showing from an
  // earlier purchase.
  turnAddPar->setActive(false);
  turnAddPar->setActive(true);
  co_await engine::seconds(1.5);
  if (self) turnAddPar->setActive(false);
}

// Opens the linked building if the player has it. Otherwise a dialog explains, with its text
// chosen by the current city: building 20 goes with city 1 and building 24 with city 99, and any
// other city gets the wrong-city message.
void CardFlipGameMainPane::OnGotoSageTower() {
  using Switch = Data::SageTowerSwitch;
  const Switch link = controller->SAGE_TOWER_SWITCH();
  if (link != Switch::sageTower && link != Switch::reedMereTower) return;
  const bool sage = link == Switch::sageTower;
  const int building = sage ? 20 : 24;
  GUICommon& game = GUICommon::Instance();
  if (game.CheckHaveBuilding(building)) {
    // The game's own menu is closed first, so that the building's menu does not open beneath it.
    MenuMgr::Instance().PopMenu("VistaMenuPanesMenu");
    game.ShowBuildingMenu(building, 2);
    return;
  }
  const int city = GameMain::instance().CurCityOrder();
  const char* text = sage ? (city == 1 ? "MessagesModal.MemoryGameQuickLink" : "MessagesModal.WrongCitySageTower")
                          : (city == 99 ? "MessagesModal.MemoryGameQuickLinkRQ" : "MessagesModal.WrongReedMereTower");
  MenuMgr::Instance()
      .PushVistaMenuPane(Pane::ConfirmDialog)
      ->get<Common::ConfirmDialogCS>()
      ->SetContent(Datas::getArString(text))
      .HaveRightBtn(false);
}

void CardFlipGameMainPane::OnHelpBtn() {
  // The tutorial gets a plain pointer to this pane's controller and does not own it.
  Data::PaneInitData init{{}, controller.get()};
  MenuMgr::Instance().PushVistaMenuPane(Pane::CardGameTutorial, Value::box(init));
}

void CardFlipGameMainPane::OnSymbolDetail(int symbol) {
  const Data::SymDetailPaneData detail{symbol, controller->GetSymbolOrder(symbol),
                                       controller->GetTotalMatchNum(symbol)};
  const Ref top = MenuMgr::Instance().GetCurVistaMenu();
  // If the detail pane is already on top, it is filled again for the new symbol, so that tapping
  // several symbols does not stack up panes.
  if (top && top->MenuName == "CardGameSymbolPopPane") {
    top->HideImmediately();
    top->InitWithObject(Value::box(detail));
    top->Show();
    return;
  }
  MenuMgr::Instance().PushVistaMenuPane(Pane::CardGameSymbolPopPane, Value::box(detail));
}

}  // namespace vellgard::Views::CardFlipGame
