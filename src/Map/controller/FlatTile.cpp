#include "Map/controller/FlatTile.h"

#include "Map/controller/TileState.h"
#include "Map/data/MapView.h"
#include "alliance_war/AllianceCityMgr.h"
#include "bosses/DragonWorldBossController.h"
#include "bosses/PersonalBossController.h"
#include "bosses/RallyBossSocketController.h"
#include "city/GDS_Building.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "engine/world/Renderer.h"
#include "gamedata/assets/TextureMgr.h"
#include "gamedata/assets/TextureType.h"

namespace vellgard {
namespace {

using namespace Constant::TileType;
using engine::Picture;

constexpr const char* kStandIn = "w_50_1_1";
constexpr int kCastle = 0;

std::string cityPicture(const TileState& state) {
  if (!state.record) return kStandIn;
  if (state.info.iUserId == 0) return fmt::format("Barbarian_{}_1", terrainGroup(state.info.iLevel));
  // Look 0 means protected; otherwise the castle's picture number is clamped to 1 to 3, so a 5 is
  // drawn as 3. Without an owner record the look stays 1. Skins 99 and 100 fill the last part of
  // the name, so look 2 with skin 99 gives "w_51_2_1_99".
  int look = 1;
  if (state.isProtected())
    look = 0;
  else if (state.owner)
    look = std::clamp(Global::INT32(GDS_Building::instance().getBuildingImgName(kCastle, state.info.iLevel)), 1, 3);
  const int skin = state.skin();
  return fmt::format("w_51_{}_1_{}", look, skin == 99 || skin == 100 ? skin : state.owner.child("r").toInt());
}

std::string FetchMineTexture(const MineData& mine) {
  const auto [category, state] = lookOf(mine);
  return fmt::format("w_60_{}{}_1", category, state);
}

void show(engine::SpriteRenderer& sprite, Picture picture) {
  // Tested before the move below, which may leave the parameter empty. An empty picture hides the
  // sprite.
  sprite.setEnabled(bool(picture));
  sprite.picture = std::move(picture);
}

Picture icon(const std::string& name) { return Picture::find("Textures/UI/icon_else/" + name); }

/// The kind of monster on a tile, asked in the order in which the 3D map places their models; none for a tile
/// without one.
const char* bossBadge(TileCoord tile) {
  if (DragonWorldBossController::instance().isWorldBoss(tile.x, tile.y)) return "map_boss_dragon";
  if (PersonalBossController::instance().isWorldBoss(tile.x, tile.y)) return "map_boss_personal";
  if (RallyBossSocketController::instance().isWorldBoss(tile.x, tile.y)) return "map_boss_rally";
  return nullptr;
}

Picture levelPiece(std::string_view stem, int number) {
  return Picture::find(fmt::format("Textures/UI/Level/{}{}", stem, number));
}

}  // namespace

VG_DESCRIBE(FlatTile) { VG_FIELDS(land, flag, TileFlag, castar, level, prestigeLv, level_l, level_h, boss); }

std::string FlatTile::pictureOf(const TileState& state) {
  // Comes before the type, so an alliance city gets its own picture whatever type the tile
  // reports.
  if (state.allianceCity) return fmt::format("w_70_{}_1", allianceCityGroup(state.allianceCity->cityLevel));
  switch (state.info.iType) {
    case BOG:
      return "w_0_1_1";
    case MINE:
      return state.mine ? FetchMineTexture(*state.mine) : kStandIn;
    case CITY:
      return cityPicture(state);
    default:
      return fmt::format("w_{}_{}_1", state.info.iType, terrainGroup(state.info.iLevel));
  }
}

void FlatTile::setTexture(TileCoord tile, bool showsLevels) {
  node().name = tile.name();
  // Needed because the steps below only switch sprites on; the marks of the previous tile would
  // stay otherwise.
  for (const auto& sprite : {land, flag, TileFlag, castar, level, prestigeLv, level_l, level_h, boss})
    sprite->setEnabled(false);
  const TileState state = TileState::at(tile);
  const int kind = state.info.iType;
  // For type -1 the object keeps its new name but shows nothing.
  if (kind == -1) return;
  if (const char* badge = bossBadge(tile)) show(*boss, icon(badge));

  const Picture picture = Picture::find("Textures/UI/map/" + pictureOf(state));
  show(*land, picture ? picture : Picture::load(kStandIn));
  if (state.hasCastar()) show(*castar, icon("world_castar_icon"));
  // A stranger's flag uses the picture that TileFlag already has; the other codes choose a cloth
  // by name.
  if (const int code = state.flag(); code == MapView::Stranger)
    TileFlag->setEnabled(true);
  else if (code != MapView::NoFlag)
    show(*flag, icon("icon_map_view_flag_" + flagCloth(code)));

  if (state.allianceCity || kind == BOG || kind == MINE) return;
  // Wilds and cities without an owner show their level only on request. A player's city ignores
  // showsLevels and is marked only if it has prestige.
  if (kind != CITY || state.info.iUserId == 0) {
    if (showsLevels) showLevelObj(state.info.iLevel, 0);
  } else if (state.record && state.prestige() > 0) {
    showLevelObj(state.info.iLevel, state.prestige());
  }
}

std::string FlatTile::badge() const { return boss->enabled() && boss->picture ? boss->picture.name() : ""; }

void FlatTile::showLevelObj(int tileLevel, int prestige) {
  show(*level, TextureMgr::instance().LoadTextureByPath("Textures/UI/Level/Shield", TextureType::RACE_DIFF));
  // A star replaces the digits, so the level is not drawn for a city with prestige.
  if (prestige > 0) return show(*prestigeLv, levelPiece("Star", prestige));
  const bool hasTens = tileLevel > 9;
  if (hasTens) show(*level_h, levelPiece("lv", tileLevel / 10));
  const Vec3 tens = level_h->node().localPosition();
  // The units mirror the tens: for level 12 the 1 stands at x and the 2 at -x, while the 7 of
  // level 7 is centred at 0. Height and depth come from level_h even when it is hidden.
  level_l->node().setLocalPosition({hasTens ? -tens.x : 0, tens.y, tens.z});
  show(*level_l, levelPiece("lv", tileLevel % 10));
}

}  // namespace vellgard
