/*
 * Runs a card-matching game between a requester, the model and the registered views. Requests
 * leave through NetRequester(); their answers update mModel and then reach the views through
 * notify(), so views read the new state. A turn is one or two flips, held in curTurn1FlipPos and
 * curTurn2FlipPos, and is paid for when the second card is settled. ReqGameInit() loads the rules
 * and the board the other requests rely on, and is sent again when client and server disagree.
 * AwakeInit() joins the game clock and OnDisable() leaves it.
 */
#include "minigames/cardflip/CardFlipGameController.h"

#include <algorithm>

#include "app/GameMain.h"
#include "app/QVRPlayer.h"
#include "engine/device/Preferences.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "gamedata/assets/TextureMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Controllers {

VG_DESCRIBE(Common::DebugAbleController) { VG_FIELDS(mIsDebug); }

namespace CardFlipGame {
namespace {

constexpr char kTutorialPreference[] = "CardFlipGameId";
constexpr int kPaymentSource = 1;
constexpr std::int64_t kDebugPlaySeconds = 100, kDebugEventSeconds = 2000;

bool contains(const std::vector<std::int32_t>& list, int value) { return std::ranges::find(list, value) != list.end(); }

}  // namespace

VG_DESCRIBE(CardFlipGameController) {}

void CardFlipGameController::SetPlayOnDevice(bool onDevice) {
  // Remembered for controllers that awake later; the loop switches those already open.
  sPlayOnDevice = onDevice;
  for (CardFlipGameController* open : engine::scene::findAll<CardFlipGameController>()) open->OnDebugEnable(onDevice);
}

void CardFlipGameController::AwakeInit() {
  GameTimeUpdateController::Instance().RegistUpdate(this);
  if (sPlayOnDevice) mIsDebug = true;
  if (mIsDebug) {
    const std::int64_t now = GameMain::unixTimeFromSystem();
    // In debug mode, play ends 100 seconds after awaking and the exchange 2000 seconds after, with
    // no seed needed.
    mModel.activityEndTime = now + kDebugPlaySeconds;
    mModel.exchangeEndTime = now + kDebugEventSeconds;
  } else if (const Hash seed = GameMain::getSeed()) {
    const Hash game = seed.child("memoryGame");
    const bool present = game && game.size() > 0;
    // A seed without the game gives end times of 0, so the activity counts as ended below.
    mModel.activityEndTime = present ? game.child("endTime").toLong() : 0;
    mModel.exchangeEndTime = present ? game.child("clearTime").toLong() : 0;
  }
  // Settled before the first clock update, so an activity already over at the start does not bring
  // a NotifyActivityEnd.
  mModel.isActivityEnd = GameMain::unixtime() >= mModel.activityEndTime;
  engine::random::seedFromClock();
}

void CardFlipGameController::OnDebugEnable(bool isDebug) {
  DebugAbleController::OnDebugEnable(isDebug);
  // The requester was made for the old mode; dropping it lets NetRequester() make the right one at
  // the next request.
  mNetRequester.reset();
}

void CardFlipGameController::OnDisable() {
  if (GameTimeUpdateController::HaveInstance()) GameTimeUpdateController::Instance().UnRegistUpdate(this);
}

// Creates the requester at first use and keeps it. In debug mode, if the device's requester cannot
// be made, the network one is tried next; with neither, it throws, so callers get a valid
// reference.
ICardFlipGameNetRequest& CardFlipGameController::NetRequester() {
  if (!mNetRequester && mIsDebug) {
    // A tester plays against the card server on the device.
    mNetRequester = ICardFlipGameNetRequest::Create("CardFlipGameFakeNetRequest");
  }
  if (!mNetRequester) mNetRequester = ICardFlipGameNetRequest::Create("CardFlipGameNetReqImpl");
  if (!mNetRequester) throw std::logic_error("the card game has no requester");
  return *mNetRequester;
}

void CardFlipGameController::RegistView(ICardFlipGameView* view) {
  // Null and repeated registrations are ignored. An entry whose view has died does not count as a
  // repeat, since a new view may occupy the same address.
  if (!view || std::ranges::any_of(mViews, [&](const Entry& entry) { return entry.life && entry.view == view; }))
    return;
  mViews.push_back({view, engine::Lifeline(&view->life_)});
}

void CardFlipGameController::UnRegistView(ICardFlipGameView* view) {
  std::erase_if(mViews, [&](const Entry& entry) { return entry.view == view; });
}

// Drops dead views, then calls the rest from the newest to the oldest. It walks a copy, so a view
// may register or unregister others during its call, and checks each life again because an earlier
// call may have destroyed a later view. A view unregistered meanwhile but still alive is called
// once more.
template <class F>
void CardFlipGameController::notify(F each) {
  std::erase_if(mViews, [](const Entry& entry) { return !entry.life; });
  const std::vector<Entry> views(mViews.rbegin(), mViews.rend());
  for (const Entry& entry : views)
    if (entry.life) each(*entry.view);
}

bool CardFlipGameController::CantFlipCard() const {
  // A turn already begun may be finished with no turns left, because it is charged at its second
  // card.
  return !Data::IsPosValid(mModel.curTurn1FlipPos) && mModel.payTurnLeft <= 0 && mModel.freeTurnLeft < 1;
}

bool CardFlipGameController::IsFlipAllCard() const {
  return mModel.isInGame && int(mModel.faceUpPoses.size()) >= Data::BOARD_NUM;
}

bool CardFlipGameController::WillTurnResume() const {
  return mModel.freeTurnLeft < mModel.MAX_FREE_TURN && !mModel.isActivityEnd;
}

bool CardFlipGameController::CanBuyTurn() const {
  // Turns are sold when none are left, the game and activity are running, cards are still face
  // down and the purchase limit is not reached.
  return mModel.boughtTimes < mModel.BUY_TURN_TIME_LIMIT && mModel.isInGame && !mModel.isActivityEnd &&
         TurnLeft() < 1 && int(mModel.faceUpPoses.size()) < Data::BOARD_NUM;
}

void CardFlipGameController::ReqGameInit() {
  NetRequester().ReqGameInit(guard([this](const Data::CardGameInit& init) { ApplyGameInit(init); }));
}

void CardFlipGameController::ApplyGameInit(const Data::CardGameInit& init) {
  Model& m = mModel;
  m.GAME_ID = init.gameId;
  m.SAGE_TOWER_SWITCH = Data::SageTowerSwitch(init.sageTowerSwitch);
  m.MAX_FREE_TURN = init.maxFreeTurn;
  m.TURN_REFILL_INTERVAL = init.turnRefillInterval;
  m.BUY_TURN_TIME_LIMIT = init.buyTurnTimeLimit;
  m.TURN_NUM_BUY_ONCE = init.turnNumBuyOnce;
  m.BUY_TURN_PRICE = init.buyTurnPrice;
  m.HERO_TYPE = init.heroType;
  m.GAME_TITLE_KEY = init.gameTitleKey;
  m.GAME_DESC_KEY = init.gameDescKey;
  m.ALL_SYMBOLS.clear();
  for (std::size_t i = 0; i < init.allSymbols.size(); ++i) {
    // A repeated symbol is skipped but its place still counts: 5, 5, 7 gives 5 the order 1 and 7
    // the order 3.
    if (contains(m.ALL_SYMBOLS, init.allSymbols[i])) continue;
    m.ALL_SYMBOLS.push_back(init.allSymbols[i]);
    m.AddSym2Order(init.allSymbols[i], int(i) + 1);
  }
  // Must come before the board and turn values are filled in below, or it could wipe what was just
  // loaded.
  m.ClearGameData();
  m.freeTurnLeft = init.leftFreeTurn;
  // leftTurnNum covers both kinds of turn: 5 in total with 3 free leaves 2 paid.
  m.payTurnLeft = init.leftTurnNum - m.freeTurnLeft;
  m.turnResumeTime = init.turnResumeTime;
  m.isInGame = init.isInGame;
  m.boughtTimes = init.boughtTurnTime;
  m.lastGameUnMatch = init.lastGameUnMatch;
  // Every second card of a symbol makes a pair.
  std::map<int, bool> half;
  // The list is flat, position then symbol, and a last position without a symbol is ignored.
  for (std::size_t i = 0; i + 1 < init.matchedCards.size(); i += 2) {
    const int pos = init.matchedCards[i], symbol = init.matchedCards[i + 1];
    m.AddBoardCache(pos, symbol);
    m.faceUpPoses.push_back(pos);
    if (!contains(m.ALL_SYMBOLS, symbol)) continue;
    // The flag flips with each card, so four cards of one symbol add a match at the second and the
    // fourth, two in all. A symbol not in ALL_SYMBOLS is still laid face up but not counted.
    if (half[symbol]) m.AddCurGameMatchNum(symbol, 1);
    half[symbol] = !half[symbol];
  }
  if (Data::IsPosValid(init.firstFlipPos)) {
    // A turn left half done is taken up again, so the next flip becomes its second card.
    m.curTurn1FlipPos = init.firstFlipPos;
    m.AddBoardCache(init.firstFlipPos, init.firstFlipSym);
    m.faceUpPoses.push_back(init.firstFlipPos);
  } else {
    m.curTurn1FlipPos = Data::INVALID_POS;
  }
  m.curTurn2FlipPos = Data::INVALID_POS;
  for (std::size_t i = 0; i + 1 < init.totalMatchNum.size(); i += 2)
    m.SetTotalMatchNum(init.totalMatchNum[i], init.totalMatchNum[i + 1]);
  notify([](ICardFlipGameView& view) { view.NotifyGameInit(); });
}

void CardFlipGameController::ReqFlipCard(int flipPos) {
  if (CantFlipCard()) return;
  Model& m = mModel;
  // Two cards already chosen mean that the pair is complete, and this flip starts a new turn.
  if (m.curTurn2FlipPos != Data::INVALID_POS) m.curTurn1FlipPos = m.curTurn2FlipPos = Data::INVALID_POS;
  // Choosing the first card again keeps it as the first, so a card cannot be paired with itself.
  if (m.curTurn1FlipPos == Data::INVALID_POS || m.curTurn1FlipPos == flipPos)
    m.curTurn1FlipPos = flipPos;
  else
    m.curTurn2FlipPos = flipPos;
  NetRequester().ReqFlipCard(m.curTurn1FlipPos, m.curTurn2FlipPos,
                             guard([this](const Data::CardFlipRet& data) { ApplyFlip(data); }));
}

// Free turns go before paid ones. They can then refill with time, while paid ones are kept.
void CardFlipGameController::SpendTurn() {
  if (mModel.freeTurnLeft >= 1)
    --mModel.freeTurnLeft;
  else
    --mModel.payTurnLeft;
}

void CardFlipGameController::ApplyFlip(const Data::CardFlipRet& data) {
  Model& m = mModel;
  if (!data.suc) {
    // INVALID_POS tells the views that no card was turned; the reload after it replaces the local
    // guess with the server's state.
    notify([&](ICardFlipGameView& view) { view.NotifyCardFlip(Data::INVALID_POS, data); });
    ReqGameInit();
    return;
  }
  // The answer decides which card came first. If 4 was flipped as a first card and the answer
  // names 9 as first, 9 becomes first and 4 second.
  if (Data::IsPosValid(data.firstPos)) {
    if (!Data::IsPosValid(m.curTurn2FlipPos)) m.curTurn2FlipPos = m.curTurn1FlipPos;
    m.curTurn1FlipPos = data.firstPos;
    m.AddBoardCache(data.firstPos, data.firstSym);
  } else if (data.firstPos == Data::INVALID_POS && Data::IsPosValid(m.curTurn2FlipPos)) {
    // The reverse case: the answer knows no first card, so with 4 and 7 chosen, 7 becomes the
    // first card of a turn still open.
    m.curTurn1FlipPos = m.curTurn2FlipPos;
    m.curTurn2FlipPos = Data::INVALID_POS;
  }
  // An answer without a refill time leaves the known one in place.
  if (data.turnResumeTime > 0) m.turnResumeTime = data.turnResumeTime;
  int pos = m.curTurn2FlipPos;
  bool turnOver = true;
  if (data.isMatched) {
    m.AddCurGameMatchNum(data.symbol, 1);
    m.faceUpPoses.push_back(m.curTurn2FlipPos);
    m.AddBoardCache(m.curTurn2FlipPos, data.symbol);
    SpendTurn();
  } else if (pos == Data::INVALID_POS) {
    // A first card stays face up and costs nothing yet, so turnOver is false and its position is
    // kept for the next flip.
    pos = m.curTurn1FlipPos;
    m.faceUpPoses.push_back(pos);
    m.AddBoardCache(pos, data.symbol);
    turnOver = false;
  } else {
    m.AddBoardCache(m.curTurn2FlipPos, data.symbol);
    // No match: the first card goes face down again and the second was not added to faceUpPoses.
    // The board cache still gets the second card's symbol.
    std::erase(m.faceUpPoses, m.curTurn1FlipPos);
    SpendTurn();
  }
  notify([&](ICardFlipGameView& view) {
    view.NotifyCardFlip(pos, data);
    if (turnOver) view.NotifyTurnChange(false);
  });
  // Cleared after the views have been told, so they can still read both positions while handling
  // the flip.
  if (turnOver) m.curTurn1FlipPos = m.curTurn2FlipPos = Data::INVALID_POS;
}

void CardFlipGameController::ReqOpenNewGame() {
  NetRequester().ReqOpenNewGame(guard([this](bool) {
    mModel.ClearGameData();
    mModel.isInGame = true;
    notify([](ICardFlipGameView& view) { view.NotifyNewGameStart(); });
  }));
}

void CardFlipGameController::ReqBuyTurns() {
  // Gems are checked before CanBuyTurn(), so a player short of them is sent to the payment menu in
  // either case. Debug play neither needs nor changes gems.
  if (!mIsDebug && QVRPlayer::CurrentPlayer().Gems() < mModel.BUY_TURN_PRICE) {
    MenuMgr::Instance().PushPaymentMenu(kPaymentSource);
    return;
  }
  if (!CanBuyTurn()) return;
  NetRequester().ReqBuyTurns(guard([this](const Data::BuyTurnNumRet& bought) {
    ++mModel.boughtTimes;
    // Both balances are taken from the answer instead of being added up here; the purchase count
    // is the one value counted locally.
    mModel.payTurnLeft = bought.curPayTurn;
    mModel.freeTurnLeft = bought.curFreeTurn;
    if (!mIsDebug) QVRPlayer::CurrentPlayer().SetGems(bought.curStarsilver);
    notify([](ICardFlipGameView& view) { view.NotifyTurnChange(true); });
  }));
}

void CardFlipGameController::ReqClaimSymbols() {
  NetRequester().ReqClaimSymbols(guard([this](const Data::ClaimSymbolsRet& data) {
    // The server's counts are compared before ClearGameData() below, while the local ones are
    // still there. One difference is enough to reload the game, after the views have had their
    // claim.
    bool outOfStep = false;
    for (std::size_t i = 0; i + 1 < data.matchSymbolNums.size() && !outOfStep; i += 2)
      outOfStep = data.matchSymbolNums[i + 1] != mModel.GetCurGameMatchNum(data.matchSymbolNums[i]);
    mModel.ClearGameData();
    mModel.isInGame = false;
    mModel.lastGameUnMatch = data.unflipCards;
    for (std::size_t i = 0; i + 1 < data.totalMatchNums.size(); i += 2)
      mModel.SetTotalMatchNum(data.totalMatchNums[i], data.totalMatchNums[i + 1]);
    notify([&](ICardFlipGameView& view) { view.NotifyClaim(data); });
    if (outOfStep) ReqGameInit();
  }));
}

void CardFlipGameController::OnUpdateGameTime(std::int64_t gameTime) {
  Model& m = mModel;
  // True for a single update, since isActivityEnd is set at once; the views thus hear of the end
  // once.
  const bool ended = !m.isActivityEnd && gameTime >= m.activityEndTime;
  if (ended) m.isActivityEnd = true;
  const bool refilled = CheckTurnResume(gameTime);
  notify([&](ICardFlipGameView& view) {
    if (ended) view.NotifyActivityEnd();
    view.NotifyGameTime(gameTime);
    if (refilled) view.NotifyTurnChange(true);
  });
}

bool CardFlipGameController::CheckTurnResume(std::int64_t gameTime) {
  Model& m = mModel;
  // No refill when the free turns are full, before the refill time, or once the activity has
  // ended.
  if (m.freeTurnLeft >= m.MAX_FREE_TURN || gameTime < m.turnResumeTime || gameTime >= m.activityEndTime) return false;
  m.freeTurnLeft = m.MAX_FREE_TURN;  // all at once; the next answer brings the next refill time
  return true;
}

// The question also records the answer: it is true once for a GAME_ID and false after that. Just
// the latest id is stored, and it comes from ApplyGameInit(), so ask after the game has loaded.
bool CardFlipGameController::IsShowTutorial() {
  if (engine::preferences::getInt(kTutorialPreference, -1) == mModel.GAME_ID) return false;
  engine::preferences::setInt(kTutorialPreference, mModel.GAME_ID);
  return true;
}

// On failure atlas is left untouched, so read it only when the result is true.
bool CardFlipGameController::TryGetIconAtlas(std::string& atlas, int symbol) {
  const std::string name = "i" + std::to_string(symbol);
  const auto sprite = TextureMgr::instance().FetchSpriteByImageName(name);
  if (!sprite || !sprite->IsTileExist(name)) return false;
  atlas = sprite->atlas();
  return true;
}

std::string CardFlipGameController::SymbolIcon(int symbol) {
  std::string atlas;
  // For symbol 12 in an atlas called cards this gives cards/i12.
  return TryGetIconAtlas(atlas, symbol) ? atlas + "/i" + std::to_string(symbol) : kDefaultIcon;
}

}  // namespace CardFlipGame
}  // namespace vellgard::Controllers
