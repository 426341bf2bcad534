/*
 * Prices the time left of a treatment in hourglasses and gems, and shortens it through the server.
 * The gem price and the item list both start from the same cover of the time, so they agree when
 * asked for the same time. Both actions change the local queue only once the answer is in, and
 * measure the time left again at that moment.
 */
#include "troops/TreatSpeedUp.h"

#include "app/CurrentCity.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "economy/SpeedUp.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "troops/Barracks.h"
#include "troops/TroopRules.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {
namespace {

constexpr std::int64_t kMinute = 60;
/// From how many remaining minutes on each hourglass is picked.
constexpr TreatSpeedUp::Cover kBands{0, 5, 30, 240, 840, 2880, 7200};

/// Nothing when the treatment is not in the shown city's queue.
std::optional<std::int64_t> timeLeftOf(int treatmentId, int cityId) {
  const auto treatment = Barracks::instance().TreatQueue.find(treatmentId);
  if (!treatment || treatment->cityId != cityId) return std::nullopt;
  // A treatment that has ended but is still on record gives 0, not a negative time.
  return std::max<std::int64_t>(0, treatment->endTime - GameMain::unixtime());
}

}  // namespace

int TreatSpeedUp::GetItemIndex(int itemId) {
  // Relies on the ids being consecutive: 73 gives 73 - 71 = 2, the place of its 60 minutes in
  // hourGlassTimes.
  return itemId >= hourGlassIds.front() && itemId <= hourGlassIds.back() ? itemId - hourGlassIds.front() : -1;
}

TreatSpeedUp::Cover TreatSpeedUp::getTotalItemArray(std::int64_t timeLeft) {
  return SpeedUp::cover(timeLeft, kBands, hourGlassTimes);
}

int TreatSpeedUp::getTotalGemCost(std::int64_t timeLeft) {
  return SpeedUp::priceOfItems(hourGlassIds, getTotalItemArray(timeLeft));
}

int TreatSpeedUp::getTotalGemDiscount(std::int64_t timeLeft) const {
  return SpeedUp::atRate(getTotalGemCost(timeLeft), seed.at("shop_params.buy_speedup_rate_treating").toFloat());
}

std::string TreatSpeedUp::getItemListString(std::int64_t timeLeft) {
  return SpeedUp::listOfItems(hourGlassIds, getTotalItemArray(timeLeft));
}

std::vector<int> TreatSpeedUp::sortSpeedUpItems(std::int64_t timeLeft) {
  return SpeedUp::offerOrder(timeLeft, hourGlassIds, hourGlassTimes);
}

void TreatSpeedUp::apply(int itemId, int targetId) {
  const int city = currentCity();
  // The item must be one of hourGlassIds: the -1 for any other would turn into a huge index, and
  // at() would throw.
  const std::int64_t saved = hourGlassTimes.at(std::size_t(GetItemIndex(itemId))) * kMinute;
  const auto used = [=](const Hash& answer) {
    MyItems::instance().subtractItem(itemId);
    SoundMgr::instance().PlayEffect("use_speedup");
    // The whole queue moves, so it must not move by more than the treatment has left: an hourglass
    // of 3600 seconds used with 600 left moves it by 600. If the treatment is no longer on record,
    // the full 3600 are taken.
    Barracks::instance().TreatQueue.SpeedUp(targetId, std::min(saved, timeLeftOf(targetId, city).value_or(saved)),
                                            city);
    UpdateSeed::instance().update_seed(answer["updateSeed"]);
  };
  LoomNet::reqTreatingApplySpeedUp({city, itemId, targetId}, guard(used));
}

void TreatSpeedUp::useInstantSpeedUp(int gems, const std::string& itemList, int targetId) {
  constexpr int kTreatTab = 1;
  constexpr float kRefreshDelay = 3;
  if (!Payment::instance().CheckGems(gems)) return;
  const int city = currentCity();
  const auto finished = [=](const Hash& answer) {
    // Takes off all that is left by now, or nothing if the treatment has gone from the records.
    Barracks::instance().TreatQueue.SpeedUp(targetId, timeLeftOf(targetId, city).value_or(0), city);
    // The healed troops are home as the answer counts them, not only after the refresh.
    if (const Hash units = answer["updateCityUnits"]) Barracks::instance().update_cityUnits(units);
    Payment::instance().SubtractGems(gems, !answer["isWorldGem"].toBool());
    GameMain::instance().update_queue();
    if (const auto top = MenuMgr::Instance().GetCurMenu(); top && top->GetMenuName() == "AltarMenu")
      top->SendMenuMessage("OpenTreatTroopList", kTreatTab);
    GameMain::instance().seedUpdateAfterQueueInTime(true, kRefreshDelay);
  };
  LoomNet::reqGemsInstantSpeedUp({city, kKind, gems, itemList}, guard(finished));
}

}  // namespace vellgard
