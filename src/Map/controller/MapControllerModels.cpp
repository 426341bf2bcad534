// What stands on the tiles of the 3D map.
#include "Map/controller/MapController.h"
#include "Map/controller/TileState.h"
#include "Map/data/MapView.h"
#include "Map/scenery/MapObjMgr.h"
#include "Map/scenery/TerrainMgr.h"
#include "alliance_war/AllianceCityMgr.h"
#include "alliance_war/AllianceWarController.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "bosses/DragonWorldBossController.h"
#include "bosses/PersonalBossController.h"
#include "bosses/RallyBossSocketController.h"
#include "core/Constant.h"
#include "engine/device/Preferences.h"
#include "engine/world/Renderer.h"
#include "ui/scenery/ParticleMgr.h"

namespace vellgard {
namespace {

using namespace Constant::TileType;

// One row ties a skin number to the particle effect that dressCity adds over the city, with its
// offset from the tile's centre in world units. The lookup goes by TileState::skin(), which yields
// 0 or a number from 61 to 100, so a row outside that range would not be found. A skin without a
// row gets no effect.
struct SkinEffect {
  int skin;
  const char* name;
  Vec3 offset;
};

constexpr SkinEffect kSkinEffects[]{
    {91, "Eff_CastleSkinFrosty", {0, -0.6f, 0}},
    {90, "Eff_CastleSkinPromotion", {0, -0.6f, -1}},
    {89, "EFF_wanshengjie", {0, -0.6f, -1}},
    {88, "EFF_003", {0, -0.6f, -1}},
    {87, "easter/EFF_fuhuojie", {0, 1.84f, -1}},
    {86, "Sandcastle/EFF_shatan", {0, 2.1f, -1}},
    {85, "throne1/Vfx/Prefab/VFX_DouShouChang", {0, 0.1f, 0}},
    {84, "throne/Vfx/Prefab/VFX_Wangzuo", {0, 0.1f, 0}},
    {80, "Other/Prefab/City/FX_skinres_2_c", {0, -7, 0}},
    {79, "SlimeBallon/Other/Prefab/FX_yurenjie_02", {0.31f, 1.54f, 0}},
    {78, "Prefabs Colosseum/Effect/Prefab/Effect_chengbao1", {0, 0.5f, 0}},
    {75, "Colosseum/castle", {0, 2, 2}},
    {72, "Hourglass/FX_SLCB", {0, 0.2f, 0}},
    {65, "Christmas/FX_SDCB", {0, 0.8f, 0}},
    {64, "Ship/FX_CCB", {0, 0.8f, 0}},
    {63, "GreenHat/FX_LMZCB", {0, 0.8f, 0}},
    {62, "Halloween/Halloween_10", {0, 0.2f, 0}},
    {61, "ThanksGiving/Prefab/ganenjie_01", {0, 0.2f, 0}},
};

// For the levels on tiles other than the one named by lastHitName, which is drawn fully opaque.
constexpr float kUnselectedOpacity = 0.85f;
constexpr Vec3 kShieldOffset{0, 0.4f, 0}, kStarOffset{0, 0, -2.4f}, kCastarOffset{1.5f, -0.6f, 1.5f};
constexpr Vec3 kZoneOffset{-0.1f, 0, 0}, kLevelOffset{0, 3, -2.7f};
constexpr Vec3 WarningPosition{0, 0, 1.3f}, WarningRotation{-7.26f, 0, 0}, WarningScale{3.3f, 4.67f, 1};

// Needs the owner's user entry as well as the kind. A city known only from the static map has no
// owner, so it is not dressed and its level shows like that of wild land.
bool isPlayerCity(const TileState& state) { return !state.allianceCity && state.info.iType == CITY && state.owner; }

/// Some of nature is mirrored, always on the same tiles, so that a few models make a varied land.
bool isMirrored(const TileState& state) {
  // Built things keep their orientation; only the rest may be mirrored.
  if (state.allianceCity || state.info.iType == CITY || state.info.iType == MINE) return false;
  // The product is divided as an integer before it is added. Tile (4, 5) gives 4 + 5 + 6 = 15,
  // which is odd, so it is mirrored; (4, 6) gives 4 + 6 + 8 = 18 and is not.
  return (state.tile.x + state.tile.y + state.tile.x * state.tile.y / 3) % 2 == 1;
}

/// What the levels show over a tile: none over a ruler's city, a mine or an alliance's city, whose level is their own.
std::optional<int> levelShownOn(const TileState& state) {
  if (state.allianceCity || isPlayerCity(state) || state.info.iType == MINE) return std::nullopt;
  return state.info.iLevel;
}

}  // namespace

// Rebuilds everything in DisplayRect: the old add-ons and models go first, then each tile is made
// anew. The fires in m_displayFire are left alone here, and dressAllianceCity decides about them
// tile by tile.
void MapController::ShowMap() {
  RemoveAddModel();
  for (const auto& model : std::exchange(m_diplayObjList, {})) {
    // Normally the old models are handed back to mapObjMgr. When m_recreateMapTile is set they are
    // destroyed instead, and the flag is cleared below so that this holds for one rebuild only.
    if (!m_recreateMapTile) {
      mapObjMgr->RemoveModel(*model);
      continue;
    }
    model->setActive(false);
    engine::destroy(model);
  }
  m_recreateMapTile = false;
  placeRedWarning();
  for (int x = DisplayRect.start.x; x <= DisplayRect.last().x; ++x)
    for (int y = DisplayRect.start.y; y <= DisplayRect.last().y; ++y) CreateModel({x, y});
  // Half a tile to the left and half a tile up turns the centre of the middle tile into its
  // corner: for centre tile (10, 20), (50, 0, -100) becomes (47.5, 0, -97.5).
  m_alphaTerrain->SetTerrainPositon(positionOf(DisplayRect.centre()) + Vec3(-kTileSide / 2, 0, kTileSide / 2));
}

// The warning hangs under the camera, so these local values fix it in the view wherever the map
// is. Without such a child there is nothing to place.
void MapController::placeRedWarning() const {
  Node* warning = eye().find("hongpingxiaoguo(Clone)");
  if (!warning) return;
  warning->setLocalPosition(WarningPosition);
  warning->setLocalRotation(engine::fromEuler(WarningRotation));
  warning->setLocalScale(WarningScale);
}

Node* MapController::buildModel(const TileState& state) {
  const TileInfo& info = state.info;
  // Asked before the kind, because an alliance's city is recognised by its tile id whatever kind
  // its record gives.
  if (state.allianceCity) return mapObjMgr->BuildAllianceCity(*state.allianceCity);
  switch (info.iType) {
    case PLAIN:
      return mapObjMgr->BuildPlainModel(PLAIN, info.iLevel, state.tile, bool(state.record));
    case CITY:
      return mapObjMgr->BuildCityModel(info, state.owner, bool(state.record), state.tile, state.skin());
    case MINE:
      return mapObjMgr->BuildMineModel(state.tile, state.mine.get());
    default:
      return mapObjMgr->BuildModel(info.iType, info.iLevel, state.tile);
  }
}

// A tile without a model is skipped whole, flag and bosses included. The model has to be in place
// before showLevel, which puts the label relative to the model's world position.
void MapController::CreateModel(TileCoord tile) {
  const TileState state = TileState::at(tile);
  Node* model = buildModel(state);
  if (!model) return;
  const Vec3 place = positionOf(tile);
  model->setPosition(place);
  // Written for unmirrored models too, so that no scale that the model came with survives.
  model->setLocalScale({isMirrored(state) ? -1 : 1, 1, 1});
  model->setActive(true);
  m_diplayObjList.emplace_back(model);

  showLevel(*model, displayTileLevel ? levelShownOn(state) : std::nullopt);
  if (isPlayerCity(state)) dressCity(state);
  if (state.allianceCity) {
    dressAllianceCity(state);
  } else if (const int flag = state.flag(); flag != MapView::NoFlag) {
    addOn(mapObjMgr->BuildFlagModel(flag), place);
    // Names the object that addOn has just appended, so nothing may be added in between.
    addOns.back()->name = tile.name() + "_flag";
  }
  if (state.record.child("forbiddenZone").toInt() == 1) {
    addOn(mapObjMgr->BuildDragonForbiddenZoneModel(), place + kZoneOffset);
    addOns.back()->name = tile.name() + "_dragon";
  }
  placeBosses(*model, state);
}

void MapController::dressCity(const TileState& state) {
  const Vec3 place = positionOf(state.tile);
  if (const auto effect = std::ranges::find(kSkinEffects, state.skin(), &SkinEffect::skin);
      effect != std::end(kSkinEffects))
    addEffect(effect->name, place + effect->offset);
  if (state.isProtected()) addOn(mapObjMgr->BuildProtectModel(), place + kShieldOffset);
  if (state.prestige() > 0) addEffect("star", place + kStarOffset);
  if (state.hasCastar()) addEffect("jinbi", place + kCastarOffset);
}

void MapController::dressAllianceCity(const TileState& state) {
  const Vec3 place = positionOf(state.tile);
  if (AllianceWarController::Instance().IsAllyCityUnderAttack() &&
      GameMain::getSeed().at("player.allianceId").toInt() == state.allianceCity->allianceId)
    addEffect("jinggao_icon", place);
  // Looking the tile up creates an empty entry if there is none. A city with hit points left loses
  // its fire; one at 0 gets a fire only if none burns yet, so repeated rebuilds neither stack
  // fires nor restart them.
  Ref<Node>& fire = m_displayFire[state.tile.name()];
  if (state.allianceCity->cityHp != 0)
    engine::destroy(std::exchange(fire, {}));
  else if (!fire)
    fire = ParticleMgr::GetInstance().CreateParticle("fire02", place);
}

// The three kinds of boss are asked for independently, so one tile can be refreshed by more than
// one of them.
void MapController::placeBosses(Node& model, const TileState& state) {
  const auto [x, y] = state.tile;
  if (auto& dragons = DragonWorldBossController::instance(); dragons.isWorldBoss(x, y)) {
    dragons.RefreshBossObj(model, x, y);
    const Datas& datas = Datas::Instance();
    // Kept per user and per world, and skipped while the boss id is 0, so that a known id is not
    // overwritten by none.
    if (const int bossId = dragons.GetCurBossId())
      engine::preferences::setInt(fmt::format("firstMeetDragonBoss_{}_{}", datas.tvuid(), datas.worldid()), bossId);
  }
  if (auto& personal = PersonalBossController::instance(); personal.isWorldBoss(x, y))
    personal.RefreshBossObj(model, x, y);
  if (auto& rallies = RallyBossSocketController::instance(); rallies.isWorldBoss(x, y))
    rallies.RefreshBossObj(model, x, y);
}

void MapController::addOn(Node& object, Vec3 position) {
  object.setPosition(position);
  addOns.emplace_back(object);
}

void MapController::addEffect(const std::string& name, Vec3 position) {
  addOns.emplace_back(ParticleMgr::GetInstance().CreateParticle(name, position));
}

// Models without a "worldLevel" child are left as they are. An empty level hides the label, which
// is how cities and mines lose theirs.
void MapController::showLevel(Node& model, std::optional<int> level) const {
  Node* label = model.find("worldLevel");
  if (!label) return;
  label->setActive(level.has_value());
  if (!level) return;
  label->setPosition(model.position() + kLevelOffset);
  auto& sprite = *label->get<engine::SpriteRenderer>();
  sprite.picture = engine::Picture::find(fmt::format("worldLevel_{}", *level));
  // A level that has no picture is made fully transparent.
  sprite.color.a = !sprite.picture ? 0 : model.name == lastHitName ? 1 : kUnselectedOpacity;
}

// Changes the labels in place, without a rebuild. The tile is read back from the model's name, and
// a model whose name is no tile name keeps its label as it is.
void MapController::UpdateLevelStatus() {
  // As a rebuild shows them: a pinch that shows the static map's level over a city would call a castle of level 10
  // one of level 1.
  for (const auto& model : m_diplayObjList)
    if (const auto tile = TileCoord::ofName(model->name))
      showLevel(*model, displayTileLevel ? levelShownOn(TileState::at(*tile)) : std::nullopt);
}

// The list is emptied before its objects are destroyed, and entries that no longer refer to an
// object are passed over.
void MapController::RemoveAddModel() {
  for (const auto& object : std::exchange(addOns, {})) {
    if (!object) continue;
    object->setActive(false);
    engine::destroy(object);
  }
}

// The final clearing, run from OnDestroy. Unlike ShowMap it destroys the models rather than
// handing them to mapObjMgr, and it also ends the fires, which RemoveAddModel does not touch.
void MapController::RemoveObj() {
  for (const auto& model : std::exchange(m_diplayObjList, {})) engine::destroy(model);
  for (const auto& [tile, fire] : std::exchange(m_displayFire, {})) engine::destroy(fire);
  RemoveAddModel();
}

}  // namespace vellgard
