// The alliance cities on the world map.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

struct AllianceCityData {
  int allianceId = 0, cityHp = 0, cityLevel = 0, xCoord = 0, yCoord = 0;
  int tileType = 70;
};

class AllianceCityMgr : public engine::Tracked {
 public:
  static AllianceCityMgr& Instance() { return PerSession<AllianceCityMgr>::get(); }

  bool IsAllianceCity(int tileId) const { return static_cast<bool>(GetCityByTileId(tileId)); }
  Shared<AllianceCityData> GetCityByTileId(int /*tileId*/) const {
    VG_UNBUILT();
    return {};
  }
  void UpdateAlliacneCities(const Hash& /*datas*/, const Hash& /*allianceNames*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
