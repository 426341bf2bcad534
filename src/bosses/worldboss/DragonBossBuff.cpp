/*
 * Turns an event tree into a record, shows it as a wheel with a timed buff, and carries spins and
 * purchases to the realm and back. The controller builds the record and shares it with the view,
 * so what it writes there after a spin is what the view's per-frame update reads. A tap goes
 * through the shared wheel operations to the model, which blocks input, sends the request, stores
 * the answer and then fires an event. The handler for that event reads the stored answer back out
 * of the model, so storing has to come before firing. After a spin the buff's words are held back
 * for a delay, and from then on the clock alone decides whether the buff or the empty text is
 * shown.
 */
#include "bosses/worldboss/DragonBossBuff.h"

#include <fmt/format.h>
#include <stdexcept>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/QVRPlayer.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard::DragonBoss {
namespace {

constexpr Color kBrown = Color::rgb(0x271708), kRed = Color::rgb(0xc0301e);
// Seconds between a landed spin's refresh and the moment the buff's words may appear.
constexpr double kWordsDelay = 3.5;

}  // namespace

namespace VO {

std::shared_ptr<DragonBossEventData> DragonBossEventData::ConvertToWorldBossData(const Hash& obj) {
  // The fields that both wheels share are read alike.
  const auto shared = WorldBoss::VO::WorldBossEventData::ConvertToWorldBossData(obj);
  // A tree that the shared reader turns down gives null here too, and callers must check for it.
  if (!shared) return nullptr;
  auto data = std::make_shared<DragonBossEventData>();
  // Only the part common to both wheels is copied, through the base class. The dragon's own fields
  // keep their defaults until they are read below, and aniState stays false, so a freshly opened
  // pane shows a running buff without the delay.
  static_cast<WorldBoss::VO::WheelEventData&>(*data) = *shared;
  const Hash config = obj.child("config");
  data->expirationTime = Global::INT64(config.child("expirationTime"));
  data->buffCount = Global::INT32(config.child("buffCount"));
  data->buffType = Global::INT32(config.child("buffType"));
  return data;
}

}  // namespace VO

VG_DESCRIBE(DragonRouletteSector) {}
VG_DESCRIBE(DragonRoulette) {}
VG_DESCRIBE(DragonBossConfirmPayChance) {}
VG_DESCRIBE(DragonBossConfirmReplaceBuff) {}

void DragonRoulette::CreateSectors() {
  Global::Log("创建大龙转盘-------");
  Super::CreateSectors();
}

VG_DESCRIBE(DragonBossModel) {}

// The event reaches the pane through OnInitWithData, so a call here is a programming error and
// throws instead of sending a request.
void DragonBossModel::RequestInitializedData() {
  throw std::logic_error("the dragon's blessing asks for no data of its own");
}

// Must run before the success event is fired: OnEncourageSuccess and KeepLandedSpin take the
// sector and the buff from these fields at once, and would otherwise see those of the spin before.
void DragonBossModel::KeepSpin(const Hash& answer) {
  destnSectorIndex = Global::INT32(answer.child("slot"));
  expirationTime = Global::INT64(answer.child("expirationTime"));
  buffCount = Global::INT32(answer.child("buffCount"));
  buffType = Global::INT32(answer.child("buffType"));
}

VG_DESCRIBE(DragonBossMenuView) {
  VG_FIELDS(roulette, layerMask, title, btnAttackBoss, btnPayEncourage, btnFreeEncourage, btnBossInfo,
            lbCurrentItemCount, lbRequiredItemCount, lbRequiredItemName, sptRequiredItemIcon, lbEncouragePayPrice);
  VG_FIELDS(lbCurBuffName, lbCurBuffTime, lbCurBuffTitle, textAnimation, lbEmptyBuffName, confirmWindow_payChance,
            confirmWindow_replaceBuff, combatEffect);
}

void DragonBossMenuView::Initialize(const std::shared_ptr<VO::DragonBossEventData>& record) {
  if (!record) return;
  // The record is shared with the controller, not copied, so a later change to its count or expiry
  // shows on the next frame.
  myData = record;
  if (roulette) {
    roulette->rouletteDatas = record->rouletteDatas;
    roulette->CreateSectors();
    // The wheel starts on the last sector only while its buff still runs; once it has expired, the
    // wheel starts with no sector set from the record.
    if (record->lastSectorIndex >= 0 && record->expirationTime > GameMain::unixTimeFromSystem())
      roulette->SetBeginningSector(record->lastSectorIndex);
  }
  RefreshByData(*record);
}

void DragonBossMenuView::showPrice() {
  if (lbEncouragePayPrice && myData)
    lbEncouragePayPrice->text = fmt::format("{}/{}", Global::NumFormat(myData->payEncouragePrice),
                                            Global::NumFormat(QVRPlayer::CurrentPlayer().Gems()));
}

// Redraws everything that depends on the record, and leaves the buff's labels hidden and the empty
// text showing. UpdateTime swaps them once ani is true, so this method need not look at the clock.
void DragonBossMenuView::RefreshByData(const VO::DragonBossEventData& record) {
  WorldBoss::ShowRequiredItem(*this, record);
  if (title) title->text = Datas::getArString("turntable.dragonslayer.title");
  static const char* const kWords[] = {"Attack", "DeAttack", "Life", "DeLife"};
  // Kinds count from 1 and the table from 0, so kind 2 reads kWords[1], "DeAttack". A kind outside
  // 1 to 4 leaves the word from the last refresh in place.
  if (record.buffType >= 1 && record.buffType <= 4) buffTypeStr = Datas::getArString(kWords[record.buffType - 1]);
  if (lbCurBuffName) {
    lbCurBuffName->text = Datas::getArString("turntable.dragonslayer.buffdesc", {buffTypeStr, record.buffCount});
    lbCurBuffName->setTextColor(kBrown);
  }
  showPrice();
  for (const auto& label : {lbCurBuffTitle, lbCurBuffName, lbCurBuffTime})
    if (label) label->node().setActive(false);
  if (textAnimation) textAnimation->setActive(false);
  if (lbEmptyBuffName) {
    lbEmptyBuffName->node().setActive(true);
    lbEmptyBuffName->text = Datas::getArString("turntable.dragonslayer.empty");
  }
  // Holding exactly the price is enough: with 5 held and 5 needed the button is on and the count
  // is brown, with 4 held it is off and the count is red.
  const bool enough = record.currentItemCount >= record.freeEncourage_ItemCount;
  if (btnFreeEncourage) btnFreeEncourage->setIsEnabled(enough);
  if (lbCurrentItemCount) lbCurrentItemCount->setTextColor(enough ? kBrown : kRed);
  if (confirmWindow_payChance) confirmWindow_payChance->InitializeByData(record);
  eventId = record.eventID;
  desc2 = record.eventInfo;
  freeEncourageItemID = record.freeEncourage_ItemID;
  // While this is false UpdateTime leaves the buff's labels alone, which keeps a new result hidden
  // until AniState has waited.
  ani = false;
  if (record.aniState) {
    startTask(AniState());
  } else {
    ani = true;
  }
}

engine::Task DragonBossMenuView::AniState() {
  co_await engine::seconds(kWordsDelay);
  if (textAnimation) textAnimation->setActive(true);
  ani = true;
}

// Runs every frame, so the gem balance, the countdown and the free spin's button follow changes
// without a refresh.
void DragonBossMenuView::UpdateTime() {
  if (!myData) return;
  showPrice();
  if (ani) {
    const std::int64_t now = GameMain::unixTimeFromSystem();
    // The buff still counts as running in its last second: with an expiry of 1000 it shows zero
    // time left at 1000 and is over at 1001. An expiry of 0, the default, is always over.
    const bool over = myData->expirationTime < now;
    for (const auto& label : {lbCurBuffTitle, lbCurBuffName, lbCurBuffTime})
      if (label) label->node().setActive(!over);
    if (lbEmptyBuffName) lbEmptyBuffName->node().setActive(over);
    if (over) {
      // This is reached on every frame after expiry, so the conditions leave alone a wheel that
      // has no sector or is still turning.
      if (roulette && roulette->currentSectorIndex >= 0 && !roulette->IsTurning()) roulette->ResetBeginningSector();
    } else {
      if (lbCurBuffTitle) lbCurBuffTitle->text = Datas::getArString("turntable.dragonslayer.bufftitle");
      if (lbCurBuffTime) lbCurBuffTime->text = Global::timeFormatShortStr(myData->expirationTime - now, false);
      for (const auto& label : {lbCurBuffTitle, lbCurBuffName, lbCurBuffTime})
        if (label) label->setTextColor(kBrown);
    }
  }
  SetEnableForButtons(true);
}

// The free spin's button needs both the flag and enough items; the other two are enabled whatever
// the flag says.
void DragonBossMenuView::SetEnableForButtons(bool on) {
  if (btnAttackBoss) btnAttackBoss->setIsEnabled(true);
  if (btnPayEncourage) btnPayEncourage->setIsEnabled(true);
  if (btnFreeEncourage && myData)
    btnFreeEncourage->setIsEnabled(on && myData->currentItemCount >= myData->freeEncourage_ItemCount);
}

VG_DESCRIBE(DragonBossBuffController) {
  // The handlers listed below that this class does not declare itself come from EncourageWheelOps.
  VG_FIELDS(view, model);
  VG_MESSAGES(OnEncourageButtonClicked, OnFreeEncourageButtonClicked, PlayRouletteByConfirmWindow,
              CloseConfirmReplaceBuffWindow, OpenConfirmBuyChanceWindow, BuyFreeTimes, CloseConfirmBuyChanceWindow,
              OpenAttackDragonBoss, OpenPayment, OpenRules);
}

void DragonBossBuffController::Init() {
  Super::Init();
  if (model) {
    using Model = WorldBoss::WorldBossModel;
    // Both kinds of spin share one success handler, since the model keeps their answers in the
    // same fields. Their failures differ: a refused free spin reads the item count again, a
    // refused paid one leads to the store.
    Model::RegisterAction(model->onEncouragePaySuccess, this, guard([this] { OnEncourageSuccess(); }));
    Model::RegisterAction(model->onEncourageFreeSuccess, this, guard([this] { OnEncourageSuccess(); }));
    Model::RegisterAction(model->onEncourageFreeFailed, this, guard([this] { OnFreeEncourageFailed(); }));
    Model::RegisterAction(model->onEncouragePayFailed, this, guard([this] { OnEncourageFailed(); }));
    Model::RegisterAction(model->onUpdateSeed, this, guard([this] { UpdateStarsilver(); }));
    Model::RegisterAction(model->onPayForChanceSuccess, this, guard([this] { OnBuyChallengeSuccess(); }));
    Model::RegisterAction(model->onPayForChanceFailed, this, guard([this] { OnBuyChallengeFailed(); }));
  }
  if (view && view->roulette) {
    // No sector has been chosen yet; OnEncourageSuccess sets this together with the destination.
    view->roulette->hasDestResult = false;
    // Lifts the mask that OnEncourageSuccess lays over the pane. Without it the pane would stay
    // masked after a spin, and further taps on the spin buttons would be ignored.
    view->roulette->RegisterRouletteFinished(guard([this] { CancelMaskLayer(); }));
    // The two dialogs have different types, so they are cast to their common base to share one
    // loop. Either may be missing.
    for (engine::Component* window : {static_cast<engine::Component*>(view->confirmWindow_payChance.get()),
                                      static_cast<engine::Component*>(view->confirmWindow_replaceBuff.get())})
      if (window) window->node().setActive(false);
  }
}

void DragonBossBuffController::OnInitWithData(const Value& obj) {
  Super::OnInitWithData(obj);
  const Hash event = Hash::fromValue(obj);
  // The record must be complete before the view sees it, because the view decides from the item
  // count whether a free spin is possible.
  InitializeWorldBossData(event);
  if (view) view->Initialize(worldBossData);
  SetHashObjects(event);
  isInitializedData = true;
}

void DragonBossBuffController::InitializeWorldBossData(const Hash& event) {
  worldBossData = VO::DragonBossEventData::ConvertToWorldBossData(event);
  if (!worldBossData || !model) return;
  // The count comes from the player's bag, not from the event tree.
  worldBossData->currentItemCount = model->GetItemNum(worldBossData->freeEncourage_ItemID);
  worldBossData->requiredItemSpriteName = MyItems::GetItemTileName(worldBossData->freeEncourage_ItemID);
}

void DragonBossBuffController::SetHashObjects(const Hash& event) {
  // Thrown before isInitializedData is set, so a pane given no event never counts as initialized.
  if (!event) throw std::invalid_argument("the dragon's blessing needs an event tree");
  myHashObj = event;
  pageHashObj = event.child("ranking");
}

void DragonBossBuffController::OpenAttackDragonBoss() {
  if (model) model->OpenAttackDragonBoss();
}

void DragonBossBuffController::OpenRules() {
  MenuMgr::Instance().PushMenu("DragonBossDescribeMenu", std::string("DragonSlayer.BlessingRules"), "trans_pop");
}

// The shared operations call this after a chance is bought.
void DragonBossBuffController::RefreshWorldBossWindow() {
  if (view && view->roulette) view->roulette->ResetBeginningSector();
}

// Hides the empty version in EncourageWheelOps. OnEncourageSuccess calls it after checking the
// record and the model, hence no null checks here, and before RefreshByData, which needs the new
// buff and aniState to start the delay.
void DragonBossBuffController::KeepLandedSpin() {
  worldBossData->expirationTime = model->GetDragonBuffTime();
  worldBossData->buffCount = model->GetDragonBuffCount();
  worldBossData->buffType = model->GetDragonBuffType();
  worldBossData->aniState = true;
}

VG_DESCRIBE(DragonTurnTable) { VG_FIELDS(title, bg, myController); }

void DragonTurnTable::Init() {
  Super::Init();
  InitMenuHeadInfo("");
  // The controller needs the head to update the balance shown there when the model reports a new
  // seed.
  if (GetMenuHead() && myController) myController->SetMenuHead(GetMenuHead());
}

void DragonTurnTable::OnInitWithData(const Value& param) {
  Global::Log("大龙大龙大龙------DragonTurnTable--------------");
  // The head names the hunt; the wheel's own title is below it.
  InitMenuHeadInfo(Hash::fromValue(param).child("name").toText());
  if (myController) myController->InitWithObject(param);
}

bool DragonTurnTable::OnBackButton() {
  CloseWindow();
  return true;
}

void DragonTurnTable::CloseWindow() { MenuMgr::Instance().PopVistaMenuPane(); }

}  // namespace vellgard::DragonBoss

namespace vellgard {

VG_DESCRIBE(DragonBossModelJ) {}

// As on the world boss's wheel, the block comes off with the realm's answer; the refresh only brings the gems.
void DragonBossModelJ::GetEncourageResultForPay(int eventId) {
  MenuMgr::Instance().SetNetBlock(true);
  LoomNet::RequestDragonBossEncourage_Paid(guard([this](const Hash& answer) {
                                             KeepSpin(answer);
                                             MenuMgr::Instance().SetNetBlock(false);
                                             onEncouragePaySuccess.Invoke();
                                             // The spin was paid in gems, so the seed is fetched
                                             // again; onUpdateSeed then has the controller refresh
                                             // the head.
                                             UpdateSeed::instance().update_seed_ajax(
                                                 true, guard([this] { onUpdateSeed.Invoke(); }));
                                           }),
                                           // A refusal sends the player to the store, a lost answer to a retry.
                                           guard([this](const std::string&, const std::string&) {
                                             // The block has to come off on this path as well, or
                                             // the player could not use the store that the failure
                                             // handler opens.
                                             MenuMgr::Instance().SetNetBlock(false);
                                             onEncouragePayFailed.Invoke();
                                           }),
                                           eventId);
}

// As on the world boss's wheel, the free spin holds the block until the realm has answered.
void DragonBossModelJ::GetEncourageResultForFree(int eventId, int itemId, int itemCount) {
  MenuMgr::Instance().SetNetBlock(true);
  LoomNet::RequestDragonBossEncourage_Free(guard([this, itemId, itemCount](const Hash& answer) {
                                             KeepSpin(answer);
                                             // itemCount is what remains after the spin, worked
                                             // out by PlayRoulette_Free: 7 held at a price of 5
                                             // gives 2. It is stored before the event fires
                                             // because the handler reads the count again through
                                             // GetItemNum.
                                             MyItems::instance().updateMyItemCount(itemId, itemCount);
                                             MenuMgr::Instance().SetNetBlock(false);
                                             onEncourageFreeSuccess.Invoke();
                                           }),
                                           afterRefusalDialog(guard([this](const std::string&, const std::string&) {
                                             MenuMgr::Instance().SetNetBlock(false);
                                             onEncourageFreeFailed.Invoke();
                                           })),
                                           eventId);
}

// Nothing is kept from the answer. Success closes the purchase dialog and lifts the mask that the
// shared BuyFreeTimes put up; failure leaves the dialog open and frees it for touches after a
// short delay.
void DragonBossModelJ::BuyFreeTimes(int eventId) {
  MenuMgr::Instance().SetNetBlock(true);
  LoomNet::RequestWorldBossBuyChance(guard([this](const Hash&) {
                                       MenuMgr::Instance().SetNetBlock(false);
                                       onPayForChanceSuccess.Invoke();
                                       UpdateSeed::instance().update_seed_ajax(
                                           true, guard([this] { onUpdateSeed.Invoke(); }));
                                     }),
                                     guard([this](const std::string&, const std::string&) {
                                       MenuMgr::Instance().SetNetBlock(false);
                                       onPayForChanceFailed.Invoke();
                                     }),
                                     eventId);
}

int DragonBossModelJ::GetItemNum(int itemId) const {
  // Items are keyed by their id behind an "i", so item 1201 is read from "i1201".
  return GameMain::getSeed().at("items").child("i" + std::to_string(itemId)).toInt();
}

void DragonBossModelJ::OpenAttackDragonBoss() {
  // The attack is left to the dragon's info menu, which gets a message; if that menu is not found,
  // nothing happens.
  if (const auto menu = MenuMgr::Instance().getMenu("DragonWorldBossInfoMenu"))
    menu->SendMenuMessage("AttaackDragonBoss");
}

}  // namespace vellgard
