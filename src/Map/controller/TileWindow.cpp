/*
 * Rounds a window of tiles out to whole blocks, names those blocks, and tells whether a view has
 * outgrown a given region; tiles count from 1.
 */
#include "Map/controller/TileWindow.h"

#include "core/Constant.h"

namespace vellgard {

using Constant::Map::BLOCK_TILE_CNT;

TileWindow TileWindow::inBlocks() const {
  // Integer division drops the rest: were a block 5 tiles wide, tiles 1 to 5 would give 1, and 6
  // would give 6.
  const auto blockStart = [](int tile) { return (tile - 1) / BLOCK_TILE_CNT * BLOCK_TILE_CNT + 1; };
  const TileCoord from = start.clamped(), to = last().clamped();
  const TileCoord first{blockStart(from.x), blockStart(from.y)};
  return {first, blockStart(to.x) + BLOCK_TILE_CNT - first.x, blockStart(to.y) + BLOCK_TILE_CNT - first.y};
}

std::vector<std::string> TileWindow::blockNames() const {
  const TileWindow region = inBlocks();
  std::vector<std::string> names;
  for (int x = region.start.x; x <= region.last().x; x += BLOCK_TILE_CNT)
    for (int y = region.start.y; y <= region.last().y; y += BLOCK_TILE_CNT)
      names.push_back(Constant::Map::TileServerBlockName(x, y));
  return names;
}

bool TileWindow::reachesPast(const TileWindow& region, int slackBefore, int slackAfter) const {
  // Both corners are clamped after the slack is taken off, so a view that hangs over the edge of
  // the map does not ask for tiles beyond it.
  const TileCoord from = TileCoord{start.x + slackBefore, start.y + slackBefore}.clamped();
  const TileCoord to = TileCoord{last().x - slackAfter, last().y - slackAfter}.clamped();
  return from.x < region.start.x || from.y < region.start.y || to.x > region.last().x || to.y > region.last().y;
}

}  // namespace vellgard
