/*
 * Hands out models for tiles by key and takes them back for later use. InitModels fills the
 * templates, BuildModelObj gives a pooled copy or clones a template, and RemoveModel hides a copy
 * and files it under the key read from its name. The public builders mostly work out that key from
 * the tile's data. Flags, shields and zones bypass the pools and are cloned on every call.
 */
#include "Map/scenery/MapObjMgr.h"

#include "Map/controller/TileState.h"
#include "Map/data/MapView.h"
#include "alliance_war/AllianceCityMgr.h"
#include "core/Constant.h"
#include "engine/runtime/Templates.h"
#include "engine/world/Renderer.h"
#include "gamedata/assets/ModelLoaderMgr.h"
#include "gamedata/assets/OTAManager.h"
#include "gamedata/assets/TextureMgr.h"
#include "gamedata/assets/TextureType.h"
#include "ui/components/ResLoadHandles.h"

namespace vellgard {
namespace {

using namespace Constant::TileType;

constexpr const char* kPlaceholder = "99_0_0";
constexpr int kLastPaintedSkin = 98;  ///< The later ones have models of their own.
constexpr int kSkinnedRace = 2;

/// Model keys with their templates.
std::vector<std::pair<std::string, std::string>> bundledModels() {
  // These keys must come out exactly as the builders format them, since a key without a template
  // yields null and the tile shows no model.
  std::vector<std::pair<std::string, std::string>> models{{"0_0", "w_0_1_1"}};
  for (int group = 1; group <= 3; ++group) {
    models.emplace_back(fmt::format("{}_{}_0", BARBARIAN, group), fmt::format("Barbarian_{}_1", group));
    for (const int kind : {GRASSLAND, LAKE, WOODS, HILLS, MOUNTAIN, PLAIN})
      models.emplace_back(fmt::format("{}_{}", kind, group), fmt::format("w_{}_{}_1", kind, group));
    for (const int variant : {1, 2, 99, 100})
      models.emplace_back(fmt::format("51_{}_{}", group, variant), fmt::format("w51_{}_1_{}", group, variant));
  }
  for (const int category : {1, 2})
    for (const int state : {1, 2})
      models.emplace_back(fmt::format("60_{}_{}", category, state), fmt::format("w_60_{}{}_1", category, state));
  for (int group = 1; group <= 4; ++group)
    models.emplace_back(fmt::format("70_{}", group), fmt::format("w_70_{}_1", group));
  return models;
}

// Levels up to 5 are group 1, 6 to 9 are group 2, and 10 and above are group 3.
int cityGroup(int level) { return level > 9 ? 3 : level > 5 ? 2 : 1; }

std::string skinTexture(int skin) {
  // Most skins name their texture directly, as 70 gives w51_1_1_70. The exceptions are 84, which
  // gives w51_1_1_84_1, and 90 and 91, which give w51_1_1_92 and w51_1_1_93.
  if (skin == 84 || skin == 85) return fmt::format("w51_1_1_{}_1", skin);
  return fmt::format("w51_1_1_{}", skin == 90 || skin == 91 ? skin + 2 : skin);
}

/// The skin's effect shows a monument in place of the city.
bool hidesCity(int skin) {
  constexpr std::array kMonuments{61, 62, 63, 64, 65, 72, 75, 78, 84, 85};
  return std::ranges::count(kMonuments, skin) > 0;
}

engine::Picture icon(const std::string& name) {
  return TextureMgr::instance().LoadLocalTexture(name, TextureType::ICON_ELSE);
}

Node& copyOf(const char* path, Node& parent) { return engine::clone(*engine::templates::hold(path), &parent); }

}  // namespace

VG_DESCRIBE(MapObjMgr) {}

void MapObjMgr::InitModels() {
  bDefault = !OTA::OTAManager::Instance().CheckBundleFile(BUNDLENAME);
  // Assigning the whole map drops every earlier template. The placeholder is held from a prefab
  // directly, without going through the bundle's loader.
  templates = {{kPlaceholder, engine::templates::hold("Prefabs/Modle/temp_model")}};
  for (const auto& [key, name] : bundledModels()) templates[key] = LoadFromAssetbundle(name);
}

std::shared_ptr<IMsgHandler> MapObjMgr::refresher() {
  const auto handler = std::make_shared<ResLoadHandles>();
  handler->SetMsgType(BUNDLEHANDLERNAME);
  handler->SetCallBackMenu("mapController");
  return handler;
}

engine::templates::Held MapObjMgr::LoadFromAssetbundle(const std::string& name) {
  return ModelLoaderMgr::Instance().LoadModel(name, BUNDLENAME, "Prefabs/Modle/", refresher());
}

void MapObjMgr::AskForBundleAgain() {
  // While its first request still waits, this starts nothing; once a load has failed, the next after a pause.
  if (bDefault) OTA::OTAManager::Instance().GetAssetBundleWithHandle(BUNDLENAME, refresher());
}

void MapObjMgr::loadOTACallback() {
  // The pools go first because BuildModelObj prefers a pooled copy to a template, and old copies
  // would hide the newly loaded models. Copies in use are not in the pools and are left alone.
  RemoveTempArray();
  InitModels();
}

void MapObjMgr::RemoveTempArray() {
  for (const auto& [key, pool] : std::exchange(pools, {}))
    for (const auto& model : pool) engine::destroy(model);
}

void MapObjMgr::DestroyAll() {
  RemoveTempArray();
  templates.clear();
}

void MapObjMgr::ReleaseModels() {
  RemoveTempArray();
  // A template can be null, which BuildModelObj allows for too. After this every pooled builder
  // gives null until the templates are read again.
  for (const auto& [key, original] : std::exchange(templates, {}))
    if (original) engine::templates::unload(*original);
}

Node* MapObjMgr::BuildModelObj(const std::string& hashKey, TileCoord tile) {
  const auto original = templates.find(hashKey);
  if (original == templates.end() || !original->second) return nullptr;
  auto& pool = pools[hashKey];
  // A fresh clone passes through the pool, so new and used copies take the same path below. A used
  // one comes back inactive and where it last stood.
  if (pool.empty()) pool.emplace_back(engine::clone(*original->second, &node()));
  Node& model = *pool.front();
  pool.pop_front();
  // RemoveModel finds the pool from this name alone, so nothing may rename a model while it is in
  // use.
  model.name = fmt::format("{}_{}", tile.name(), hashKey);
  return &model;
}

void MapObjMgr::RemoveModel(Node& model) {
  model.setActive(false);
  const auto tile = TileCoord::ofName(model.name);
  // The key starts after the tile's name and one underscore, so a name ending in _51_2_1 goes back
  // to pool 51_2_1. A name that holds no tile puts the start at its end, and the model is then
  // hidden but not pooled.
  const std::size_t keyStart = tile ? tile->name().size() + 1 : model.name.size();
  if (keyStart < model.name.size()) pools[model.name.substr(keyStart)].emplace_back(model);
}

Node* MapObjMgr::BuildModel(int objType, int objLevel, TileCoord tile) {
  // A bog has the same model at every level, so its group is fixed at 0.
  return BuildModelObj(fmt::format("{}_{}", objType, objType == BOG ? 0 : terrainGroup(objLevel)), tile);
}

Node* MapObjMgr::BuildPlainModel(int objType, int objLevel, TileCoord tile, bool bTrueData) {
  return bTrueData ? BuildModel(objType, objLevel, tile) : BuildModelObj(kPlaceholder, tile);
}

Node* MapObjMgr::BuildCityModel(const TileInfo& tileObj, const Hash& tileUserInfo, bool bTrueData, TileCoord tile,
                                int skin) {
  // User ids 0 and -1 both mean that no player holds the tile, and it gets a barbarian model, or
  // the placeholder until its true data is there.
  if (tileObj.iUserId == 0 || tileObj.iUserId == -1)
    return BuildModelObj(bTrueData ? fmt::format("{}_{}_0", BARBARIAN, terrainGroup(tileObj.iLevel)) : kPlaceholder,
                         tile);
  // A player's city without its user record gets no model at all, not even the placeholder.
  if (!tileUserInfo) return nullptr;
  const int group = cityGroup(tileObj.iLevel);
  const bool isPainted = skin != 0 && skin <= kLastPaintedSkin;
  // At level 7, which is group 2, skin 70 gives variant 2 with texture w51_1_1_70, skin 99 gives
  // variant 99 with texture w51_2_1_99, and no skin with race 1 gives variant 1 with texture
  // w51_2_1_1. A painted skin thus sets the variant aside from the player's race.
  const int variant = isPainted ? kSkinnedRace : skin != 0 ? skin : tileUserInfo["r"].toInt();
  Node* model = BuildModelObj(fmt::format("{}_{}_{}", CITY, group, variant), tile);
  if (!model) return nullptr;
  // A pooled model still wears whatever it wore last.
  auto& renderer = *model->get<engine::Renderer>();
  renderer.setEnabled(!hidesCity(skin));
  const std::string texture = isPainted ? skinTexture(skin) : fmt::format("w51_{}_1_{}", group, variant);
  renderer.material().setPicture(TextureMgr::instance().LoadTexture("Textures/UI/CastleSkin/" + texture));
  return model;
}

Node* MapObjMgr::BuildMineModel(TileCoord tile, const MineData* mine) {
  if (!mine) return BuildModelObj(kPlaceholder, tile);
  const auto [category, state] = lookOf(*mine);
  return BuildModelObj(fmt::format("{}_{}_{}", MINE, category, state), tile);
}

Node* MapObjMgr::BuildAllianceCity(const AllianceCityData& cityData) {
  // The tile in the model's name comes from the city's own coordinates.
  return BuildModelObj(fmt::format("{}_{}", ALLIANCECITY, allianceCityGroup(cityData.cityLevel)),
                       {cityData.xCoord, cityData.yCoord});
}

Node& MapObjMgr::BuildProtectModel() { return copyOf("Prefabs/Partical/AE-baohuzhao", node()); }

Node& MapObjMgr::BuildFlagModel(int flagNumber) {
  if (flagNumber == MapView::Stranger) return copyOf("Prefabs/Modle/flag_neual", node());
  // A positive number gets the red back, the two friendly values the blue one, and whatever
  // remains the yellow one.
  const char* back = flagNumber > 0                                                           ? "map_flag_red_back"
                     : flagNumber == MapView::Friendly || flagNumber == MapView::FriendlyMine ? "map_flag_blue_back"
                                                                                              : "map_flag_yellow_back";
  Node& flag = copyOf("Prefabs/Modle/flag", node());
  // The cloth belongs to a sprite found in the flag's tree, the back to the flag node's own
  // renderer.
  flag.getInTree<engine::SpriteRenderer>()->picture = icon("map_flag_" + flagCloth(flagNumber));
  flag.get<engine::Renderer>()->material().setPicture(icon(back));
  return flag;
}

Node& MapObjMgr::BuildDragonForbiddenZoneModel() {
  Node& zone = copyOf("Prefabs/Modle/dragonMap", node());
  zone.get<engine::Renderer>()->material().setPicture(icon("map_flag_red_back"));
  return zone;
}

}  // namespace vellgard
