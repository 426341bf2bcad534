// The troops of the player's cities, in training and in treatment.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class Barracks : public engine::Tracked {
 public:
  static Barracks& instance() { return PerSession<Barracks>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  void InitAfterChangeCity() { VG_UNBUILT(); }
  void Update() { VG_UNBUILT(); }
  void update_cityUnits(const Hash& /*data*/) { VG_UNBUILT(); }
  bool isTreatQueueEmpty() {
    VG_UNBUILT();
    return true;
  }
};

}  // namespace vellgard
