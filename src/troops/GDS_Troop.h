// The figures, costs and requirements of every unit and defence, for the player's race.
#pragma once

#include "city/Utility.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "gamedata/GDS.h"

namespace vellgard {

struct TroopInfo {
  int typeId = 0;
};

class GDS_Troop : public GDS {
 public:
  static constexpr char TROOP_FILE_NAME[] = "troop";

  static GDS_Troop& instance() { return PerSession<GDS_Troop>::get(); }
  static void free() { PerSession<GDS_Troop>::drop(); }

  GDS_Troop() : GDS(TROOP_FILE_NAME) {}

  void LoadTroopDataFromLocal() { loadDataFromLocal(nameOfRace()); }
  bool SetTroopData(std::string_view bytes, bool load2RAM, bool bReload) {
    return setData(bytes, TROOP_FILE_NAME, load2RAM, bReload);
  }

  /// The units of the current city, in the table's order.
  std::vector<engine::Shared<TroopInfo>> GetUnitsList() const {
    VG_UNBUILT();
    return {};
  }
  Requirements GetAllCheckReqs(std::string_view /*type*/, int /*id*/) const {
    VG_UNBUILT();
    return {};
  }
  bool IsTactics(int /*id*/) const {
    VG_UNBUILT();
    return {};
  }
  bool IsSworn(int /*id*/) const {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
