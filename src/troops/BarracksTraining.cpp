/*
 * Trains units, cancels their orders and dismisses trained troops, and computes training time and
 * the largest possible order. Requests go to the server first; the callbacks then book resources,
 * troops, queue slots and might locally. An order's price includes lower troops as well as
 * resources, so subtractTroopsForTrain and refundTroopsFromCancelTrain stand beside the resource
 * bookings. Slots are written to the seed before the queue is synchronised with it.
 */
#include "alliance/AllianceExtInfo.h"
#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/UpdateSeed.h"
#include "city/Building.h"
#include "economy/Research.h"
#include "items/MyItems.h"
#include "knights/General.h"
#include "net/http/LoomNet.h"
#include "troops/Barracks.h"
#include "troops/GDS_Troop.h"
#include "troops/TroopRules.h"
#include "tutorial/first_time/FTEConstant.h"
#include "tutorial/first_time/FTEMgr.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {
namespace {

/// The one item that an order can use up.
constexpr int kTrainingItem = 36;

/// The level of the building that speeds a unit's training.
int craftLevel(int unitId) {
  constexpr int kFirstUnaided = 100;
  constexpr std::array kEngines{9, 10, 11, 12, 15};
  constexpr std::array kRiders{7, 8, 16};
  // Ids from 100 up get no help from a building. Any lower id in neither list falls to the
  // blacksmith.
  if (unitId >= kFirstUnaided) return 0;
  const int building = std::ranges::count(kEngines, unitId)  ? Constant::Building::WORKSHOP
                       : std::ranges::count(kRiders, unitId) ? Constant::Building::STABLE
                                                             : Constant::Building::BLACKSMITH;
  return Building::instance().getMaxLevelForType(building, currentCity());
}

/// A barracks of level 1 works at speed 1, and each further level adds a tenth.
float barracksSpeed() {
  // Barracks of levels 1 and 4 give (5 + 18) / 10 = 2.3, the sum of 1.0 and 1.3.
  const auto& buildings = Building::instance();
  const int levels = buildings.getLevelsSumForType(Constant::Building::BARRACKS, currentCity());
  const int count = buildings.getCountForType(Constant::Building::BARRACKS, currentCity());
  return static_cast<float>(levels + 9 * count) / 10;
}

}  // namespace

Barracks::QueueClass::QueueClass()
    : SlotQueue({"training_queue", 't', TrainningQueue, Constant::Building::BARRACKS, true}) {}

// ParseQueue calls this last, when the item's type and city are already filled in.
void Barracks::QueueClass::describe(SlotItem& item, const Hash&) const {
  item.itemName = troops::nameOf("u", item.itemType);
  item.description = Datas::getArString(fmt::format("unitDesc.u{}", item.itemType));
  item.owned = instance().getUnitCountForType(item.itemType, item.cityId);
}

// UpdateData calls this while the finished record is still in the list. A cancelled order does not
// come here, since stopSlotId takes its record out.
void Barracks::QueueClass::onFinished(const SlotItem& item) const {
  instance().UpadateTroopList(item.itemType, item.cityId);
  // The lesson's recruits are drilling for as long as their order runs: its end ends the lesson's wait, which would
  // otherwise stand over a queue that is empty by then.
  if (FTEMgr* tutorial = FTEMgr::GetInstance()) tutorial->waitOver(FTEConstant::Step::TRAIN_WAIT);
}

std::int64_t Barracks::trainTime(int unitId, std::int64_t quant) const {
  if (quant == 0) return 0;
  // Single precision, in the server's order: a different rounding would be off by a second.
  float bonus = troops::guardianBonus() + 1;
  bonus += General::instance().combatBonus();
  bonus += Research::instance().bonusForType(Constant::Research::TACTICS);
  const float craft = static_cast<float>(craftLevel(unitId)) * 0.1f;
  bonus = troops::skinBonus("Training") + (craft + bonus);
  // The alliance effect multiplies the result, while the other bonuses are added to each other
  // first. If those bring the sum to 2.0, with a craft level of 6 supplying 0.6 of it, then
  // barracks at 2.3 and an alliance effect of 0.5 give 1.5 * 2.3 * 2.0 = 6.9.
  const float speed = (AllianceExtInfo::instance().BuffEffect("t1") + 1) * (barracksSpeed() * bonus);
  const auto work = quant * GDS_Troop::instance().GetTrainBaseTime("u", unitId);
  return std::max<std::int64_t>(1, troops::duration(work, speed));
}

// Starts from what can be afforded and lowers it for each troop type that is used up: 200 held at
// 3 apiece allow 66.
int Barracks::trainMax(int unitId) const {
  auto most = troops::affordable("u", unitId);
  for (const auto& need : GDS_Troop::instance().GetTrainNeedTroops("u", unitId))
    most = troops::limitedBy(most, need.num, getUnitCountForType(need.troopId, currentCity()));
  return static_cast<int>(most);
}

void Barracks::trainUnit(int unitTypeId, int num, int itemId, Action okCallback) {
  if (!Queue.available()) return ErrorMgr::instance().PushError("", Datas::getArString("Error.NoTrainSlot"));
  const int city = currentCity();
  const auto accepted = [=, this](const Hash& answer) {
    // Payment is booked against the city the order was sent from, which need not be the current
    // one any more.
    troops::payForOrder("u", unitTypeId, num, city);
    subtractTroopsForTrain(unitTypeId, num, city);
    const Hash slot = troops::slotOfAnswer(answer);
    // Quantity and type are set from the request, because ParseQueue reads both from the slot.
    slot.set("quant", num);
    slot.set("type", unitTypeId);
    Queue.updateSlotWithCityID(answer["trainingId"].toInt(), slot, city);
    if (itemId == kTrainingItem) MyItems::instance().subtractItem(itemId);
    UpdateSeed::instance().update_seed(answer["updateSeed"]);
    Queue.SynDataWithSeed();
    troops::setMight(answer["might"].toLong());
    if (okCallback) okCallback();
    SoundMgr::instance().PlayEffect("start_train");
  };
  LoomNet::reqTrainUnit({city, unitTypeId, num, itemId, Queue.nextEmpty()["id"].toInt()}, guard(accepted),
                        troops::offeredAgainAfterShortage());
}

void Barracks::removeTraining(const TrainInfo& order, Action okCallBack) {
  const auto cancelled = [=, this](const Hash& answer) {
    // Refunds go to the order's own city. The order is captured by value, so its fields outlive
    // the queue's record.
    troops::refundOrder("u", order.itemType, order.quant, order.cityId);
    refundTroopsFromCancelTrain(order.itemType, order.quant, order.cityId);
    UpdateSeed::instance().update_seed(answer["updateSeed"]);
    Queue.stopSlotId(order.id, order.cityId);
    troops::setMight(answer["might"].toLong());
    if (okCallBack) okCallBack();
  };
  LoomNet::reqRemoveTraining({"CANCEL_TRAINING", order.cityId, order.itemType, order.quant, order.endTime,
                              order.startTime, order.needed, order.id},
                             guard(cancelled));
}

void Barracks::dismissDo(int unitId, std::int64_t count) {
  const int city = currentCity();
  const auto dismissed = [=, this](const Hash&) {
    addUnitsToSeed(unitId, -count, city);
    const int each = GDS_Troop::instance().GetAttributeFromAttrType("u", unitId, Constant::TroopAttrType::MIGHT);
    // The answer is not read here, so the new might is worked out locally and held at zero or
    // above: 50 troops of might 4 take off 200.
    troops::setMight(std::max<std::int64_t>(0, seed.at("player.might").toLong() - each * count));
    MenuMgr::Instance().OnDismiss();
  };
  LoomNet::reqDismissUnits({city, unitId, count}, guard(dismissed));
}

// Takes the troops that the order uses up: 20 trained at 3 each remove 60.
void Barracks::subtractTroopsForTrain(int troopId, std::int64_t trainNum, int cityId) {
  for (const auto& need : GDS_Troop::instance().GetTrainNeedTroops("u", troopId))
    if (need.num > 0) addUnitsToSeed(need.troopId, -trainNum * need.num, cityId);
}

void Barracks::refundTroopsFromCancelTrain(int troopId, std::int64_t trainNum, int cityId) {
  for (const auto& need : GDS_Troop::instance().GetTrainNeedTroops("u", troopId))
    if (const auto back = troops::refundedTroops(trainNum * need.num); back > 0)
      addUnitsToSeed(need.troopId, back, cityId);
}

}  // namespace vellgard
