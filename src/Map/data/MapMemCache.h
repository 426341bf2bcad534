// The blocks of the world map that the server has described, with the users and alliances that their tiles name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"

namespace vellgard {

class MapMemCache : public engine::Tracked {
 public:
  struct BlockData {
    std::int64_t lastUpdateTime = 0;
    std::string name;
    Hash data = Hash::make();  ///< Tile records by tile name.
    int request = 0;           ///< The number of the last request whose answer it holds.
    int visitCnt = 0;          ///< Requests in flight for it; it is not evicted meanwhile.
  };
  struct AdditionInfoData {
    std::int64_t lastUpdateTime = 0;
    std::string name;
    Hash data = Hash::make();
  };
  using SideTable = std::vector<AdditionInfoData>;

  static constexpr int UPDATE_DUARATION = 180;  ///< Seconds between refreshes.
  static constexpr std::size_t CACHE_BLOCK_MAX_SIZE = 50;

  static MapMemCache& instance() { return PerSession<MapMemCache>::get(); }

  // Each is empty for what is not cached.
  Hash getTileInfoData(int x, int y) const;
  Hash getTileInfoData(std::string_view tileName) const;
  /// By "u" + user id.
  Hash getUserInfoData(std::string_view name) const { return findAdditionInfo(name, cacheUserInfos); }
  /// By "a" + alliance id.
  Hash getAllianceInfoData(std::string_view name) const { return findAdditionInfo(name, cacheAllianceInfos); }
  Shared<BlockData> findBlock(std::string_view name) const;

  bool hasData() const { return !cacheBlocks.empty(); }
  void clear();
  /// Merges one block out of the "data" of an answer.
  Shared<BlockData> updateBlock(const std::string& blockName, const Hash& data);
  void updateAdditionInfo(const Hash& allianceNames, const Hash& allianceMights, const Hash& userInfo);
  void onUserNameChanged(std::int64_t userId, const std::string& newName);
  void onCityNameChanged(int x, int y, const std::string& newName);

  /// The most recently merged first.
  std::vector<Shared<BlockData>> cacheBlocks;

 private:
  static Hash findAdditionInfo(std::string_view name, const SideTable& list);
  void evictOne();
  /// Gives the entry of that name, now the newest.
  static AdditionInfoData& touch(SideTable& list, const std::string& name);
  /// Drops what is older than every block, but never the `fresh` entries at the front.
  void prune(SideTable& list, int fresh) const;

  SideTable cacheUserInfos, cacheAllianceInfos;
};

}  // namespace vellgard
