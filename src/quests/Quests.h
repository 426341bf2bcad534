// The player's quests.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class Quests : public engine::Tracked {
 public:
  static Quests& instance() { return PerSession<Quests>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  void initQuestData() { VG_UNBUILT(); }
  void checkForBuilding() { VG_UNBUILT(); }
  void checkForTroop() { VG_UNBUILT(); }
  void checkForMarch() { VG_UNBUILT(); }
  int GetQuestComp() {
    VG_UNBUILT();
    return 0;
  }
  void checkForTechnology() { VG_UNBUILT(); }
  void checkForElse() { VG_UNBUILT(); }
};

}  // namespace vellgard
