/*
 * Keeps the tile blocks most recently merged at the front, and beside them two lists of users and
 * alliances in the same order. `updateBlock` merges an answer into a block and makes room by
 * dropping the oldest one that no request is using. `updateAdditionInfo` should follow it, because
 * `prune` measures the age of users and alliances against the oldest block left.
 */
#include "Map/data/MapMemCache.h"

#include <algorithm>

#include "Map/data/TileCoord.h"
#include "app/GameMain.h"
#include "core/Constant.h"

namespace vellgard {
namespace {

void mergeTiles(const Hash& cached, const Hash& answer, TileCoord origin) {
  for (int column = 1; column <= Constant::Map::BLOCK_TILE_CNT; ++column) {
    for (int row = 1; row <= Constant::Map::BLOCK_TILE_CNT; ++row) {
      // The origin in a block's name lies one before its first tile on both axes, so the counts
      // start at 1.
      const std::string name = TileCoord{origin.x + column, origin.y + row}.name();
      const Hash news = answer.child(name);
      if (!news) continue;
      const Hash record = cached.ensure(name);
      // Keys are set one by one, so whatever the answer leaves out of a tile keeps its old value.
      for (const auto& [key, value] : news) record.set(key, value);
    }
  }
}

void renameIn(const Hash& record, std::string_view key, const std::string& name) {
  // An uncached record has no such key, so a new name never creates a partial record.
  if (record.has(key)) record.setLeaf(key, name);
}

}  // namespace

Hash MapMemCache::getTileInfoData(int x, int y) const {
  const auto block = findBlock(Constant::Map::TileServerBlockName(x, y));
  return block ? block->data.child(TileCoord{x, y}.name()) : Hash();
}

Hash MapMemCache::getTileInfoData(std::string_view tileName) const {
  const auto tile = std::ranges::count(tileName, '_') == 3 ? TileCoord::ofName(tileName) : std::nullopt;
  return tile ? getTileInfoData(tile->x, tile->y) : Hash();
}

Shared<MapMemCache::BlockData> MapMemCache::findBlock(std::string_view name) const {
  for (const auto& block : cacheBlocks)
    if (block->name == name) return block;
  return {};
}

Hash MapMemCache::findAdditionInfo(std::string_view name, const SideTable& list) {
  const auto found = std::ranges::find(list, name, &AdditionInfoData::name);
  return found == list.end() ? Hash() : found->data;
}

void MapMemCache::clear() {
  cacheBlocks.clear();
  cacheUserInfos.clear();
  cacheAllianceInfos.clear();
}

Shared<MapMemCache::BlockData> MapMemCache::updateBlock(const std::string& blockName, const Hash& data) {
  auto block = findBlock(blockName);
  if (!block) block = makeShared<BlockData>();
  // The block is taken out before the size is checked. Refreshing one of 50 cached blocks leaves
  // 49 and evicts nothing, and putting it back at the front keeps the list ordered by age.
  std::erase(cacheBlocks, block);
  block->name = blockName;
  block->lastUpdateTime = GameMain::unixtime();
  if (const auto origin = TileCoord::ofName(blockName)) mergeTiles(block->data, data, *origin);
  if (cacheBlocks.size() >= CACHE_BLOCK_MAX_SIZE) evictOne();
  cacheBlocks.insert(cacheBlocks.begin(), block);
  return block;
}

void MapMemCache::evictOne() {
  // The search runs from the back, where the oldest blocks are, and passes over those with
  // requests in flight. If all are in use none is dropped, and the cache grows past its limit for
  // a while.
  const auto oldest =
      std::find_if(cacheBlocks.rbegin(), cacheBlocks.rend(), [](const auto& block) { return block->visitCnt < 1; });
  // The base of a reverse iterator points one element further on, so it is advanced once to erase
  // the very block that was found.
  if (oldest != cacheBlocks.rend()) cacheBlocks.erase(std::next(oldest).base());
}

MapMemCache::AdditionInfoData& MapMemCache::touch(SideTable& list, const std::string& name) {
  const Hash known = findAdditionInfo(name, list);
  std::erase_if(list, [&](const AdditionInfoData& entry) { return entry.name == name; });
  // The data is looked up before the old entry goes, so it moves along to the front. The reference
  // is good only until the list changes again.
  return *list.insert(list.begin(), {GameMain::unixtime(), name, known ? known : Hash::make()});
}

void MapMemCache::prune(SideTable& list, int fresh) const {
  // Without blocks the limit is 0 and nothing counts as older. With 5 entries of which 3 are
  // fresh, at most 2 are dropped.
  const std::int64_t oldest = hasData() ? cacheBlocks.back()->lastUpdateTime : 0;
  while (std::ssize(list) > fresh && list.back().lastUpdateTime < oldest) list.pop_back();
}

void MapMemCache::updateAdditionInfo(const Hash& allianceNames, const Hash& allianceMights, const Hash& userInfo) {
  if (userInfo.size() > 0) {
    // A user's record is replaced as a whole, whereas an alliance below has its two values set in
    // the record it already has.
    for (const auto& [name, user] : userInfo) touch(cacheUserInfos, name).data = user;
    prune(cacheUserInfos, userInfo.size());
  }
  if (!allianceNames || !allianceMights) return;
  for (const auto& [name, allianceName] : allianceNames) {
    const Hash alliance = touch(cacheAllianceInfos, name).data;
    alliance.set("allianceName", allianceName);
    alliance.set("allianceMight", allianceMights.child(name));
  }
  prune(cacheAllianceInfos, allianceNames.size());
}

void MapMemCache::onUserNameChanged(std::int64_t userId, const std::string& newName) {
  renameIn(getUserInfoData(fmt::format("u{}", userId)), "n", newName);
}

void MapMemCache::onCityNameChanged(int x, int y, const std::string& newName) {
  renameIn(getTileInfoData(x, y), "cityName", newName);
}

}  // namespace vellgard
