/*
 * Gathers what is known about a tile into one TileState and derives from it what the maps draw.
 * TileState::at joins the server's record with the mines, the alliance cities and the owner's user
 * entry, or falls back on the static map, and the other functions only read the result.
 */
#include "Map/controller/TileState.h"

#include <charconv>

#include "Map/data/MapMemCache.h"
#include "Map/data/MapView.h"
#include "Map/mines/MineMgr.h"
#include "alliance_war/AllianceCityMgr.h"
#include "city/GDS_Building.h"
#include "core/Constant.h"

namespace vellgard {
namespace {

constexpr int kFirstSkin = 61, kLastSkin = 100;
constexpr int kCastle = 0;
constexpr int kBeginnerProtection = 2, kTruce = 3;

}  // namespace

// A tile off the map keeps the defaults, and so does the info of a record that lacks its kind or
// level, though that record itself is kept.
TileState TileState::at(TileCoord tile) {
  TileState state{tile};
  if (!tile.isOnMap()) return state;
  const MapMemCache& cache = MapMemCache::instance();
  const Hash record = state.record = cache.getTileInfoData(tile.x, tile.y);
  if (!record) {
    state.info = MapData::getInstance().GetTileInfo(tile.x, tile.y);
    return state;
  }
  if (!record.has("tileType") || !record.has("tileLevel")) return state;

  const int tileId = record["tileId"].toInt();
  state.mine = MineMgr::Instance().GetMineById(tileId);
  state.allianceCity = AllianceCityMgr::Instance().GetCityByTileId(tileId);
  state.info.iType = state.mine ? Constant::TileType::MINE : record["tileType"].toInt();
  state.info.iLevel = std::max(record["tileLevel"].toInt(), 0);
  state.info.iUserId = record["tileUserId"].toInt();
  // Other kinds leave owner empty.
  if (state.info.iType == Constant::TileType::CITY)
    state.owner = cache.getUserInfoData(fmt::format("u{}", state.info.iUserId));
  return state;
}

int TileState::skin() const {
  constexpr std::string_view kPrefix = "city_";
  const std::string name = record.child("tileImgName").toText();
  if (!name.starts_with(kPrefix)) return 0;
  // Stays 0 if no number can be read, as in "city_", or if it overflows; the name then fails the
  // comparison below.
  int number = 0;
  std::from_chars(name.data() + kPrefix.size(), name.data() + name.size(), number);
  // Only the name itself: "city_087" or "city_87b" is another picture.
  if (name != fmt::format("{}{}", kPrefix, number)) return 0;
  return number >= kFirstSkin && number <= kLastSkin ? number : 0;
}

bool TileState::isProtected() const {
  const int status = owner.child("w").toInt();
  return status == kBeginnerProtection || status == kTruce;
}

int TileState::prestige() const {
  return GDS_Building::instance().getPrestigeDataFromRealLv(kCastle, info.iLevel).prestige;
}

// Without a record there is no flag, and checkFlag is not asked.
int TileState::flag() const { return record ? MapView::instance().checkFlag(record, info.iType) : MapView::NoFlag; }

// Levels up to 3 give 1, 4 to 6 give 2, and 7 upwards give 3.
int terrainGroup(int level) { return level < 4 ? 1 : level < 7 ? 2 : 3; }

// Three levels to a group, without an upper limit: 3 gives 1, 4 gives 2, 10 gives 4. Levels below
// 1 count as 1.
int allianceCityGroup(int level) { return (std::max(level, 1) - 1) / 3 + 1; }

MineLook lookOf(const MineData& mine) {
  const MineMgr& mines = MineMgr::Instance();
  // Each category has its own threshold, and exactly reaching it is not plenty. Any other category
  // gets state 2.
  const bool hasPlenty =
      (mine.tileCate == 1 && mine.rRs > mines.PoorDrain()) || (mine.tileCate == 2 && mine.rRs > mines.RichDrain());
  return {mine.tileCate, hasPlenty ? 1 : 2};
}

std::string flagCloth(int flag) {
  // Positive numbers are the order of an own city, so they are taken before the named flags are
  // compared.
  if (flag > 0) return fmt::format("yellow_{}", flag);
  return flag == MapView::Friendly || flag == MapView::FriendlyMine ? "blue_1" : "red_1";
}

}  // namespace vellgard
