/*
 * Keeps one City per slot, in the fixed order of kOrders, and derives its state from the seed.
 * init builds the slots and SyncWithSeed fills in the founded ones; CheckNewCtiyRequirement then
 * sorts the rest into Unreleased, Released and Foundable and refreshes what they still require.
 * updateQueue rereads the release times and repeats that check when a slot is due. Gate changes go
 * through CityCastle to the server and are written back into the same seed.
 */
#include "city/CityQueue.h"

#include <algorithm>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "city/Building.h"
#include "city/CityCastle.h"
#include "core/Constant.h"
#include "items/MyItems.h"
#include "items/Shop.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard {
namespace {

using Constant::CityType::HOLLOWPEAKS;
using Constant::CityType::REEDMERE;

// The position here is the index in Cities, so the order matters: checkRequirements takes the
// entry before a slot as the city that must be founded first.
constexpr std::array<int, CityQueue::MaxCityCnt> kOrders{1, 2, 3, 4, REEDMERE, HOLLOWPEAKS};

// Only the level title depends on the slot: slot 1 reads NewCityReqTitle2, slot 2 NewCityReqTitle4
// and slot 5 NewCityReqTitle10.
void describeRequirements(City& city, int slot) {
  city.reqItem.title = Datas::getArString("PlayerInfo.NewCityReqTitle1");
  city.reqItem.needItem = true;
  city.reqLevel.title = Datas::getArString(fmt::format("PlayerInfo.NewCityReqTitle{}", 2 * slot));
  city.reqPlain.title = Datas::getArString("PlayerInfo.NewCityReqTitle3");
}

}  // namespace

// A sequence that is not in kOrders finds the end and gives 7, one past the last slot, so check
// the result before using it as an index.
int CityQueue::slotNumber(int citySequence) {
  return int(std::ranges::find(kOrders, citySequence) - kOrders.begin()) + 1;
}

void CityQueue::init(const Hash& newSeed) {
  seed = newSeed;
  Cities.clear();
  for (const int order : kOrders) Cities.emplace_back(makeShared<City>())->citySequence = order;
  SyncWithSeed();
}

void CityQueue::SyncWithSeed() {
  if (Cities.empty()) return;
  std::array<bool, MaxCityCnt> founded{};
  for (const Hash& entry : seed.at("cities").items()) {
    const int slot = slotNumber(entry[6].toInt()) - 1;
    if (slot >= MaxCityCnt) continue;
    founded[slot] = true;
    City& city = *Cities[slot];
    city.state = City::Founded;
    city.cityId = entry[0].toInt();
    city.cityName = entry[1].toText();
    city.x = entry[2].toInt();
    city.y = entry[3].toInt();
    city.provinceId = entry[4].toInt();
    city.isHiding = isGateClosed(city.cityId);
  }
  // Starts at 1 because the first city is not one to be founded later.
  for (int slot = 1; slot < MaxCityCnt; ++slot) {
    if (!founded[slot]) {
      Cities[slot]->state = City::Released;
      describeRequirements(*Cities[slot], slot);
    }
    readReleaseTime(*Cities[slot]);
  }
}

// Without an announced time the slot counts as due since a second ago, but isOpenedByServer is not
// set, and without that flag CheckNewCtiyRequirement keeps the slot Unreleased. A negative time
// becomes 0, which that check takes as not due.
bool CityQueue::readReleaseTime(City& city) const {
  const Hash release = seed.at(fmt::format("cityReleaseTime.city{}", city.citySequence));
  city.UnblockedTime = release ? std::max<std::int64_t>(release.toLong(), 0) : GameMain::unixtime() - 1;
  if (release) city.isOpenedByServer = true;
  return bool(release);
}

bool CityQueue::ownsPlain() const {
  for (const Hash& wilds : seed.at("wilderness").values())
    for (const Hash& wild : wilds.values())
      if (wild.child("tileType").toInt() == CityCastle::kPlainTile) return true;
  return false;
}

// The result is the first released slot in order, even if its requirements are not met yet. It
// shares the City with Cities, so the caller also sees what checkRequirements sets after it was
// picked.
Shared<City> CityQueue::CheckNewCtiyRequirement() {
  const bool hasPlain = ownsPlain();
  Shared<City> waiting;
  for (int slot = 1; slot < std::ssize(Cities); ++slot) {
    City& city = *Cities[slot];
    if (city.state == City::Founded) continue;
    const bool isDue = city.UnblockedTime != 0 && GameMain::unixtime() >= city.UnblockedTime;
    // The state is worked out afresh on each pass: a Foundable slot drops back to Released here
    // and has to earn Foundable again in checkRequirements.
    city.state = isDue && city.isOpenedByServer ? City::Released : City::Unreleased;
    if (city.state == City::Unreleased) continue;
    if (!waiting) waiting = Cities[slot];
    checkRequirements(slot, hasPlain);
  }
  return waiting;
}

void CityQueue::checkRequirements(int slot, bool hasPlain) {
  City& city = *Cities[slot];
  const Hash rules = Datas::Instance().buildCityReqs().child(fmt::format("c{}", city.citySequence));
  // Without rules the slot stays Released and keeps its earlier requirement flags.
  if (!rules) return;

  const int deed = rules.has("needItem") ? rules["needItem"].toInt() : -1;
  city.reqItem.title = Datas::getArString(Shop::instance().IsItemExistInShop(deed) ? "PlayerInfo.NewCityReqTitle1"
                                                                                   : "PlayerInfo.ObtainDeed");
  city.reqItem.need = deed;
  city.reqItem.isMet = MyItems::instance().countForItem(deed) > 0;

  const bool isReedmere = city.citySequence == REEDMERE;
  const int playerLevel = seed.at("player.title").toInt();
  // Reedmere needs neither the unlock level nor the slot before it. The others need both, so slot
  // 2 waits until slot 1 is founded.
  if (isReedmere || (playerLevel >= rules["unLockLevel"].toInt() && Cities[slot - 1]->state == City::Founded))
    city.state = City::Foundable;

  // For Reedmere the level that counts is that of the highest palace in the first city, not the
  // player's.
  const int level =
      isReedmere ? Building::instance().getMaxLevelForType(Constant::Building::PALACE, Cities[0]->cityId) : playerLevel;
  const bool isHighEnough = level >= rules["buildLevel"].toInt();
  // flash changes only when the level test flips. After StopNote clears it, further checks with
  // the same result do not bring the notice back.
  if (std::exchange(city.reqLevel.isMet, isHighEnough) != isHighEnough) city.flash = isHighEnough;
  if (city.flash) ReachNewCityLevel = true;

  city.reqPlain.isMet = hasPlain;
  // Does not look at the state, so it can be true for a slot that is only Released.
  city.bCreat = hasPlain && city.reqItem.isMet && isHighEnough;
}

void CityQueue::updateQueue() {
  if (const auto menu = MenuMgr::Instance().GetCurMenu(); menu && menu->GetMenuName() == "Cities") return;
  bool isAnyDue = false;
  for (int slot = 1; slot < std::ssize(Cities); ++slot) {
    City& city = *Cities[slot];
    if (!readReleaseTime(city) && std::exchange(city.isOpenedByServer, false)) continue;
    isAnyDue |= city.UnblockedTime <= GameMain::unixtime();
  }
  if (isAnyDue) CheckNewCtiyRequirement();
}

Shared<City> CityQueue::GetCity(int cityId) const {
  const auto found = std::ranges::find(Cities, cityId, [](const Shared<City>& city) { return city->cityId; });
  return found == Cities.end() ? Shared<City>() : *found;
}

bool CityQueue::isGateClosed(int cityId) const {
  return seed.at(fmt::format("citystats.city{}.gate", cityId)).toText() == Constant::City::HIDE;
}

// Writes to the seed alone; the isHiding of the City keeps its value until the next SyncWithSeed.
void CityQueue::ChangeGateState(int cityId, const std::string& gate) {
  if (const Hash stats = seed.at(fmt::format("citystats.city{}", cityId))) stats.setLeaf("gate", gate);
}

// An empty answer stores nothing. Otherwise the gate is written first and the server's own seed
// changes are applied after it.
void CityQueue::SanctuaryChange(int cityId, const std::string& gate, const ErrorAction& errorFun) {
  const auto onSwitched = guard([=, this](const Hash& answer) {
    if (!answer) return;
    ChangeGateState(cityId, gate);
    UpdateSeed::instance().update_seed(answer["updateSeed"]);
  });
  CityCastle::instance().sanctuaryChange(cityId, gate, onSwitched, errorFun);
}

void CityQueue::ClearAttackInfo() {
  for (const auto& city : Cities) city->bAttacked = false;
}

// Both flags are cleared before the notification goes out, so whoever reacts to it already finds
// them off.
void CityQueue::StopNote() {
  ReachNewCityLevel = false;
  for (const auto& city : Cities) city->flash = false;
  MenuMgr::Instance().sendNotification(Constant::Notice::NOTE_NEWCITY);
}

}  // namespace vellgard
