// One mine of the world map.
#pragma once

namespace vellgard {

class MineData {
 public:
  int tileId = 0, xCoord = 0, yCoord = 0;
  int tileCate = 0;  ///< 1 poor, 2 rich.
  int rRs = 0;       ///< The remaining stock.
  int uid = 0, cityId = 0, allianceId = 0;
};

}  // namespace vellgard
