// The hospital's share of the player state. The wounded themselves are known only to the server.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"

namespace vellgard {

class Altar : public engine::Tracked {
 public:
  static Altar& instance() { return PerSession<Altar>::get(); }

  void init(const Hash& playerSeed) { seed = playerSeed; }
  bool isIncludedUnit(int id) const;
  bool hasCapacityWarning() const { return seed.at("treat_status_hospital.capacityWarning").toInt() == 1; }

 private:
  Hash seed;
};

}  // namespace vellgard
