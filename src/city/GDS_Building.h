// The costs, requirements, effects and pictures of every building level, for the player's race.
#pragma once

#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "gamedata/GDS.h"

namespace vellgard {

class GDS_Building : public GDS {
 public:
  static constexpr char BUILDING_FILE_NAME[] = "building";

  static GDS_Building& instance() { return PerSession<GDS_Building>::get(); }
  static void free() { PerSession<GDS_Building>::drop(); }

  GDS_Building() : GDS(BUILDING_FILE_NAME) {}

  void LoadBuildingDataFromLocal() { loadDataFromLocal(nameOfRace()); }
  bool SetBuildingData(std::string_view bytes, bool load2RAM, bool bReload) {
    return setData(bytes, BUILDING_FILE_NAME, load2RAM, bReload);
  }

  bool isPrestigeLevel(int /*type*/, int /*level*/) const {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
