// The allied troops that the current city hosts in its embassy, read from the marches headed for it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"

namespace vellgard {

class Embassy : public engine::Tracked {
 public:
  struct EncampedAlliesInfo {
    std::string x, y;
    std::string allyName;
    int upkeep = 0;
    int raceId = 0;
  };

  static Embassy& instance() { return PerSession<Embassy>::get(); }

  void init(const Hash& playerSeed) { seed = playerSeed; }
  /// The seed holds the player's alliance.
  bool isInAlliance() const;
  /// None outside an alliance; built anew on every call.
  std::optional<std::vector<EncampedAlliesInfo>> encampedAllies() const;

 private:
  Hash seed;
};

}  // namespace vellgard
