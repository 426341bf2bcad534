// The known mines of the world map, the player's marches that work them, and the picks that working them takes.
#pragma once

#include "Map/mines/MineData.h"
#include "core/Singleton.h"
#include "march/QueueItem.h"

namespace vellgard {

/// The wait between two scans for mines. It stands in no queue: the scan page steps it.
struct ScanMineVO : QueueItem {
  ScanMineVO() { classType = ScanTileQueue; }
};

class MineMgr : public engine::Tracked {
 public:
  static MineMgr& Instance() { return PerSession<MineMgr>::get(); }

  void SyncSettings(const Hash& mineOption);
  /// A mine with no more than this left counts as almost drained.
  std::int64_t PoorDrain() const { return pDrain; }
  std::int64_t RichDrain() const { return rDrain; }
  /// The watchtower level from which the centre of a scan can be chosen.
  int LevelToFreeScan() const { return levelToFreeScan; }
  /// True while scanning is switched on.
  bool SysLockState() const { return sysLockState; }
  const Shared<ScanMineVO>& ScanVO() const { return scanVO; }

  /// Replaces the known mines by those of a refresh.
  void UpdateDatas(const Hash& answer);
  /// Takes one mine's latest record from an answer of the refresh, leaving the other known mines as they are.
  void UpdateMine(int tileId, const Hash& answer);
  void UpdateMining(const Hash& cities);
  void UpdateMineDataByMarchId(int marchId, const Hash& record);
  void AddMarchId(int tileId, int marchId);
  void RmMarchId(int marchId);
  void Clear() { MineDic.clear(); }
  Shared<MineData> GetMineById(int tileId) const;
  Shared<MineData> GetMineByName(std::string_view tileName) const;
  Shared<MineData> GetMineByCoor(int x, int y) const;
  bool IsMineTile(int tileId) const { return MineDic.contains(tileId); }
  /// 0 when it is unknown.
  std::int64_t miningEndOf(int tileId) const;

  // Picks. Only the server adds to them.
  void syncEnergySeed();
  int GetEnergyCount() const { return _CurEnergy; }
  int GetMaxEnergyCount() const { return MAX_Energy; }
  /// Offers another pick, unless they are full.
  void CheckAddMineEnergy();
  /// Lays the shared message dialog out as that offer, and returns its options.
  Hash openBuyEnergy();
  /// A cost of -1 uses an item that the player owns.
  void useEnergyitem(int cost, int itemId, std::function<void()> callback);

 private:
  int pickPrice() const;

  Shared<ScanMineVO> scanVO = makeShared<ScanMineVO>();
  std::map<int, Shared<MineData>> MineDic;
  std::map<int, int> MineMarchIdsDic;  ///< March by tile.
  std::map<int, int> MarchMineIdsDic;  ///< Tile by march.
  int levelToFreeScan = 0;
  bool sysLockState = false;
  std::int64_t pDrain = 0, rDrain = 0;

  int MAX_Energy = 0, _CurEnergy = 0;
  int _CurItemOrder = 0;  ///< How many have been bought or used; it selects the price.
  int baseItemId = 0;
  Hash buyInfo;
};

}  // namespace vellgard
