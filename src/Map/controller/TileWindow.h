// Rectangles of tiles: the one that a map shows, and the blocks that it has to fetch for it.
#pragma once

#include <string>
#include <vector>

#include "Map/data/TileCoord.h"

namespace vellgard {

struct TileWindow {
  TileCoord start;  ///< Top left; it may lie off the map.
  int width = 0, height = 0;

  TileCoord last() const { return {start.x + width - 1, start.y + height - 1}; }
  TileCoord centre() const { return {start.x + width / 2, start.y + height / 2}; }
  /// The whole blocks that cover what of it lies on the map.
  TileWindow inBlocks() const;
  /// Their names, column by column.
  std::vector<std::string> blockNames() const;
  /// Whether it leaves `region` by more than so many tiles on a side that is not the edge of the map.
  bool reachesPast(const TileWindow& region, int slackBefore, int slackAfter) const;
  bool operator==(const TileWindow&) const = default;
};

}  // namespace vellgard
