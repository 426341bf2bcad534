// The memory game's turns as the player sees them: the input held while a card is asked for, each card turned up
// or down, the shake of a miss, the light of a found pair flying to its counter, and the reveal after a claim.
#include "minigames/cardflip/screens/CardFlipGameMainPane.h"

#include "Views/Common/CurveMoveAnimation.h"
#include "Views/Common/VistaDialogs.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "core/CoHelper.h"
#include "engine/runtime/Random.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard::Views::CardFlipGame {
namespace {

using Pane = MenuMgr::PaneName;

}  // namespace

// Once the made slot is filled, prefab and parent are ignored, so each slot belongs to one
// template. The clone starts hidden because it has no place yet; a caller such as ShowOnCard
// positions it before showing it.
engine::Node& CardFlipGameMainPane::Effect(Ref<engine::Node>& made, const Ref<engine::Node>& prefab,
                                           engine::Node& parent) {
  if (!made) {
    made = &engine::clone(*prefab, &parent);
    made->setActive(false);
  }
  return *made;
}

void CardFlipGameMainPane::ShowOnCard(engine::Node& effect, int pos, bool show) {
  if (show)
    if (ItemFlipCard* card = Card(pos)) effect.setLocalPosition(card->node().localPosition());
  // Switching off before on gives an effect that is already showing a fresh activation at its new
  // place.
  effect.setActive(false);
  if (show) effect.setActive(true);
}

void CardFlipGameMainPane::OnPressCard(int cardPos, bool pressed) {
  ShowOnCard(Effect(mCardHoldParGo, cardHoldParPrefab, *cardParParentGo), cardPos, pressed);
}

// Shares the hold effect with OnPressCard, so one effect serves both the press and the wait for
// the answer. A call with true takes the input and needs a matching call with false to give it
// back.
void CardFlipGameMainPane::OnRequestingCardSym(int cardPos, bool requesting) {
  ShowOnCard(Effect(mCardHoldParGo, cardHoldParPrefab, *cardParParentGo), cardPos, requesting);
  requesting ? BlockInput() : ReleaseInput();
}

void CardFlipGameMainPane::ReqFlipCard(int pos) {
  if (IsInputBlocked() || controller->CantFlipCard() || !controller->IsInGame()) return;
  // The input is taken before the request goes out, so no second card can be asked for until
  // NotifyCardFlip gives it back.
  OnRequestingCardSym(pos, true);
  controller->ReqFlipCard(pos);
}

void CardFlipGameMainPane::NotifyCardFlip(int pos, const Data::CardFlipRet& data) {
  // Stands ahead of the returns below, so that a failed answer also frees the input and hides the
  // hold effect.
  OnRequestingCardSym(pos, false);
  if (!data.suc) return;
  // No card is turned when a sync is needed; the dialog leaves only its OK button, which requests
  // the game's init again.
  if (data.needSyncData) {
    auto& dialog = MenuMgr::Instance()
                       .PushVistaMenuPane(Pane::ConfirmDialog)
                       ->get<Common::ConfirmDialogCS>()
                       ->SetContent(Datas::getArString("MessagesModal.MemoryGameNetWorkError"));
    dialog.HaveRightBtn(false).HaveCloseBtn(false);
    dialog.OkDelegation = guard([this] { controller->ReqGameInit(); });
    return;
  }
  if (!Data::IsPosValid(pos)) return;
  const int first = controller->CurTurn1FlipPos(), second = controller->CurTurn2FlipPos();
  // Positions count from 1. Cards still face up that are neither matched nor part of the current
  // turn go back down, and the input is not held for them.
  for (int at = 1; at <= Data::BOARD_NUM; ++at)
    if (const ItemFlipCard* card = Card(at);
        card && at != first && at != second && !card->IsCovered() && !card->IsMatched)
      CoHelper::Instance().StartCo(FlipCardCovered(at, true));
  // Without a valid second position this flip opened the turn, so the card is only turned up;
  // otherwise it closes the turn and the pair is judged.
  if (!Data::IsPosValid(second))
    CoHelper::Instance().StartCo(FlipCardFaceUp(true, pos, data.symbol, false, false));
  else
    CoHelper::Instance().StartCo(FlipSecondCardAni(first, second, data.symbol, data.isMatched));
}

engine::Task CardFlipGameMainPane::FlipCardFaceUp(bool isFirstCard, int pos, int symbol, bool isMatched,
                                                  bool haveBlockInput) {
  const Ref<CardFlipGameMainPane> self(this);
  ItemFlipCard* card = Card(pos);
  if (!card) co_return;
  SoundMgr::instance().PlayEffect("qvr_minigame_flip");
  if (!card->IsCovered()) co_return;
  // With haveBlockInput the caller already holds the input, so this task must neither take nor
  // release it.
  if (!haveBlockInput) BlockInput();
  // The card counts as face up before its animation starts, so another flip of it stops at the
  // check above.
  card->InitFaceUped(pos, symbol, controller->GetSymbolOrder(symbol), isMatched);
  engine::Node& glow = isFirstCard ? Effect(mCardEvertGo1, cardEvertParPrefab, *cardParParentGo)
                                   : Effect(mCardEvertGo2, cardEvertParPrefab, *cardParParentGo);
  ShowOnCard(glow, pos, true);
  card->PlayEvertAni(true);
  co_await engine::seconds(0.2);
  if (!self) co_return;
  // The input returns after 0.2 s, before the card's 0.4 s turn has finished, so the next card can
  // be picked early. The glow stays until 0.7 s.
  if (!haveBlockInput) ReleaseInput();
  co_await engine::seconds(0.5);
  if (self) glow.setActive(false);
}

engine::Task CardFlipGameMainPane::FlipCardCovered(int pos, bool haveBlockInput) {
  const Ref<CardFlipGameMainPane> self(this);
  ItemFlipCard* card = Card(pos);
  if (!card) co_return;
  if (!haveBlockInput) BlockInput();
  card->InitCovered(pos);
  card->PlayEvertAni(false);
  // The wait of 0.6 s outlasts the card's own 0.4 s of turning and 0.1 s of settling.
  co_await engine::seconds(0.6);
  if (self && !haveBlockInput) ReleaseInput();
}

// Plays the end of a turn: the second card opens, then a miss shakes and covers both cards, or a
// match marks them and sends the lights to the counter. It holds the input itself and passes true
// to the flip tasks, so each branch has to release it once.
engine::Task CardFlipGameMainPane::FlipSecondCardAni(int firstPos, int secondPos, int secondSym, bool isMatch) {
  const Ref<CardFlipGameMainPane> self(this);
  BlockInput();
  co_await FlipCardFaceUp(false, secondPos, secondSym, false, true);
  if (!self) co_return;
  ItemFlipCard* one = Card(firstPos);
  ItemFlipCard* two = Card(secondPos);
  if (!isMatch) {
    // The first card may be covered on this pane although the turn counts it as open. Its symbol
    // then comes from the controller's board cache, or is -1 when the cache has none.
    if (one && one->IsCovered()) {
      int symbol = -1;
      if (!controller->TryGetBoardCache(firstPos, symbol)) symbol = -1;
      one->InitFaceUped(firstPos, symbol, controller->GetSymbolOrder(symbol), false);
    }
    SoundMgr::instance().PlayEffect("qvr_minigame_fail");
    if (one) one->PlayNotMatchAni();
    if (two) two->PlayNotMatchAni();
    co_await engine::seconds(0.5);
    if (!self) co_return;
    // Only the second cover is awaited; the first runs beside it for the same time, so both cards
    // close together.
    CoHelper::Instance().StartCo(FlipCardCovered(firstPos, true));
    co_await FlipCardCovered(secondPos, true);
    if (!self) co_return;
    ReleaseInput();
    CheckTurnZeroHint();
    co_return;
  }
  const int order = controller->GetSymbolOrder(secondSym);
  if (one && one->IsCovered()) one->InitFaceUped(firstPos, secondSym, order, false);
  // Set before the waits below and after InitFaceUped, which would clear it. The input comes back
  // while the effects still run, and without this mark the next NotifyCardFlip would turn the pair
  // face down.
  if (one) one->IsMatched = true;
  if (two) two->IsMatched = true;
  SoundMgr::instance().PlayEffect("qvr_minigame_match_collect");
  // Read now rather than after the flight, because play can go on meanwhile and the count could
  // then include a later pair.
  const int count = controller->GetCurGameMatchNum(secondSym);
  engine::Node& matchOne = Effect(mCardMatchParGo1, cardMatchParPrefab, *cardParParentGo);
  engine::Node& matchTwo = Effect(mCardMatchParGo2, cardMatchParPrefab, *cardParParentGo);
  ShowOnCard(matchOne, firstPos, true);
  ShowOnCard(matchTwo, secondPos, true);
  co_await engine::seconds(1);
  if (!self) co_return;
  // The player waits for the first second only; the flight and the counter's update run on beside
  // further play.
  ReleaseInput();
  co_await MatchLightFlyEffect(firstPos, secondPos, secondSym);
  if (!self) co_return;
  engine::Node& added = Effect(mAddMatchParGo, addMatchParPrefab, *cardParParentGo);
  if (const auto found = mSym2MatchCom.find(secondSym); found != mSym2MatchCom.end() && found->second) {
    added.setActive(false);
    added.setPosition(found->second->node().position());
    added.setActive(true);
  }
  co_await engine::seconds(0.4);
  if (!self) co_return;
  SetMatchedNum(secondSym, count);
  co_await engine::seconds(1);
  if (!self) co_return;
  added.setActive(false);
  matchOne.setActive(false);
  matchTwo.setActive(false);
  // Only here does the matched mark appear on the faces, as the earlier calls passed false.
  if (one) one->InitFaceUped(firstPos, secondSym, order, true);
  if (two) two->InitFaceUped(secondPos, secondSym, order, true);
  CheckAutoClaim();
  CheckTurnZeroHint();
}

std::vector<engine::Vec3> CardFlipGameMainPane::MatchTrailWayPoint(engine::Vec3 startPos, engine::Vec3 endPos) {
  // The bends lie at one and two thirds of the height: from y 0 to y 300 they are at 100 and 200,
  // the first near the start's x and the second near the end's.
  const float third = (endPos.y - startPos.y) / 3;
  constexpr float kReach = 40;  // how far aside a bend may lie, in pane units
  using engine::random::between;
  return {startPos,
          {startPos.x + between(-kReach, kReach), startPos.y + third, startPos.z},
          {endPos.x + between(-kReach, kReach), endPos.y - third, endPos.z},
          endPos};
}

engine::Task CardFlipGameMainPane::MatchLightFlyEffect(int firstPos, int secondPos, int symbol) {
  constexpr float kFlight = 0.5f, kLinger = 0.5f;
  const int order = controller->GetSymbolOrder(symbol);
  engine::Color colour = engine::Color::white();
  // Orders count from 1, so order 1 takes entry 0; an order outside the table leaves the lights
  // white.
  if (order >= 1 && order <= int(std::size(Data::MATCH_FLY_COLOR))) {
    const auto& [r, g, b] = Data::MATCH_FLY_COLOR[order - 1];
    colour = {r / 255.f, g / 255.f, b / 255.f, 1};
  }
  const auto found = mSym2MatchCom.find(symbol);
  // Without a counter there is nowhere to fly, and the task ends at once without the flight's
  // wait.
  if (found == mSym2MatchCom.end() || !found->second) co_return;
  const engine::Vec3 target = found->second->node().position();
  for (const auto& [light, pos] : {std::pair{matchFlyParGo1, firstPos}, std::pair{matchFlyParGo2, secondPos}}) {
    ItemFlipCard* card = Card(pos);
    if (!light || !card) continue;
    if (auto* sparks = light->get<engine::PaneWidget>()) sparks->tint = colour;
    CurveMoveAnimation::Play(*light, MatchTrailWayPoint(card->node().position(), target), kFlight, kLinger);
  }
  // Waits for the flight but not the linger, so the counter's effect can start as the lights
  // arrive.
  co_await engine::seconds(kFlight);
}

engine::Task CardFlipGameMainPane::ShowUnflipCard(int pos, int symbol) {
  ItemFlipCard* card = Card(pos);
  if (!card || !card->IsCovered()) co_return;
  card->InitFaceUped(pos, symbol, controller->GetSymbolOrder(symbol), false);
  co_await card->ShowUnflipAni();
}

void CardFlipGameMainPane::ReqClaimSymbols() {
  if (!controller->IsInGame() || IsInputBlocked()) return;
  controller->ReqClaimSymbols();
}

void CardFlipGameMainPane::NotifyClaim(const Data::ClaimSymbolsRet& data) {
  CoHelper::Instance().StartCo(ClaimSymbolAni(data));
}

// The result is taken by value because the task outlives the call to NotifyClaim, whose argument
// is only a reference.
engine::Task CardFlipGameMainPane::ClaimSymbolAni(Data::ClaimSymbolsRet ret) {
  const Ref<CardFlipGameMainPane> self(this);
  BlockInput();
  // The list is flat, a position followed by its symbol: 3, 21, 7, 22 opens card 3 with symbol 21
  // and card 7 with 22. A lone last entry is ignored. Cards already face up are skipped without
  // using up the 0.1 s between reveals.
  for (std::size_t i = 0; i + 1 < ret.unflipCards.size(); i += 2) {
    const int pos = ret.unflipCards[i];
    ItemFlipCard* card = Card(pos);
    if (!card || !card->IsCovered()) continue;
    CoHelper::Instance().StartCo(ShowUnflipCard(pos, ret.unflipCards[i + 1]));
    co_await engine::seconds(0.1);
    if (!self) co_return;
  }
  // Gives the last card, whose reveal takes 0.5 s, time to finish and be seen before the result
  // pane covers the board.
  if (!ret.unflipCards.empty()) co_await engine::seconds(1);
  if (!self) co_return;
  SetInGame(false);
  ReleaseInput();
  Data::PaneInitData init{ret, controller.get()};
  MenuMgr::Instance().PushVistaMenuPane(Pane::SymbolClaimRetPane, Value::box(init));
}

}  // namespace vellgard::Views::CardFlipGame
