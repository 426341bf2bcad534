// The models of the 3D map: their templates, and pools of the copies that have scrolled out of view.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "Map/data/TileCoord.h"
#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

struct AllianceCityData;
class IMsgHandler;
class MineData;
struct TileInfo;

/// A model's key joins its kind, level group and perhaps a variant ("51_2_1"), and its name is its tile's name and its
/// key. The builders give null for what has no model, and leave placing and activating to the caller.
class MapObjMgr : public engine::Component {
  VG_CLASS(MapObjMgr, engine::Component)

  static constexpr const char* BUNDLENAME = "WorldMap.loom3d";
  static constexpr const char* BUNDLEHANDLERNAME = "WorldMap";
  /// Whether the built-in models stand in for those of the bundle.
  static inline bool bDefault = true;

  void Init() { InitModels(); }
  void loadOTACallback();
  /// For a bundle that could not be fetched: the map is rebuilt once it comes.
  void AskForBundleAgain();
  /// Empties the pools.
  void RemoveTempArray();
  void DestroyAll();
  /// Empties the pools and lets the templates go, with their meshes once nothing else holds them, as a map that the
  /// player has left shows none of them; `Init` reads them again.
  void ReleaseModels();

  Node* BuildModel(int objType, int objLevel, TileCoord tile);
  Node* BuildPlainModel(int objType, int objLevel, TileCoord tile, bool bTrueData);
  /// `skin` is 61 to 100, or 0 for none.
  Node* BuildCityModel(const TileInfo& tileObj, const Hash& tileUserInfo, bool bTrueData, TileCoord tile, int skin);
  /// The placeholder, until the mine's record has come.
  Node* BuildMineModel(TileCoord tile, const MineData* mine);
  Node* BuildAllianceCity(const AllianceCityData& cityData);
  /// Takes back a model of the builders above.
  void RemoveModel(Node& model);

  // These belong to the caller.
  Node& BuildProtectModel();
  Node& BuildFlagModel(int flagNumber);
  Node& BuildDragonForbiddenZoneModel();

 private:
  void InitModels();
  static std::shared_ptr<IMsgHandler> refresher();
  static engine::templates::Held LoadFromAssetbundle(const std::string& name);
  Node* BuildModelObj(const std::string& hashKey, TileCoord tile);

  /// Held while the map shows them.
  std::map<std::string, engine::templates::Held> templates;
  std::map<std::string, std::deque<Ref<Node>>> pools;
};

}  // namespace vellgard
