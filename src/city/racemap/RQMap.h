// A map of sprites, merged into one mesh for each chunk of each layer: the ground of a city, or a single building.
#pragma once

#include <functional>
#include <map>

#include "city/racemap/RQMapData.h"
#include "engine/world/Bounds.h"

namespace vellgard {

class RQMap : public Component {
  VG_CLASS(RQMap, Component)

  /// Brings the scene up to date with the chunks that changed. Does nothing without sprites.
  void Build() { build(false); }
  void ForceBuild() { build(true); }

  void UpdateRenderDataPosition();
  void DestroyRenderData() { engine::destroy(std::exchange(renderData, {})); }
  void ResetTintColor();
  void ShowLayerOnly(std::size_t index);

  Vec2 PixelToMetre(Vec2 pixels) const { return pixels * MetrePerPixel; }
  Vec2 MetreToPixel(Vec2 metres) const { return metres / MetrePerPixel; }
  /// Whole pixels only, cut towards zero.
  int MetreToPixel(float metres) const { return int(metres / MetrePerPixel); }
  engine::Bounds bounds() const;
  bool IsPosInside(float x, float y) const;

  void OnCreate() override { ForceBuild(); }

  float width = 2048, height = 2048;  ///< Map pixels.
  int numberOfRow = 1, numberOfCol = 1;
  int yFactor = 10;  ///< How much more y counts than x in the combined pile orders.
  bool centerAtOrigin = false;
  float MetrePerPixel = 0.01f;
  RQMapData data;
  std::vector<RQSpriteCollection> spriteCollectionList;

  std::vector<RQLayer> layers;
  /// The child that holds all that a build makes.
  Ref<Node> renderData;
  std::function<void()> OnAfterBuild;

 private:
  void build(bool everyChunk);
  void InitDataStore();
  void CreateRenderData();
  void placeChunks(RQLayer& layer, const RQLayerInfo& info);
  void SpawnPrefabs(int layerId, int chunkId);

  /// By layer, chunk and tile.
  std::map<std::array<int, 3>, Ref<Node>> prefabInstanceList;
};

}  // namespace vellgard
