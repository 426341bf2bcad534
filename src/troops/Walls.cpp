/*
 * Keeps the wall's defences: how many each city has, how many more can be ordered, and the orders
 * that build them. The counts live in the seed, and the records in troopList mirror those of the
 * current city. An order's limit comes from wall space, stock and the defences it consumes. Orders
 * and cancellations are booked here only when the server has accepted them, and the seed changes
 * that the answer carries are applied after the costs or refunds.
 */
#include "troops/Walls.h"

#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "city/Building.h"
#include "city/GDS_Building.h"
#include "economy/Research.h"
#include "engine/Geometry.h"
#include "net/http/LoomNet.h"
#include "troops/Barracks.h"
#include "troops/GDS_Troop.h"
#include "troops/TroopRules.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {
namespace {

// Finds the place in kPools for a tier: tier 1 gives 0. Tier 0 and any tier from the number of
// pools upwards share the last pool.
std::size_t poolOf(int fortId) {
  const int tier = GDS_Troop::instance().GetAttributeFromAttrType("f", fortId, Constant::TroopAttrType::TIER);
  return tier >= 1 && tier < std::ssize(Walls::kPools) ? std::size_t(tier - 1) : Walls::kPools.size() - 1;
}

}  // namespace

void Walls::QueueClass::describe(SlotItem& item, const Hash&) const {
  item.itemName = troops::nameOf("f", item.itemType);
  item.owned = instance().getUnitCountByTypeAndCity(item.itemType, item.cityId);
}

void Walls::init(const Hash& playerSeed) {
  seed = playerSeed;
  InitAfterChangeCity();
}

void Walls::InitAfterChangeCity() {
  InitTroopList();
  Queue.SynDataWithSeed();
}

void Walls::InitTroopList() {
  troopList = GDS_Troop::instance().GetFortList();
  std::ranges::stable_sort(troopList, TroopInfo::CompareByLevelAndType);
  // Copies pointers only, so both lists share their records and a count changed through troopList
  // shows in both.
  troopListInCurCity = troopList;
  std::erase_if(troopListInCurCity, [](const auto& fort) {
    return !Barracks::CanTrainInThisCity(fort->availableCities, GameMain::instance().getCurCityOrder());
  });
}

Shared<FortInfo> Walls::GetTroopInfo(int typeId) const { return GDS_Troop::instance().describeFort(typeId); }

void Walls::UpadateTroopList(int troopId) {
  for (const auto& fort : troopList)
    if (fort->typeId == troopId) fort->owned = getUnitCountForType(troopId);
}

bool Walls::isIncludedUnit(int id) const { return GDS_Troop::instance().IsTroop("f", id); }

std::int64_t Walls::getUnitCountForType(int unitId) const { return getUnitCountByTypeAndCity(unitId, currentCity()); }

std::int64_t Walls::getUnitCountByTypeAndCity(int unitId, int cityId) const {
  return seed.at(fmt::format("fortifications.city{}.fort{}", cityId, unitId)).toInt();
}

// Replaces the counts of all cities at once, so the records are filled again before the screens
// are told.
void Walls::takeCounts(const Hash& fortifications) {
  if (!UpdateSeed::instance().noteChangedHere("fortifications")) return;
  seed.set("fortifications", fortifications);
  UpdateSeed::instance().tookFresh("fortifications");
  for (const int typeId : Constant::FortificationTypesIDS) UpadateTroopList(typeId);
  MenuMgr::Instance().sendNotification("WallUnitsCntUp", {});
}

void Walls::addUnitsToSeed(int unitId, std::int64_t amount) { addUnitsToSeed(unitId, amount, currentCity()); }

void Walls::addUnitsToSeed(int unitId, std::int64_t amount, int cityId) {
  // A refresh asked for before would give back what an order took here; one that came before this older answer has.
  if (!UpdateSeed::instance().noteChangedHere("fortifications")) return;
  // A count stops at 0: 3 held and 5 taken leaves 0, not -2.
  const auto count = std::max<std::int64_t>(0, getUnitCountByTypeAndCity(unitId, cityId) + amount);
  seed.ensure("fortifications").ensure(keyOfCity(cityId)).setLeaf(fmt::format("fort{}", unitId), count);
  UpadateTroopList(unitId);
}

// Ignores zero and negative numbers, as a negative one would add defences.
void Walls::subtractFortsToSeed(int troopId, std::int64_t troopCount) {
  if (troopCount >= 1) addUnitsToSeed(troopId, -troopCount);
}

// What a defence is built from is itself counted among the fortifications, so it comes out of the
// same counts: 10 ordered at 2 each take 20.
void Walls::subtractTroopsForTrain(int troopId, std::int64_t trainNum, int cityId) {
  for (const auto& need : GDS_Troop::instance().GetTrainNeedTroops("f", troopId))
    if (need.num > 0) addUnitsToSeed(need.troopId, -trainNum * need.num, cityId);
}

// Starts from what the order consumed: 10 at 2 each are 20, and a rate of 1/3 gives back 6, as the
// division drops the remainder.
void Walls::refundTroopsFromCancelTrain(int troopId, std::int64_t trainNum, int cityId) {
  for (const auto& need : GDS_Troop::instance().GetTrainNeedTroops("f", troopId))
    if (const auto back = troops::refundedTroops(trainNum * need.num); back > 0)
      addUnitsToSeed(need.troopId, back, cityId);
}

int Walls::getWallSpace(int cityId, std::string_view spaceType) const {
  const int level = Building::instance().getMaxLevelForType(Constant::Building::WALL, cityId);
  const float space = GDS_Building::instance().getBuildingEffect(Constant::Building::WALL, level, spaceType);
  return std::max(0, engine::saturate<int>(space));
}

int Walls::spaceUsedForType(int unitId) const {
  return GDS_Troop::instance().GetAttributeFromAttrType("f", unitId, Constant::TroopAttrType::SPACE);
}

Walls::Space Walls::spaceCalc(Counting type) const {
  Space used{};
  const auto occupy = [&](int id, const Hash& count) {
    // Multiplied as double, so that a huge count ends at the int limit instead of overflowing.
    used[poolOf(id)] += engine::saturate<int>(double(spaceUsedForType(id)) * count.toInt());
  };
  for (const auto& [key, count] : seed.at(fmt::format("fortifications.city{}", currentCity())))
    occupy(troops::numberAfter("fort", key), count);
  if (type != BuiltAndQueued) return used;
  // A slot whose end has passed counts as empty and takes no room.
  for (const Hash& slot : Queue.slots(currentCity()))
    if (slot["eta"].toLong() > GameMain::unixtime()) occupy(slot["type"].toInt(), slot["quant"]);
  return used;
}

// The smallest of several limits. With 200 affordable, 60 of room and a size of 4, 15 fit; if each
// also consumes 2 of another defence and 9 of those are there, 4 remain. A pool filled beyond its
// space gives 0, as limitedBy treats negative room as none.
int Walls::trainMax(int unitId) const {
  const std::size_t pool = poolOf(unitId);
  const auto room = getWallSpace(currentCity(), kPools[pool]) - spaceCalc(BuiltAndQueued)[pool];
  const int each = spaceUsedForType(unitId);
  // Only in the first tier can a defence do without a size; it then counts as one.
  if (each < 1 && pool != 0) return 0;
  auto most = troops::limitedBy(troops::affordable("f", unitId), std::max(each, 1), room);
  // As in the barracks: what an order is built out of bounds it too, or the realm would refuse it.
  for (const auto& need : GDS_Troop::instance().GetTrainNeedTroops("f", unitId))
    most = troops::limitedBy(most, need.num, getUnitCountForType(need.troopId));
  // Fits an int, as affordable starts from kLargestOrder and the later steps can only lower it.
  return static_cast<int>(most);
}

float Walls::politicsBonus() const {
  constexpr float kPerLevel = 0.005f;
  const int knight = seed.at(fmt::format("leaders.city{}.politicsKnightId", currentCity())).toInt();
  const int level = seed.at(fmt::format("knights.city{}.knt{}.knightLevel", currentCity(), knight)).toInt();
  return static_cast<float>(level) * kPerLevel;
}

// The bonuses are added up, not multiplied. With CRANES at level 5 and no other bonus the speed is
// 1.5, so 10 pieces of 100 seconds take 1000 / 1.5, rounded up to 667 seconds.
std::int64_t Walls::trainTime(int unitId, std::int64_t quant) const {
  const float cranes = static_cast<float>(Research::instance().getMaxLevelForType(Constant::Research::CRANES)) * 0.1f;
  const float speed = troops::guardianBonus() + (cranes + 1 + politicsBonus());
  return troops::duration(quant * GDS_Troop::instance().GetTrainBaseTime("f", unitId), speed);
}

void Walls::trainDefense(int unitTypeId, int num, int itemId, Action okCallback) {
  const Hash empty = Queue.nextEmpty();
  if (!empty) return ErrorMgr::instance().PushError("", Datas::getArString("Wall.NoEnoughSlotError"));
  // Fixed now for the callback, as the player may have moved to another city when the answer
  // comes.
  const int city = currentCity();
  const auto accepted = [=, this](const Hash& answer) {
    troops::payForOrder("f", unitTypeId, num, city);
    subtractTroopsForTrain(unitTypeId, num, city);
    const Hash slot = troops::slotOfAnswer(answer);
    // Overwrites the timeNeeded that slotOfAnswer put here, while eta stays worked out from
    // timeNeeded.
    slot.set("needed", answer["ticksNeeded"]);
    slot.set("quant", num);
    slot.set("type", unitTypeId);
    Queue.updateSlotWithCityID(answer["fortifyId"].toInt(), slot, city);
    UpdateSeed::instance().update_seed(answer["updateSeed"]);
    Queue.SynDataWithSeed();
    SoundMgr::instance().PlayEffect("start_train");
    if (okCallback) okCallback();
  };
  LoomNet::reqTrainDefense({city, unitTypeId, num, itemId, empty["id"].toInt()}, guard(accepted),
                           troops::offeredAgainAfterShortage());
}

void Walls::removeFortifications(const TrainInfo& order, Action okCallBack) {
  // Captures the order by copy, since the caller's reference may not last until the answer comes.
  // The order's own city is used throughout, not the current one.
  const auto cancelled = [=, this](const Hash& answer) {
    Queue.stopSlotId(order.id, order.cityId);
    troops::refundOrder("f", order.itemType, order.quant, order.cityId);
    refundTroopsFromCancelTrain(order.itemType, order.quant, order.cityId);
    UpdateSeed::instance().update_seed(answer["updateSeed"]);
    if (okCallBack) okCallBack();
  };
  LoomNet::reqRemoveFortifications({"CANCEL_FORTIFICATIONS", order.cityId, order.itemType, order.quant, order.endTime,
                                    order.startTime, order.needed, order.id},
                                   guard(cancelled));
}

}  // namespace vellgard
