// One mine of the world map: its stock, and who works it.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

class MineData : public engine::Record {
 public:
  static constexpr int kPoor = 1, kRich = 2;

  MineData() = default;
  /// From a tile record or a mining record.
  explicit MineData(const Hash& record);
  /// Takes the occupant, the stock and the progress; what the record leaves out is kept.
  void UpdateData(const Hash& record);

  int tileId = 0, xCoord = 0, yCoord = 0;
  std::string tileName;
  int tileType = 0, tileCate = 0, level = 0;
  int tRs = 0, rRs = 0;  ///< The whole stock, and what is left of it.
  std::vector<std::string> rewardArr;

  // The occupant; `uid` is 0 without one.
  int uid = 0, cityId = 0, allianceId = 0, uRace = 0;
  std::string uName, alName, glory;
  std::int64_t uMight = 0;
  bool Self = false;
  std::int64_t mST = 0, mET = 0;  ///< When the mining began, and when it ends.
  int myTRs = 0, myMRs = 0;       ///< The player's load, and what has been dug of it; -1 without a share.

 private:
  void readStock(const Hash& block);
};

}  // namespace vellgard
