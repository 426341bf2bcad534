// Whether a march may set out, who stands on a tile, and the wilds that a city holds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"

namespace vellgard {

class Attack : public engine::Tracked {
 public:
  /// One march that is encamped on a tile.
  struct TileTroopInfo : engine::Record {
    /// The id of the knight's name; empty without a knight.
    std::string general;
    /// The name of the player who sent it.
    std::string alliance;
    /// "x,y".
    std::string from;
    std::string marchId, fromCityId, fromCitySequence;
    bool canRecall = false;
    int race = 0;
    int star = 0;
    /// It has been recalled.
    bool c_willBeRemoved = false;
  };
  using TileTroops = std::vector<Shared<TileTroopInfo>>;

  static Attack& instance() { return PerSession<Attack>::get(); }

  void init(const Hash& playerSeed) { seed = playerSeed; }

  /// True while the current city has a march slot free.
  bool checkOverMarch() const;
  static int marchSlots(int cityId);
  static int marchesOut(int cityId);

  void wildernessView(const std::string& tileId, std::function<void(TileTroops)> callback);
  /// `refused` runs once the standard dialog has told why the realm turned it down, and the marches are read again.
  void wildernessAbandon(int tileId, int x, int y, std::function<void(const Hash&)> handler = {},
                         std::function<void()> refused = {});
  /// False while one of the player's marches is on its way to the tile.
  bool wildernessBuildCityCheck(int x, int y) const;

 private:
  void sendHome(int cityId, int marchId) const;

  Hash seed;
};

}  // namespace vellgard
