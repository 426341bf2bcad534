// One march, read from its node of the seed. As a queue item it times the leg that the march is on.
#pragma once

#include <map>

#include "core/HashObject.h"
#include "march/QueueItem.h"

namespace vellgard {

/// Amounts by troop type, or by resource type.
using Amounts = std::map<int, std::int64_t>;

std::int64_t totalOf(const Amounts& amounts);

class MarchVO : public QueueItem {
 public:
  MarchVO() { classType = MarchQueue; }

  void mergeDataFrom(const Hash& march);
  /// Also words the march for the HUD.
  void calcRemainingTime() override;
  /// The whole journey moves in time, so the way home stays as long as it was.
  void speed2EndTime(std::int64_t newEndTime) override;
  bool willBeRemoveFromBar() const override { return isOver() || (isReturning() && timeRemaining < 1); }

  bool isOutbound() const;
  bool isReturning() const;
  /// Defending or mining, and so free to be recalled.
  bool isEncamped() const;
  bool isOver() const;
  bool isCampaign() const;
  /// Those who set out, until the realm has named the survivors.
  const Amounts& troopsLeft() const { return unitReturns.empty() ? unitCounts : unitReturns; }

  int marchId = 0;
  int marchType = 0;
  int marchStatus = 0;
  int fromCityId = 0, fromXCoord = 0, fromYCoord = 0;
  int toCityId = 0, toXCoord = 0, toYCoord = 0;
  int toTileId = 0, toTileType = 0, toTileLevel = 0;
  std::int64_t marchUnixTime = 0, destinationUnixTime = 0, returnUnixTime = 0;

  int knightId = 0;
  /// The id of the knight's name, as text.
  std::string knightName;
  Amounts unitCounts, unitReturns, cargo;

  /// Selects the pictures of the line, the arrow and the fight.
  int Fx_ID = 0;
  int marchSkinType = 0;

  std::int64_t levelId = 0;
  int rallyBossId = 0;
  int dragonWorldBossId = 0;

 private:
  void timeMining();
  void chooseButton();
};

}  // namespace vellgard
