// Merges the tiles of a chunk into one mesh, back to front.
#pragma once

#include "city/racemap/RQMapData.h"

namespace vellgard {

class RQMap;

namespace RQMeshBuilder {

/// Gives the chunk's renderer one part for each sheet in use. `offset` is the chunk's corner, in map pixels.
void BuildForChunk(RQTilePileOrder order, RQMap& map, const RQTileChunk& chunk, Vec2 offset);
float CalcExtraZFromPos(RQTilePileOrder order, Vec2 position);

}  // namespace RQMeshBuilder
}  // namespace vellgard
