/*
 * Heals or dismisses wounded troops, and works out what healing costs and how long it takes. The
 * player's choice is kept in each troop's woundedSelectNum. GetAllTreatReq stores the totals for
 * an order and TreatUnit sends them with the choice, so GetAllTreatReq has to run first. The seed
 * and TreatQueue are changed in the request callbacks, after the server has answered, and the
 * choice is then cleared.
 */
#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/UpdateSeed.h"
#include "city/Building.h"
#include "core/Global.h"
#include "economy/Research.h"
#include "economy/Resource.h"
#include "knights/General.h"
#include "net/http/LoomNet.h"
#include "troops/Barracks.h"
#include "troops/GDS_Troop.h"
#include "troops/TroopRules.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {
namespace {

using namespace Constant::ResourceType;
using Constant::Building::HOLLOWPEAKS_HOSPITAL;

FieldTable selectionOf(const Troops& roster) {
  FieldTable fields;
  for (const auto& troop : roster)
    if (troop->woundedSelectNum > 0) fields[fmt::format("u{}", troop->typeId)] = troop->woundedSelectNum;
  return fields;
}

/// Each hospital works at speed 1, and a tenth more per level.
float hospitalSpeed() {
  // Hospitals of levels 3 and 5 give (8 + 20) / 10 = 2.8, which is 1.3 and 1.5 added together.
  const auto& buildings = Building::instance();
  const int levels = buildings.getLevelsSumForType(HOLLOWPEAKS_HOSPITAL, currentCity());
  return static_cast<float>(levels + 10 * buildings.getCountForType(HOLLOWPEAKS_HOSPITAL, currentCity())) / 10;
}

std::int64_t costIn(int resource, int unitId, std::int64_t quant) {
  // The search result is dereferenced at once, so the resource must be listed in kTreatResources.
  return Barracks::TreatCostReq(*std::ranges::find(kTreatResources, resource, &TreatResource::id), unitId, quant);
}

}  // namespace

Barracks::TreatQueueClass::TreatQueueClass()
    : SlotQueue({"treating_queue", 't', TreatingQueue, HOLLOWPEAKS_HOSPITAL, true}) {}

// The bonuses are fractions that add up on a base of 1 before they multiply the hospital speed:
// 0.1, 0.2 and 0.2 give 1.5, and at speed 2.8 the work is done at 4.2. An empty order takes no
// time, and any other at least 1.
std::int64_t Barracks::TreatTime(int unitId, std::int64_t quant) const {
  if (quant == 0) return 0;
  float bonus = General::instance().healthBonus() + 1;
  bonus += Research::instance().bonusForType(Constant::Research::TREATSPEED);
  bonus = troops::skinBonus("Treating") + bonus;
  const auto work = quant * GDS_Troop::instance().GetTreatBaseTime("u", unitId);
  return std::max<std::int64_t>(1, troops::duration(work, hospitalSpeed() * bonus));
}

std::int64_t Barracks::TreatCostReq(const TreatResource& resource, int unitId, std::int64_t quant) {
  return quant == 0 ? 0 : quant * GDS_Troop::instance().GetTreatBaseCost("u", unitId, resource);
}

std::int64_t Barracks::TreatGoldCostReq(int unitId, std::int64_t quant) { return costIn(GOLD, unitId, quant); }
std::int64_t Barracks::TreatFoodCostReq(int unitId, std::int64_t quant) { return costIn(FOOD, unitId, quant); }
std::int64_t Barracks::TreatWoodCostReq(int unitId, std::int64_t quant) { return costIn(LUMBER, unitId, quant); }
std::int64_t Barracks::TreatStoneCostReq(int unitId, std::int64_t quant) { return costIn(STONE, unitId, quant); }
std::int64_t Barracks::TreatIronCostReq(int unitId, std::int64_t quant) { return costIn(IRON, unitId, quant); }
std::int64_t Barracks::TreatJadeCostReq(int unitId, std::int64_t quant) { return costIn(AURALITE, unitId, quant); }

// Keeps the totals for TreatUnit and returns a row for each resource whose total is above zero.
// The row is built from the exact total; just its displayed text is then shortened.
Requirements Barracks::GetAllTreatReq(const Hash& data) {
  allTreatReq = data;
  Requirements rows;
  for (const auto& resource : kTreatResources) {
    const auto total = data.child(resource.totalKey).toLong();
    if (total <= 0) continue;
    const auto held = Resource::instance().getCountForType(resource.id, currentCity());
    rows.emplace_back(Requirement::resource(resource.id, total, held)).required = Global::NumSimlify(total);
  }
  return rows;
}

// The highest number that can be selected for this unit, counting what is already selected. The
// whole selection is first paid for, this unit's share included, so that share is added back at
// the end. With 100 gold held, a cost of 10 each and 3 of this unit selected, 70 gold is left for
// 7 more, and the result is 10.
std::int64_t Barracks::GetCurTroopMaxNum(int unitId) {
  std::int64_t room = troops::kLargestOrder;
  for (const auto& resource : kTreatResources) {
    const auto each = TreatCostReq(resource, unitId, 1);
    if (each == 0) continue;
    auto left = Resource::instance().getCountForType(resource.id, currentCity());
    if (left == 0) return 0;
    for (const auto& troop : TroopList()) left -= TreatCostReq(resource, troop->typeId, troop->woundedSelectNum);
    room = troops::limitedBy(room, each, left);
  }
  const auto troop = GetCurTroopInfo(unitId);
  return room + (troop ? troop->woundedSelectNum : 0);
}

void Barracks::InitTreatSelect() {
  for (const auto& troop : TroopList()) troop->woundedSelectNum = 0;
}

void Barracks::TreatUnit(std::function<void(const Hash&)> okCallback) {
  if (!allTreatReq) return;
  if (!TreatQueue.available()) return ErrorMgr::instance().PushError("", Datas::getArString("Error.NoHealSlot"));
  FieldTable fields = selectionOf(TroopList());
  for (const auto& resource : kTreatResources)
    if (const Hash total = allTreatReq[resource.totalKey]) fields[resource.formField] = total.toLong();

  // Taken now, because the player may have moved to another city by the time the answer comes.
  const int city = currentCity();
  const auto accepted = [=, this](const Hash& answer) {
    InitTreatSelect();
    const int slotId = answer["treatingId"].toInt();
    const Hash patients = answer[fmt::format("t{}", slotId)];
    const Hash slot = troops::slotOfAnswer(answer);
    slot.set("treatTroops", patients["treatTroops"]);
    slot.set("quant", patients["quant"]);
    // The slot must be in the seed before SynDataWithSeed, which builds the queue's records from
    // it.
    TreatQueue.updateSlotWithCityID(slotId, slot, city);
    UpdateSeed::instance().update_seed(answer["updateSeed"]);
    TreatQueue.SynDataWithSeed();
    troops::setMight(answer["might"].toLong());
    if (okCallback) okCallback(answer);
    SoundMgr::instance().PlayEffect("start_train");
  };
  LoomNet::reqTreatUnit(fields, {city, TreatQueue.nextEmpty()["id"].toInt()}, guard(accepted));
}

// The callback holds its own copy of the order, so it stays valid when stopSlotId drops the
// record. Unlike removeTraining, it books no refund itself.
void Barracks::removeTreating(const TreatInfo& order, Action okCallBack) {
  FieldTable fields;
  for (const auto& [typeId, count] : order.treatTroops)
    if (count.toLong() >= 1) fields["u" + typeId] = count.toLong();
  const auto cancelled = [=, this](const Hash& answer) {
    UpdateSeed::instance().update_seed(answer["updateSeed"]);
    TreatQueue.stopSlotId(order.id, order.cityId);
    troops::setMight(answer["might"].toLong());
    if (okCallBack) okCallBack();
  };
  LoomNet::reqRemoveTreating(fields,
                             {"CANCEL_TREATING", order.cityId, order.endTime, order.startTime, order.needed, order.id},
                             guard(cancelled));
}

void Barracks::DismissUnit(Action okCallback) {
  // Counted before the request goes out, because the callback needs the number that was sent even
  // if the selection has changed since.
  std::int64_t total = 0;
  for (const auto& troop : TroopList()) total += troop->woundedSelectNum;
  const auto dismissed = [=, this](const Hash&) {
    if (const Hash used = seed.at("treat_status_hospital.usedCapacity")) used.setValue(used.toLong() - total);
    InitTreatSelect();
    okCallback();
  };
  LoomNet::reqDismiss(selectionOf(TroopList()), {currentCity()}, guard(dismissed));
}

}  // namespace vellgard
