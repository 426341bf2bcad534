// What a city map is made of: freely placed sprites in layers and chunks, and the places of the building slots.
#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "engine/render/Picture.h"

namespace engine {
class Material;
}

namespace vellgard {

/// Along the view; larger is farther.
namespace RQMapDepth {
inline constexpr float CAMERA_Z = -10, BUILDING_Z = 200, MAP_Z = 300, LEVEL_Z_OFFSET = -10;
/// Whatever stands lower on the screen is in front.
constexpr float GetBuildingDepth(float y) { return 2 * y + BUILDING_Z; }
}  // namespace RQMapDepth

enum class RQTilePileOrder {
  AscWithY,
  DscWithY,
  AscWithYAndX,
  DscWithYAndX,
  AscWithYAndDscWithX,
  DscWithYAndAscWithX,
  AscWithX,
  DscWithX
};
VG_ENUM(RQTilePileOrder, AscWithY, DscWithY, AscWithYAndX, DscWithYAndX, AscWithYAndDscWithX, DscWithYAndAscWithX,
        AscWithX, DscWithX);

struct RQSprite : engine::Described {
  VG_CLASS(RQSprite, engine::Described)
  engine::Picture picture;
  Vec2 pivot{0.5f};  ///< The point that lies on the tile's position, as a share of the picture from its bottom left.
};

struct RQSpriteCollection : engine::Described {
  VG_CLASS(RQSpriteCollection, engine::Described)
  std::vector<RQSprite> sprites;
  /// One for each sheet that the sprites lie on, made as the map is built.
  std::vector<Shared<engine::Material>> materials;
};

/// In templates: `[collection, sprite, x, y]`, and optionally a scale.
struct RQTile {
  static constexpr int kNoSprite = -1, tileMask = 0xFFFFFF;
  static constexpr int kFlipX = 1 << 24, kFlipY = 1 << 25, kTurned = 1 << 26;

  void Move(float dx, float dy) { SpritePos += Vec2(dx, dy); }

  int spriteCollectionId = 0;
  int SpriteId = kNoSprite;  ///< The index in the collection, and the flags above.
  Vec2 SpritePos{0};         ///< Map pixels, y up.
  Vec2 scale{1};
};

class RQTileChunk {
 public:
  void AddTile(const RQTile& tile);
  void RemoveTile(std::size_t index);
  const std::vector<RQTile>& tiles() const { return tiles_; }
  bool IsEmpty() const { return tiles_.empty(); }
  void DestroyGameData();

  Ref<Node> stageObject;
  bool dirty = false;  ///< The tiles have changed since the last build.

 private:
  std::vector<RQTile> tiles_;
};

struct RQTileEx {
  RQTile realTile;
  int chunkId, tileId;
};
using RQTileSelection = std::vector<RQTileEx>;

struct RQLayer {
  RQLayer(int layerHash, Vec2 size, int columns, int rows);

  int CalcChunkIndexBySpritePos(Vec2 pixel) const;
  /// Null outside the layer.
  RQTileChunk* GetChunkBySpritePos(Vec2 pixel);
  /// In map pixels.
  Vec2 chunkOffset(int chunkId) const;
  /// Both ends are included.
  RQTileSelection FetchTilesByBounds(Vec2 min, Vec2 max) const;

  int hash;
  int numberOfCol;
  Vec2 chunkSize;
  std::vector<RQTileChunk> chunks;
  Ref<Node> stageObject;
};

struct RQLayerInfo : engine::Described {
  VG_CLASS(RQLayerInfo, engine::Described)
  std::string name;
  int hash = 0;
  float z = 0.1f;
  int loomLayer = 0;
  int sortingOrder = 0;
  RQTilePileOrder tilePileOrder = RQTilePileOrder::DscWithY;
  /// As authored; the map deals them out to its chunks when it first makes the layer.
  std::vector<RQTile> tiles;
};

/// In templates: `[id, x, y]`.
struct RQBuildingSlot {
  int slotId = 0;
  Vec2 slotPos{0};  ///< Map pixels.
};

struct RQMapBuildingInfo : engine::Described {
  VG_CLASS(RQMapBuildingInfo, engine::Described)
  /// Null when there is no such slot.
  const RQBuildingSlot* GetSlotInfo(int slotId) const;

  std::vector<RQBuildingSlot> buildingSlotList;
};

struct RQMapData : engine::Described {
  VG_CLASS(RQMapData, engine::Described)
  /// There is always at least one.
  const std::vector<RQLayerInfo>& Layers();
  /// The template that stands in for a sprite; null for most.
  Node* GetPrefab(int collection, int sprite) const;

  bool layersFixedZ = false;
  bool useSortingLayers = false;
  std::vector<RQLayerInfo> tileMapLayers;
  std::vector<std::vector<Ref<Node>>> prefabsList;
  RQMapBuildingInfo buildingInfo;
};

}  // namespace vellgard
