// A personal or rally boss that stands on a tile of the world map, as the push connection reports it.
#pragma once

#include <cstdint>
#include <string>

namespace vellgard {

struct MapBoss {
  enum Status { Alive = 1, Killed = 2, Expired = 3 };

  /// The kind: the id of its rows in the boss tables.
  int kindId = 0;
  int bossId = 0;
  int bossLevel = 0;
  /// Its health.
  std::int64_t bossExp = 0;
  int boss_LX = 0, boss_LY = 0;
  int bossStatus = 0;
  /// When it leaves the map; 0 for never.
  std::int64_t expirationTime = 0;
  int isSelfSummon = 0;
  std::string summoner;

  bool isGone() const { return bossStatus == Killed || bossStatus == Expired; }
};

/// The name of a boss's tile, and of its model under the bosses' common parent.
inline std::string bossTileKey(int x, int y) { return std::to_string(x) + "_" + std::to_string(y); }

}  // namespace vellgard
