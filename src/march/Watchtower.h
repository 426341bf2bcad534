// The attacks on their way to the player, queued by the city that they threaten; and what else the tower keeps.
#pragma once

#include <string>
#include <vector>

#include "core/HashObject.h"
#include "core/Singleton.h"
#include "march/BaseQueueMgr.h"

namespace vellgard {

class MineData;

/// What the tower has made out of one attack. What it is too low to tell is empty, or 0.
struct IncomingAttack : QueueItem {
  std::string attacker;
  int toXCoord = 0, toYCoord = 0, toTileType = 0;
  int fromXCoord = 0, fromYCoord = 0;
  std::int64_t troopCount = 0;
  /// The realm reports every attack with a score, which stays 0 while the tower is too low to count the troops.
  bool hasScore = false;
};

class Watchtower : public BaseQueueMgr {
 public:
  static constexpr int kHidePrice = 5;

  static Watchtower& instance() { return PerSession<Watchtower>::get(); }

  void init(const Hash& playerSeed);
  /// Once a second.
  void Update();
  void SynDataWithSeed();
  void UpdateAtkinc(const std::string& marchKey, const Hash& march, const Hash& playerSeed);

  int GetAttackNumOfCurCity() const;
  /// The soonest first.
  std::vector<Shared<IncomingAttack>> attacksOn(int cityId) const;

  /// Buys the current city a day's cover from scouts.
  void useHide();
  std::int64_t remainingAntiScoutingTime() const;

  void queueItemRemoved(const Shared<QueueItem>& item, int queueId) override;

  /// The mines that the last scan found, and whether they have been fetched since the menu opened.
  std::vector<Shared<MineData>> MineArr;
  bool IsSyncScanArr = false;

 private:
  /// Tells the city list and the HUD what is under attack.
  void raiseWarnings();

  Hash seed;
  /// The attacks that the menus have been told of.
  std::set<int> announced;
};

}  // namespace vellgard
