// The alliances' castles on the world map, as the latest tile answer that told of them has them.
#pragma once

#include <map>
#include <string>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"

namespace vellgard {

struct AllianceCityData {
  enum class CityStatus : int { Normal = 1, Fighting = 2, Destroy = 3 };
  static constexpr int kTileType = 70;

  int tileId = 0, xCoord = 0, yCoord = 0;
  int tileType = kTileType;
  std::string cityName;
  int cityLevel = 0, allianceId = 0;
  std::string allianceName;
  int allianceLevel = 0, allianceDep = 0;
  std::int64_t allianceMight = 0;
  int heroNum = 0, tilePrivId = 0;
  std::int64_t cityHp = 0, maxHp = 0;
  /// When a fallen castle stands whole again; -1 once the client has seen it repaired.
  std::int64_t rebuildTime = 0;
  CityStatus status = CityStatus::Normal;

  static AllianceCityData fromTile(const Hash& record);
};

class AllianceCityMgr : public engine::Tracked {
 public:
  static AllianceCityMgr& Instance() { return PerSession<AllianceCityMgr>::get(); }

  bool IsAllianceCity(int tileId) const { return AllianceCityHash.contains(tileId); }
  /// Null for a tile that holds no castle. A fallen castle whose time has come is repaired first.
  Shared<AllianceCityData> GetCityByTileId(int tileId) const;
  /// Takes the castles of a tile answer in place of those known; an answer without any leaves them. `tiles`, the
  /// answer's tiles, tells where the answer looked: a castle known on one of them that it no longer lists is gone.
  void UpdateAlliacneCities(const Hash& datas, const Hash& allianceNames, const Hash& tiles = {});
  static void CheckCastleIsRepaired(AllianceCityData& record);

 private:
  std::map<int, Shared<AllianceCityData>> AllianceCityHash;
};

}  // namespace vellgard
