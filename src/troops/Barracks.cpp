/*
 * Keeps the unit counts of the cities in the seed and mirrors those of the listed city in shared
 * TroopInfo records. Changes are stored in the seed first, and the records are then refreshed from
 * it. The list getters return copies of the list but not of the records, so a selectNum set
 * through one list shows in the others.
 */
#include "troops/Barracks.h"

#include "app/CurrentCity.h"
#include "app/GameMain.h"
#include "troops/GDS_Troop.h"
#include "troops/TroopRules.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

Troops sortedById(Troops list) {
  std::ranges::sort(list, {}, [](const auto& troop) { return troop->typeId; });
  return list;
}

// Expects a load of at least 1. The division rounds up: for a load of 250, carriers of 100 would
// need 249 / 100 + 1 = 3, but if 2 are owned, 50 is left, and carriers of 30 then give 49 / 30 + 1
// = 2. A troop that carries nothing skips the division and counts with all it owns.
void selectCarriers(Troops list, std::int64_t load) {
  std::ranges::stable_sort(list, std::greater(), [](const auto& troop) { return troop->load; });
  for (const auto& troop : list) {
    const std::int64_t enough = troop->load > 0 ? (load - 1) / troop->load + 1 : troop->owned;
    troop->selectNum = static_cast<int>(std::min({enough, troop->owned, troops::kLargestOrder}));
    load -= std::int64_t{troop->selectNum} * troop->load;
    if (load <= 0) return;
  }
}

}  // namespace

void Barracks::init(const Hash& playerSeed) {
  seed = playerSeed;
  InitAfterChangeCity();
}

void Barracks::InitAfterChangeCity() {
  InitTroopList();
  Queue.SynDataWithSeed();
  TreatQueue.SynDataWithSeed();
}

void Barracks::Update() {
  Queue.UpdateData();
  TreatQueue.UpdateData();
}

void Barracks::InitTroopList() {
  const int order = GameMain::exists() ? GameMain::instance().getCurCityOrder() : 0;
  listedCity = currentCity();
  troopList = troopListInCurCity = GDS_Troop::instance().GetUnitsList(listedCity);
  std::erase_if(troopListInCurCity,
                [&](const auto& troop) { return !CanTrainInThisCity(troop->availableCities, order); });
}

bool Barracks::CanTrainInThisCity(const std::vector<int>& availableCities, int cityOrder) {
  return std::ranges::count(availableCities, cityOrder) > 0;
}

Troops Barracks::TroopList() {
  if (troopList.empty()) InitTroopList();
  return troopList;
}

// Sorting by id also settles ties in selectCarriers: its sort is stable, so of two types with
// equal load the lower id is taken first.
Troops Barracks::GetTroopListWithGDS(std::int64_t load) {
  Troops list = TroopList();
  if (load >= 1) return sortedById(std::move(list));
  std::ranges::sort(list, TroopInfo::CompareByLevelAndType);
  return list;
}

Troops Barracks::GetTroopListWithOutZero(std::int64_t load) {
  Troops list = GetTroopListWithGDS(load);
  std::erase_if(list, [](const auto& troop) { return troop->owned <= 0; });
  if (load >= 1) selectCarriers(list, load);
  return list;
}

Troops Barracks::GetTroopList() {
  const Troops list = GetTroopListWithOutZero();
  for (const auto& troop : list) troop->selectNum = 0;
  return list;
}

Shared<TroopInfo> Barracks::GetCurTroopInfo(int typeId) {
  for (const auto& troop : TroopList())
    if (troop->typeId == typeId) return troop;
  return {};
}

Shared<TroopInfo> Barracks::GetTroopInfo(int typeId) const {
  return GDS_Troop::instance().describeUnit(typeId, currentCity());
}

Shared<TroopInfo> Barracks::creatTroopInfo(int typeId, std::int64_t num) const {
  const auto troop = GetTroopInfo(typeId);
  troop->owned = num;
  return troop;
}

std::string Barracks::GetTroopName(int id) {
  const auto troop = GetCurTroopInfo(id);
  return troop ? troop->troopName : "";
}

// An unknown type gives 1 here and in GetTroopLevel, and an empty string in GetTroopName.
int Barracks::GetTroopActType(int id) {
  const auto troop = GetCurTroopInfo(id);
  return troop ? troop->actType : 1;
}

int Barracks::GetTroopLevel(int id) {
  const auto troop = GetCurTroopInfo(id);
  return troop ? troop->level : 1;
}

bool Barracks::isIncludedUnit(int id) const { return GDS_Troop::instance().IsTroop("u", id); }

// The path has to match the keys that storeCount writes; unit 101 in city 2 is read from
// units.city2.unt101.
std::int64_t Barracks::getUnitCountForType(int unitId, int cityId) const {
  constexpr std::int64_t kMost = std::int64_t{1} << 62;  // Leaves room to add any order.
  return std::clamp<std::int64_t>(seed.at(fmt::format("units.city{}.unt{}", cityId, unitId)).toLong(), 0, kMost);
}

void Barracks::storeCount(int unitId, std::int64_t count, int cityId) const {
  seed.ensure("units").ensure(keyOfCity(cityId)).setLeaf(fmt::format("unt{}", unitId), count);
}

// The amount may be negative. Taking 8 from 5 stores 0; without the lower bound, updateUnitsToSeed
// would refuse the -3 and leave 5 standing.
void Barracks::addUnitsToSeed(int unitId, std::int64_t amount, int cityId) {
  updateUnitsToSeed(unitId, std::max<std::int64_t>(0, getUnitCountForType(unitId, cityId) + amount), cityId);
}

void Barracks::addUnitsToSeed(int unitTypeId, std::int64_t troopCount) {
  addUnitsToSeed(unitTypeId, troopCount, currentCity());
}

void Barracks::updateUnitsToSeed(int troopId, std::int64_t troopCount, int cityId) {
  // An answer older than the realm's counts taken last has been counted in them already.
  if (troopCount < 0 || !unitsChanged_.note()) return;
  storeCount(troopId, troopCount, cityId);
  UpadateTroopList(troopId, cityId);
}

// Amounts below 1 are ignored, as a negative one would add troops.
void Barracks::subtractUnitsToSeed(int troopId, std::int64_t troopCount) {
  if (troopCount >= 1) addUnitsToSeed(troopId, -troopCount);
}

// GetCurTroopInfo runs before the city is compared, because it may build the list and so set
// listedCity. For another city the seed alone changes. If the count drops to 4 while 7 are
// selected, the selection becomes 4.
void Barracks::UpadateTroopList(int troopId, int cityId) {
  const auto troop = GetCurTroopInfo(troopId);
  if (!troop || cityId != listedCity) return;
  troop->owned = getUnitCountForType(troopId, cityId);
  if (troop->selectNum > troop->owned) troop->selectNum = static_cast<int>(troop->owned);
}

void Barracks::UpadateAllTroop() {
  for (const auto& troop : TroopList()) troop->owned = getUnitCountForType(troop->typeId, listedCity);
  MenuMgr::Instance().sendNotification("BarrackUnitsCntUp");
}

// An entry "c3" with "u101" at 40 is stored as unt101 of city 3. Only the types in TroopList are
// written, and a city without an entry keeps its counts.
void Barracks::update_cityUnits(const Hash& cityUnits) {
  if (!unitsChanged_.note()) return;
  for (const auto& [cityKey, counts] : cityUnits) {
    const int cityId = troops::numberAfter("c", cityKey);
    for (const auto& troop : TroopList())
      storeCount(troop->typeId, counts.child(fmt::format("u{}", troop->typeId)).toLong(), cityId);
  }
  // The realm's counts hold the changes of every earlier post, whose answers may still come.
  unitsChanged_.taken();
  UpadateAllTroop();
  MenuMgr::Instance().sendNotification("WallUnitsCntUp");
}

}  // namespace vellgard
