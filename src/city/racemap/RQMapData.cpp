/*
 * Reads tiles and building slots from lists of numbers, and holds the tiles of a layer in a grid
 * of chunks. A position in map pixels leads to a chunk through the division by `chunkSize`, and
 * `chunkOffset` leads back to the chunk's lower left corner. Adding or removing a tile through the
 * chunk marks it dirty, which tells the map to make its mesh again. Lookups by id or index answer
 * null when nothing fits.
 */
#include "city/racemap/RQMapData.h"

#include "engine/gui/Codecs.h"

template <>
struct engine::Codec<vellgard::RQTile> {
  static void read(vellgard::RQTile& tile, const Data& data, Loader&) {
    // For example, [0, 16777219, 100, 50] is sprite 3 with kFlipX, at (100, 50) and scale 1. As a
    // float, an id such as 16777217 would become 16777216, and so another sprite. A fifth number
    // scales both axes alike.
    const auto numbers = data.numbers(4, 5);
    // The flags of a sprite id lie beyond the precision of a float.
    tile = {saturate<int>(numbers[0]), saturate<int>(data.list()[1].number()), Vec2(numbers[2], numbers[3]),
            Vec2(numbers.size() > 4 ? numbers[4] : 1)};
  }
};

template <>
struct engine::Codec<vellgard::RQBuildingSlot> {
  static void read(vellgard::RQBuildingSlot& slot, const Data& data, Loader&) {
    const auto numbers = data.numbers(3, 3);
    slot = {saturate<int>(numbers[0]), Vec2(numbers[1], numbers[2])};
  }
};

namespace vellgard {

VG_DESCRIBE(RQSprite) { VG_FIELDS(picture, pivot); }
VG_DESCRIBE(RQSpriteCollection) { VG_FIELDS(sprites); }
VG_DESCRIBE(RQLayerInfo) { VG_FIELDS(name, hash, z, loomLayer, sortingOrder, tilePileOrder, tiles); }
VG_DESCRIBE(RQMapBuildingInfo) { VG_FIELDS(buildingSlotList); }
VG_DESCRIBE(RQMapData) { VG_FIELDS(layersFixedZ, useSortingLayers, tileMapLayers, prefabsList, buildingInfo); }

void RQTileChunk::AddTile(const RQTile& tile) {
  tiles_.push_back(tile);
  dirty = true;
}

// Later tiles move down by one, so a `tileId` fetched earlier may no longer fit. To remove several
// tiles of one chunk, begin with the highest index. An index out of range changes nothing and
// leaves the flag alone.
void RQTileChunk::RemoveTile(std::size_t index) {
  if (index >= tiles_.size()) return;
  tiles_.erase(tiles_.begin() + std::ptrdiff_t(index));
  dirty = true;
}

// The tiles stay; with the reference emptied, the map makes a new node once it needs one.
void RQTileChunk::DestroyGameData() { engine::destroy(std::exchange(stageObject, {})); }

// Counts below 1 are raised to 1, which avoids a division by zero. `chunkSize` reads
// `numberOfCol`, so that member must stay declared before it. A size of 2048 by 2048 with 4
// columns and 2 rows gives 8 chunks of 512 by 1024.
RQLayer::RQLayer(int layerHash, Vec2 size, int columns, int rows)
    : hash(layerHash),
      numberOfCol(std::max(columns, 1)),
      chunkSize(size / Vec2(numberOfCol, std::max(rows, 1))),
      chunks(std::size_t(numberOfCol * std::max(rows, 1))) {}

int RQLayer::CalcChunkIndexBySpritePos(Vec2 pixel) const {
  // In that grid the pixel (600, 1100) is in cell (1, 1), which is chunk 1 + 4 * 1 = 5.
  const Vec2 cell = glm::trunc(pixel / chunkSize);
  return engine::saturate<int>(cell.x + float(numberOfCol) * cell.y);
}

RQTileChunk* RQLayer::GetChunkBySpritePos(Vec2 pixel) {
  const int index = CalcChunkIndexBySpritePos(pixel);
  return index >= 0 && index < std::ssize(chunks) ? &chunks[index] : nullptr;
}

Vec2 RQLayer::chunkOffset(int chunkId) const { return Vec2(chunkId % numberOfCol, chunkId / numberOfCol) * chunkSize; }

// Compares the tiles' positions, not the extent of their pictures. The result holds copies: to
// change the map, go back to the chunk by `chunkId` and `tileId`.
RQTileSelection RQLayer::FetchTilesByBounds(Vec2 min, Vec2 max) const {
  RQTileSelection selection;
  for (int chunkId = 0; chunkId < std::ssize(chunks); ++chunkId) {
    const auto& tiles = chunks[chunkId].tiles();
    for (int tileId = 0; tileId < std::ssize(tiles); ++tileId) {
      const Vec2 place = tiles[tileId].SpritePos;
      if (place.x >= min.x && place.x <= max.x && place.y >= min.y && place.y <= max.y)
        selection.push_back({tiles[tileId], chunkId, tileId});
    }
  }
  return selection;
}

const RQBuildingSlot* RQMapBuildingInfo::GetSlotInfo(int slotId) const {
  const auto found = std::find_if(buildingSlotList.begin(), buildingSlotList.end(),
                                  [slotId](const RQBuildingSlot& slot) { return slot.slotId == slotId; });
  return found == buildingSlotList.end() ? nullptr : &*found;
}

const std::vector<RQLayerInfo>& RQMapData::Layers() {
  // The hash is a constant, so that later builds recognise the default layer and keep its chunks.
  constexpr int kDefaultLayerHash = 0x70d32b98;
  if (tileMapLayers.empty()) {
    RQLayerInfo& layer = tileMapLayers.emplace_back();
    layer.name = "Layer 0";
    layer.hash = kDefaultLayerHash;
    layer.z = 0;
  }
  return tileMapLayers;
}

Node* RQMapData::GetPrefab(int collection, int sprite) const {
  if (collection < 0 || collection >= std::ssize(prefabsList)) return nullptr;
  const auto& prefabs = prefabsList[collection];
  return sprite >= 0 && sprite < std::ssize(prefabs) ? prefabs[sprite].get() : nullptr;
}

}  // namespace vellgard
