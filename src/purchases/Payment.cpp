/*
 * Answers what gem balance the player has, spends and grants gems, opens the store and counts down
 * the offer on show. No balance is kept here: the getters read the seed's "player" node anew, so a
 * value written there counts at the next call. `IsDisplayRealGems` is the switch between a test
 * world's free gems and the real ones, and display, spending and the way into the store follow it.
 * An offer passes from `reqNotice`, which picks a seed node, through `updateNotice`, which builds
 * the notice, to `updateQueue`, which ends it.
 */
#include "purchases/Payment.h"

#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "app/World.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "economy/Resource.h"
#include "hud/MainChrom.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

Hash playerRecord() { return GameMain::getSeed().child("player"); }

/// Cuts a figure beyond all reason, so that no price or time added or taken can overflow.
std::int64_t bounded(std::int64_t figure) {
  // Far below the 64-bit limit of about 9.2e18, so a bounded figure plus or minus an int stays in
  // range. Debts are negative, hence the lower bound.
  constexpr std::int64_t kLargest = 1'000'000'000'000'000;
  return std::clamp(figure, -kLargest, kLargest);
}

std::int64_t balance(std::string_view key) { return bounded(playerRecord().child(key).toLong()); }

std::int64_t totalGems() { return balance("totalGems"); }

}  // namespace

void Payment::Notice::mergeDataFrom(const Hash& src) {
  BaseVO::mergeDataFrom(src);
  startTime = getLong("startTime");
  endTime = bounded(getLong("endTime"));
  type = getInt("type");
  isRunning = type == BlueLightOffer ? 1 : getInt("isRunning");
}

void Payment::Notice::calcTime() {
  if (type >= FirstTimedOffer && type <= ThirdTimedOffer) timeRemaining = endTime - GameMain::unixtime();
  // A constant 1 never falls below zero, so `updateQueue` never ends a blue-light notice.
  if (type == BlueLightOffer) timeRemaining = 1;
}

void Payment::initPayment(const Hash& config) {
  if (!config) return;
  prefix = config["prefix"].toText();
  Global::Log("prefix of payment:" + prefix);
}

std::int64_t Payment::TestGems() const { return balance("worldGems"); }

std::int64_t Payment::AvailableGems() const { return balance("gems"); }

// The account's debt is looked at first: with "gems" at -30 and "worldGems" at 50 the answer is
// -30, not 20.
std::int64_t Payment::Gems() const {
  if (AvailableGems() < 0) return AvailableGems();
  return TestGems() < 0 ? TestGems() : totalGems();
}

bool Payment::IsDisplayRealGems() const { return !World::instance().IsTestWorld() || TestGems() <= 0; }

std::int64_t Payment::ChromGems() const { return IsDisplayRealGems() ? totalGems() : TestGems(); }

// Unlike `ChromGems`, this gives the debt when there is one, so `CheckGems` refuses a purchase
// then.
std::int64_t Payment::DisplayGems() const { return IsDisplayRealGems() ? Gems() : TestGems(); }

bool Payment::CheckGems(int required) {
  if (DisplayGems() >= required) return true;
  MenuMgr::Instance().PushPaymentMenu();
  return false;
}

void Payment::SubtractGems(int cost) {
  if (IsDisplayRealGems())
    CalGems(cost);
  else
    Resource::instance().updateTestCurrency(TestGems() - cost);
}

void Payment::SubtractGems(int cost, bool isReal) {
  if (isReal) return CalGems(cost);
  SubtractGems(cost);
  const Ref<MainChrom> hud = MenuMgr::Instance().mainChrom;
  if (hud && TestGems() < 1) hud->SetBtnMoneyStyle(true);
}

void Payment::CalGems(int cost) {
  // A balance that the answer to a later post gave has paid for this already.
  if (!Resource::instance().notesGemsChange()) return;
  // Worked out before the write below, because `TestGems` reads the seed again. With 30
  // world-bound gems and a cost of 100, 30 come from the world and 70 from the account.
  const std::int64_t fromWorld = std::min<std::int64_t>(TestGems(), cost);
  playerRecord().setLeaf("worldGems", std::to_string(TestGems() - fromWorld));
  Resource::instance().updateHardCurrency(AvailableGems() - (cost - fromWorld));
}

void Payment::AddGems(int amount) { Resource::instance().updateHardCurrency(AvailableGems() + amount); }

void Payment::PushPaymentMenu(int biType) {
  if (!IsDisplayRealGems()) return explainFreeGems();
  LoomNet::SendPaymentBI(biType);
  GameMain::instance().cancelrecoverBuyObserver();
  // Every gem button of every head comes here, and must answer its tap even when the store cannot be loaded.
  if (!MenuMgr::Instance().PushVistaMenuPane(Views::Common::VistaMenuPaneName::PaymentNewMenuCS, ""))
    MenuMgr::Instance().PushMessage(Datas::getArString("MainChrome.OpenFailed"));
}

void Payment::explainFreeGems() const {
  // The balances in the figures that the gem button shows them in.
  const std::string content =
      fmt::format("{}\n\n{}\n{}\n", Datas::getArString("SpeciallWorld.FreeGem_Desc"),
                  captionedClosely(Datas::getArString("SpeciallWorld.FreeGem_RealGems"), Global::NumFormat(Gems())),
                  captionedClosely(Datas::getArString("SpeciallWorld.FreeGem_FreeGem"), Global::NumFormat(TestGems())));
  MenuMgr& menus = MenuMgr::Instance();
  const Ref<ConfirmDialog> dialog = menus.getConfirmDialog();
  dialog->setLayout(600, 460);
  dialog->setTitleY(40);
  dialog->setContentRect(70, 140, 0, 360);
  dialog->setDefaultButtonText();
  menus.PushConfirmDialog(content, Datas::getArString("SpeciallWorld.FreeGem_Title"), {}, {});
  dialog->SetCancelAble(false);
}

void Payment::reqNotice() {
  const Hash seed = GameMain::getSeed();
  // The third offer, once current, holds its place until the type is changed; otherwise a running
  // "t1" goes before "t2", and the blue light comes last.
  if (currentNoticeType == ThirdTimedOffer) return updateNotice(seed.at("activity.t3"));
  for (const Hash& offer : {seed.at("activity.t1"), seed.at("activity.t2")})
    if (offer.child("isRunning").toInt() == 1) return updateNotice(offer);
  updateNotice(seed.child("blueLight"));
}

void Payment::updateNotice(const Hash& data) {
  if (!data) return;
  notice = makeShared<Notice>();
  notice->mergeDataFrom(data);
  notice->calcTime();
  currentNoticeType = notice->type;
}

void Payment::updateQueue() {
  if (!notice) return;
  notice->calcTime();
  if (notice->timeRemaining >= 0) return;
  // Dropped before the notification, so that a new notice set by a listener is not wiped out.
  notice = nullptr;
  MenuMgr::Instance().sendNotification(Constant::Notice::PAYMENT_NOTICE_END);
}

}  // namespace vellgard
