/*
 * Keeps a queue of incoming attacks for each threatened city, filled from the seed's queue_atkinc
 * entries. init stores the seed and loads the queues through UpdateAtkinc; Update then turns them
 * into the flags that CityQueue holds and an AttackInfo message for the menus. The cover from
 * scouts lives in the same seed: useHide writes its expiry once the realm has answered, and
 * remainingAntiScoutingTime reads it back.
 */
#include "march/Watchtower.h"

#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "city/CityQueue.h"
#include "core/Constant.h"
#include "economy/BuffAndAlert.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

void Watchtower::init(const Hash& playerSeed) {
  // Must be set before the next call, which reads the member and not the parameter.
  seed = playerSeed;
  SynDataWithSeed();
}

void Watchtower::Update() {
  // Runs first, so that the warnings are drawn from the queues as this step leaves them.
  updateQueue();
  raiseWarnings();
  BuffAndAlert::instance().updateAlert();
}

void Watchtower::raiseWarnings() {
  constexpr int kCityTile = 51;
  CityQueue& cities = CityQueue::instance();
  cities.ClearAttackInfo();
  // Lowered on each pass and raised again below, so the warning ends by itself once no queued
  // attack is bound for the current city's own tile.
  cities.WarningCity = false;
  std::set<int> underWay;
  for (const auto& queue : getQueues()) {
    for (const auto& attack : attacksOn(queue->id)) {
      underWay.insert(attack->id);
      if (const auto city = cities.GetCity(attack->cityId); city && attack->hasScore) city->bAttacked = true;
      if (attack->toTileType == kCityTile && attack->cityId == GameMain::instance().getCurCityId())
        cities.WarningCity = true;
      // IsNewAttack is the latest start time seen so far. With 500 held, an attack that started at
      // 480 or 500 is passed over, while one from 520 moves the mark to 520 and reopens a warning
      // that was closed. Anything that must run for every attack belongs above this line.
      if (attack->startTime <= cities.IsNewAttack) continue;
      cities.IsNewAttack = attack->startTime;
      cities.CloseWarning = false;
    }
  }
  cities.NotifyAttack = !underWay.empty();
  // Compares the ids with those of the previous pass and stores the new set in the same step.
  // Going from {4, 7} to {7} sends one message; the next pass with {7} sends none.
  if (std::exchange(announced, underWay) != underWay) MenuMgr::Instance().sendNotification("AttackInfo");
}

void Watchtower::SynDataWithSeed() {
  // Emptied first, so that attacks which have left the seed leave the queues too.
  clearAll();
  for (const auto& [key, march] : seed.child("queue_atkinc"))
    if (march && march["marchType"].toInt() == Constant::MarchType::ATTACK) UpdateAtkinc(key, march, seed);
}

void Watchtower::UpdateAtkinc(const std::string& marchKey, const Hash& march, const Hash& /*playerSeed*/) {
  const auto attack = makeShared<IncomingAttack>();
  attack->id = UpdateSeed::idInKey(marchKey);
  attack->classType = MarchQueue;
  attack->cityId = march["toCityId"].toInt();
  attack->startTime = std::max<std::int64_t>(0, march["marchUnixTime"].toLong());
  attack->endTime = march["destinationUnixTime"].toLong();
  attack->toXCoord = march["toXCoord"].toInt();
  attack->toYCoord = march["toYCoord"].toInt();
  attack->toTileType = march["toTileType"].toInt();
  attack->attacker = march["playerName"].toText();
  attack->fromXCoord = march["fromXCoord"].toInt();
  attack->fromYCoord = march["fromYCoord"].toInt();
  attack->troopCount = march["score"].toLong();
  attack->hasScore = march.has("score");

  // An attack that is already queued for this city is replaced, not doubled. One that is no longer
  // outbound, or whose arrival time has come, is taken out here and not put back.
  if (const auto queue = getQueue(attack->cityId))
    std::erase_if(queue->itemList, [&](const auto& held) { return held->id == attack->id; });
  // The list also holds the player's own encamped marches.
  if (march["marchStatus"].toInt() == Constant::MarchStatus::OUTBOUND && attack->endTime > GameMain::unixtime())
    add2Queue(attack, attack->cityId);
}

void Watchtower::queueItemRemoved(const Shared<QueueItem>& item, int /*queueId*/) {
  constexpr int kDelay = 2;
  // Without its entry in the seed, a later SynDataWithSeed does not meet the attack again.
  if (const Hash incoming = seed.child("queue_atkinc")) incoming.remove(fmt::format("m{}", item->id));
  GameMain::instance().seedUpdateAfterQueueInTime(true, kDelay);
}

int Watchtower::GetAttackNumOfCurCity() const {
  const auto queue = getQueue(GameMain::instance().getCurCityId());
  return queue ? int(queue->itemList.size()) : 0;
}

std::vector<Shared<IncomingAttack>> Watchtower::attacksOn(int cityId) const {
  std::vector<Shared<IncomingAttack>> attacks;
  if (const auto queue = getQueue(cityId))
    for (const auto& item : queue->itemList) attacks.emplace_back(std::static_pointer_cast<IncomingAttack>(item));
  // Stable, so attacks that land in the same second keep their order in the queue.
  std::ranges::stable_sort(attacks, {}, [](const auto& attack) { return attack->endTime; });
  return attacks;
}

void Watchtower::useHide() {
  if (!Payment::instance().CheckGems(kHidePrice)) return;
  // Held by value for the answer: the player may have switched to another city by then, and the
  // cover belongs to the one it was bought for.
  const int cityId = GameMain::instance().getCurCityId();
  LoomNet::reqUseHide({cityId}, guard([this, cityId](const Hash& answer) {
                        Payment::instance().SubtractGems(kHidePrice, !answer["isWorldGem"].toBool());
                        seed.ensure("antiscouting").setLeaf(keyOfCity(cityId), answer["expire"].toLong());
                        BuffAndAlert::instance().updateBuff(Constant::BuffType::BUFF_TYPE_ANTI_SCOUT, -1);
                        MenuMgr::Instance().PushMessage(Datas::getArString("WatchTower.Hidden"));
                      }),
                      // Turned down, as when the gems went on another device of the ruler's: the purse and the
                      // cover that the realm knows are read again.
                      afterRefusalDialog([](const std::string&, const std::string&) {
                        if (GameMain::exists()) GameMain::instance().seedUpdate();
                      }));
}

std::int64_t Watchtower::remainingAntiScoutingTime() const {
  const std::int64_t end = seed.at(fmt::format("antiscouting.city{}", GameMain::instance().getCurCityId())).toLong();
  // Never counts below zero: an expiry of 1600 at time 1300 gives 300, and one of 1000 gives 1300
  // - 1300 = 0.
  return std::max(end, GameMain::unixtime()) - GameMain::unixtime();
}

}  // namespace vellgard
