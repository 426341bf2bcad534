// Building, upgrading, cancelling and removing, with their times and prices.
#include "alliance/AllianceExtInfo.h"
#include "app/CurrentCity.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "city/Building.h"
#include "city/GDS_Building.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "economy/Research.h"
#include "economy/Resource.h"
#include "economy/SpeedUp.h"
#include "engine/device/Preferences.h"
#include "items/MyItems.h"
#include "knights/General.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "ui/menus/CheckboxDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {
namespace {

using namespace Constant::ResourceType;

// "a3" is the fourth place of a record, Building::Id. The slot is looked up in the current city,
// so the id has to be read when the request is sent and not when its answer arrives.
int idAt(int slot) { return Building::instance().recordAt(slot, currentCity()).child("a3").toInt(); }

/// The building's id goes along once there is a building.
Params withBuildingId(Params params, int level, int slot) {
  // The id goes last in the list, after whatever the request itself put there. At level 0 the slot
  // has no building yet, and the list stays as it was.
  if (level > 0) params.emplace_back(idAt(slot));
  return params;
}

// The price depends on the kind of city too, which is looked up from the given city and not from
// the one on screen.
int costOf(int type, int level, int resource, int cityId) {
  const int order = GameMain::instance().getCityOrderWithCityId(cityId);
  return GDS_Building::instance().getCostResource(type, level, resource, order);
}

/// What a request asked for, kept until its answer; the player may be in another city by then.
struct Order {
  int type, lastLevel, targetLevel, slot;
  // Set when the Order is created, so one has to be made before the request goes out. Made inside
  // the answer's handler, it would name whatever city the player had moved to.
  int cityId = currentCity();

  void enqueue(const Hash& answer, std::int64_t start, std::int64_t duration) const {
    UpdateSeed::noteOwnQueueWrite();
    // The queue reads these values by position. The fifth is the end: a start of 1000 with a
    // duration of 600 ends at 1600. The level before the work goes last.
    BuildingQueueMgr::instance().add(
        cityId, Hash::array({type, targetLevel, answer["buildingId"].toInt(), start, start + duration, duration,
                             duration, answer["help_cur"].toInt(), answer["help_max"].toInt(), slot, lastLevel}));
  }
};

constexpr auto wholeSeconds = BuildingQueueMgr::wholeSeconds;

void applyUpdate(const Hash& answer) { UpdateSeed::instance().update_seed(answer["updateSeed"]); }

}  // namespace

// The politics and research bonuses are added together, and the alliance bonus then divides the
// result separately. 3600 seconds with 0.25, 0.25 and 0.5 become 3600 / 1.5 = 2400, then 2400 /
// 1.5 = 1600.
int Building::shortenedTime(int baseSeconds, float politicsBonus, float researchBonus, float allianceBonus) {
  if (baseSeconds < 1) return 0;
  // The server rounds to seven digits at this point, and the gem price depends on the very second.
  const float seconds = float(baseSeconds) / (1 + politicsBonus + researchBonus);
  return engine::saturate<int>(Global::FLOAT(Value(fmt::format("{:.7g}", seconds))) / (1 + allianceBonus));
}

int Building::getBuildTimeForLevel(int type, int targetLevel) const {
  return shortenedTime(
      GDS_Building::instance().getBuildBaseTimeForLevel(type, targetLevel), General::instance().politicsBonus(),
      Research::instance().bonusForType(Constant::Research::CRANES), AllianceExtInfo::instance().BuffEffect("t3"));
}

GemPrice Building::instantPrice(const BuildingInfo& info) {
  // Goods are priced in only while the requirements are not met; otherwise the price covers the
  // time alone.
  return SpeedUp::priceOf(info.buildtime, info.req_ok ? 0 : Utility::totalResourceNeed(info.requirements),
                          SpeedUp::rateOf(kGemRateKey));
}

int Building::getInstantBuildGem(int type, int targetLevel) const {
  return SpeedUp::getTotalGemCost(getBuildTimeForLevel(type, targetLevel));
}

int Building::getInstantBuildGemDiscount(int type, int targetLevel) const {
  return SpeedUp::atRate(getInstantBuildGem(type, targetLevel), SpeedUp::rateOf(kGemRateKey));
}

void Building::buildAction(int type, int level, int slot) {
  const Order order{type, level, level + 1, slot};
  // Runs when the realm has accepted the build. Everything here works on the order's own city, so
  // that the right one pays and gets the queue entry even after the player has switched cities.
  const auto begun = [this, order](const Hash& answer) {
    SoundMgr::instance().PlayEffect("start_construction");
    pay(order.type, order.targetLevel, order.cityId);
    order.enqueue(answer, wholeSeconds(answer["resmicrotime"]), wholeSeconds(answer["timeNeeded"]));
    // A new building gets a record of level 0 at once: the slot is no longer empty, and a later
    // cancel finds the building's id through idAt. An upgrade leaves the record at its present
    // level.
    if (order.lastLevel == 0) writeRecord(order.cityId, order.slot, order.type, 0, answer["buildingId"].toInt());
    applyUpdate(answer);
    Resource::instance().UpdateRecInfo();
  };
  LoomNet::reqBuild(withBuildingId({order.cityId, slot, order.targetLevel, type}, level, slot), guard(begun));
}

void Building::instantBuild(int type, int level, int slot, int resourceGems, int price, Action close) {
  // The dialog appears only if the seed asks for it and the player's preference is 1, which is
  // also the value when none is stored. In the other cases the purchase goes ahead directly.
  if (seed["popInstantPurchase"].toInt() != 1 || engine::preferences::getInt(CheckboxDialog::kPreference, 1) != 1) {
    purchaseBuild(type, level, slot, resourceGems, price, close);
    return;
  }
  const auto question = makeShared<CheckboxDialogVo>();
  question->type = CheckboxDialogVo::INSTANT_BUILD;
  question->price = price;
  question->buildingTypeId = type;
  question->currentLevel = level;
  question->cityPos = slot;
  question->resourceToGems = resourceGems;
  question->closeFunction = std::move(close);
  question->reprice = [type, slot](CheckboxDialogVo& order) {
    // A level built meanwhile leaves the order what it was, and the realm turns it down.
    const auto now = instance().buildingInfo(slot, type);
    if (now->curLevel == order.currentLevel) order.price = instantPrice(*now).charged;
  };
  // Hands the dialog's values on in the order of purchaseBuild's parameters, so the two lists have
  // to change together.
  question->okFunction = [](auto... values) { instance().purchaseBuild(values...); };
  MenuMgr::Instance().PushMenu("CheckboxDialog", question, "trans_pop");
}

bool Building::purchaseBuild(int type, int level, int slot, int resourceGems, int price, const Action& close) {
  // The calling screen is closed first, even when the gems then turn out not to suffice.
  if (close) close();
  const Order order{type, level, level + 1, slot};
  if (price == 0)
    price = engine::saturate<int>(double(resourceGems) + getInstantBuildGemDiscount(type, order.targetLevel));
  // This only checks the balance. The gems are taken in the answer's handler, so a refused request
  // costs nothing.
  if (!Payment::instance().CheckGems(price)) return false;

  const auto built = [this, order, price](const Hash& answer) {
    // Only the items are taken here, not the resources as in pay: lacking goods are part of the
    // gem price.
    subtractBuildingLevleUpItem(order.type, order.targetLevel);
    applyUpdate(answer);
    Payment::instance().SubtractGems(price, !answer["isWorldGem"].toBool());
    // Start and duration of 0 make an entry that ended long ago, and the queue update on the next
    // line is there to deal with it at once.
    order.enqueue(answer, 0, 0);
    BuildingQueueMgr::instance().update();
    UpdateSeed::instance().update_seed_ajax(true);
  };
  const std::string hourglasses = SpeedUp::getItemListString(getBuildTimeForLevel(type, order.targetLevel));
  LoomNet::reqInstantBuild(
      withBuildingId({order.cityId, price, hourglasses, order.targetLevel, slot, type}, level, slot), guard(built));
  return true;
}

void Building::deleteAction(int type, int level, int slot) {
  // The order aims at level 0, which marks a demolition in the queue; cancelAction tells it from a
  // build by that. The request itself names the level below the present one.
  const Order order{type, level, 0, slot};
  LoomNet::reqDelete(
      withBuildingId({order.cityId, slot, level - 1, type}, level, slot), guard([order](const Hash& answer) {
        // The realm's moment of the answer, as for a build: the game's own clock may lag
        // until the next refresh, and the building would then go before the realm takes it.
        const std::int64_t answered = wholeSeconds(answer["resmicrotime"]);
        // Falls back on the game's clock if the answer carries no moment of its own; a start of 0
        // would put the end far in the past.
        order.enqueue(answer, answered > 0 ? answered : GameMain::unixtime(), wholeSeconds(answer["timeNeeded"]));
        applyUpdate(answer);
      }));
}

void Building::cancelAction(int slot) {
  const int cityId = currentCity();
  // In its last seconds a construction may be finished on the server already, which would refuse to cancel it;
  // the next ticks finish it here.
  const auto running = BuildingQueueMgr::instance().first(cityId);
  if (running && running->slotId == slot && GameMain::mayHavePassed(running->endTime)) return;
  const auto cancelled = [this, cityId, slot](const Hash&) {
    UpdateSeed::noteOwnQueueWrite();
    const auto element = BuildingQueueMgr::instance().cancelSlot(slot, cityId);
    // If no construction was taken from the queue, as when it finished before the answer came,
    // there is nothing to refund.
    if (!element) return;
    // Puts the building's present level into the element and keeps the level that was aimed at.
    // For a cancelled upgrade from 4 to 5, target is 5 and the element's level becomes 4.
    const int target = std::exchange(element->level, levelOf(recordAt(slot, cityId)));
    // Half of the target level's cost comes back for an upgrade. A cancelled demolition has target
    // 0, and a cancelled first level leaves the element at 0; neither returns resources.
    if (target != 0 && element->level > 0) refundHalf(element->itemType, target, cityId);
    refundBuildingLevleUpItem(element->itemType, target);
  };
  LoomNet::reqCancelBuild({"CANCEL_CONSTRUCTION", cityId, slot, idAt(slot)}, guard(cancelled));
}

void Building::destructAction(int slot) {
  const int cityId = currentCity();
  const auto destroyed = [this, cityId, slot](const Hash&) {
    UpdateSeed::noteOwnQueueWrite();
    // Has to be read before BuildDestroyed removes it, because the type and the old level are
    // needed for the notice to the city below.
    const Hash record = recordAt(slot, cityId);
    MyItems::instance().subtractItem(kDemolishItem);
    BuildDestroyed(slot, cityId);
    // The slot may have been emptied while the request was under way, and the player may be
    // looking at another city; in both cases nothing is redrawn.
    if (record && cityId == currentCity())
      GameMain::instance().onBuildingFinish(slot, record[Type].toInt(), 0, levelOf(record));
  };
  LoomNet::reqDestruct({"DESTROY_BUILDING_DRAGON_STOMP_MEDAL", cityId, idAt(slot), slot}, guard(destroyed));
}

void Building::pay(int type, int targetLevel, int cityId) {
  for (const int resource : {GOLD, FOOD, LUMBER, STONE, IRON})
    Resource::instance().addToSeed(resource, -costOf(type, targetLevel, resource, cityId), cityId);
  subtractBuildingLevleUpItem(type, targetLevel);
  Resource::instance().UpdateRecInfo();
}

void Building::refundHalf(int type, int level, int cityId) {
  // Each resource is halved on its own in whole numbers, rounding down: a cost of 75 returns 37.
  for (const int resource : {GOLD, FOOD, LUMBER, STONE, IRON, PEARL, AURALITE})
    Resource::instance().addToSeed(resource, costOf(type, level, resource, cityId) / 2, cityId);
  Resource::instance().UpdateRecInfo();
}

void Building::subtractBuildingLevleUpItem(int type, int targetLevel) {
  // Entries with a count of 0 are passed over. refundBuildingLevleUpItem walks the same table, so
  // a cancelled build gets its items back in full.
  for (const auto [itemId, num] : GDS_Building::instance().getBuildNeedItems(type, targetLevel))
    if (num > 0) MyItems::instance().subtractItem(itemId, num);
}

void Building::refundBuildingLevleUpItem(int type, int targetLevel) {
  for (const auto [itemId, num] : GDS_Building::instance().getBuildNeedItems(type, targetLevel))
    if (num > 0) MyItems::instance().AddItem(itemId, num);
}

std::int64_t Building::getCurAltarCapacityForType(int type, int slot) const {
  const Hash record = recordAt(slot, currentCity());
  // An empty slot or a building of another type has no beds, so callers may subtract the result
  // without checking the slot first.
  if (!record || record[Type].toInt() != type) return 0;
  const auto skinBonus = [this](std::string_view table) {
    // The seed holds percentages: 25 becomes 0.25, on the same scale as the research bonus.
    return seed.at(fmt::format("{}.{}.totalSkinBuffPercent", table, currentCity())).toFloat() / 100;
  };
  const float beds = GDS_Building::instance().getBuildingEffect(
      type, record[Level].toInt(), Constant::BuildingEffectType::EFFECT_TYPE_CAPACITY_ALTAR);
  // The bonuses are added up before they are applied. 1000 beds with a research bonus of 0.25 and
  // skins of 25 and 50 percent give a factor of 2, so 2000 beds.
  const float factor = 1 + Research::instance().bonusForType(Constant::Research::ALTARCAPACITY) +
                       skinBonus("citySkinHospitalCapacityBuff") + skinBonus("marchSkinHospitalCapacityBuff");
  return engine::saturate<std::int64_t>(beds * factor);
}

std::int64_t Building::getAllAltarCapacityForType(int type) const {
  std::int64_t beds = 0;
  // Hospitals still on their first level are left out by getAllOfType and add no beds.
  for (const Hash& record : getAllOfType(type, currentCity()))
    beds += getCurAltarCapacityForType(type, record[Slot].toInt());
  return beds;
}

bool Building::checkAltarCapacity(int type, int slot) const {
  // Compares the beds left without this slot to those in use. With hospitals of 500 and 300 beds,
  // giving up the second leaves 500: 600 wounded make this true, while exactly 500 still fit.
  return getAllAltarCapacityForType(type) - getCurAltarCapacityForType(type, slot) <
         seed.at("treat_status_hospital.usedCapacity").toLong();
}

}  // namespace vellgard
