// Asks the server about blocks of the world map, and tells how a tile stands to the player.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"

namespace vellgard {

class MapView : public engine::Tracked {
 public:
  using Blocks = std::vector<std::string>;
  using Failure = std::function<void(const std::string& message, const std::string& code)>;

  /// The answers of `checkFlag`, beside the order number of one of the player's own cities.
  enum Flag { NoFlag = 0, Friendly = -1, Hostile = -2, FriendlyMine = -3, HostileMine = -4, Stranger = -5 };

  static MapView& instance() { return PerSession<MapView>::get(); }

  /// Fetches the blocks into the tile cache.
  void getMoreSlots(const Blocks& blockNames, const std::function<void()>& okFunc, Failure errorFunc,
                    bool isTest = false, int order = 0, bool forceConnectMenu = false);
  void UpdateMinesRepeat(const Blocks& blockNames, std::function<void(const Hash&)> okFunc, Failure errorFunc,
                         bool isTest = false, int order = 0);
  /// Fetches a tile's block again for an order given from a dialog that stood open while the map did not refresh
  /// behind it. `looked` runs once, with the other ruler who holds the tile now (see `rivalAt`); `failed` when the
  /// realm did not answer.
  void lookAgainAt(int x, int y, const std::string& knownBefore, std::function<void(const std::string& rival)> looked,
                   std::function<void()> failed);
  /// The other ruler who holds a tile by the latest that the map knows of it: empty when it is free or the player's
  /// own. A holder whose name the map does not know keeps the name known before.
  std::string rivalAt(int x, int y, const std::string& knownBefore) const;
  int checkFlag(const Hash& slotInfo, int tileType) const;
  /// By kind code, as decimal text.
  const std::map<std::string, std::string>& TileTypeNames();
  /// The localized name of a tile kind, from the table above: empty for a kind that has none, and for the kinds
  /// that the map tells apart only by their picture (the table holds a picture's name for those).
  static std::string TileKindName(int kind);

 private:
  /// The request of `getMoreSlots`, without arming the map's repeat.
  void fetch(const Blocks& blockNames, const std::function<void()>& okFunc, Failure errorFunc, bool isTest, int order,
             bool forceConnectMenu);

  std::map<std::string, std::string> g_types;
  int tileRequests = 0;
};

}  // namespace vellgard
