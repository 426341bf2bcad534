/*
 * Keeps a tree of nodes in step with the map's data: a root, a node for each layer, and one for
 * each chunk that has tiles. A build first matches the layers to their infos, then makes and
 * places the nodes, and only then fills them with prefabs and meshes, since both hang on the
 * chunk's node. Layers and infos share their index throughout, which `InitDataStore` sets up. The
 * chunks' dirty flags decide which meshes are made anew, unless the build is forced.
 */
#include "city/racemap/RQMap.h"

#include "city/racemap/RQMeshBuilder.h"
#include "engine/world/Renderer.h"

namespace vellgard {
namespace {

constexpr float kDepthPerRow = 0.000001f;
constexpr float kBoundsDepth = 1000;

}  // namespace

VG_DESCRIBE(RQMap) {
  VG_FIELDS(width, height, numberOfRow, numberOfCol, yFactor, centerAtOrigin, MetrePerPixel, data,
            spriteCollectionList);
}

void RQMap::build(bool everyChunk) {
  if (spriteCollectionList.empty()) return;
  InitDataStore();
  CreateRenderData();
  for (int layerId = 0; layerId < std::ssize(layers); ++layerId) {
    RQLayer& layer = layers[layerId];
    for (int chunkId = 0; chunkId < std::ssize(layer.chunks); ++chunkId) {
      RQTileChunk& chunk = layer.chunks[chunkId];
      // Read after `CreateRenderData`, which sets the flag on chunks whose node is new. It is
      // cleared even if the chunk is empty; such a chunk has no node left to fill.
      const bool changed = std::exchange(chunk.dirty, false);
      if (chunk.IsEmpty()) continue;
      SpawnPrefabs(layerId, chunkId);
      if (everyChunk || changed)
        RQMeshBuilder::BuildForChunk(data.Layers()[layerId].tilePileOrder, *this, chunk, layer.chunkOffset(chunkId));
    }
  }
  if (OnAfterBuild) OnAfterBuild();
}

/// Gives each layer info its layer: the one that it had, or a new one with the authored tiles.
void RQMap::InitDataStore() {
  std::vector<RQLayer> aligned;
  for (const RQLayerInfo& info : data.Layers()) {
    // Matching is by hash, so a layer keeps its tiles and nodes when the infos are reordered. A
    // kept layer doesn't take the authored tiles again, so changes made to its chunks survive.
    const auto kept = std::find_if(layers.begin(), layers.end(), [&](const RQLayer& l) { return l.hash == info.hash; });
    if (kept != layers.end()) {
      aligned.push_back(std::move(*kept));
      layers.erase(kept);
      continue;
    }
    RQLayer& layer = aligned.emplace_back(info.hash, Vec2(width, height), numberOfCol, numberOfRow);
    for (const RQTile& tile : info.tiles) {
      // Only the choice of the chunk uses the clamped position; the tile keeps its own. In a map
      // 2048 wide with one column, x = 2048 would fall into column 1, which doesn't exist, while
      // 2047 falls into column 0.
      const Vec2 inside = glm::clamp(tile.SpritePos, Vec2(0), Vec2(width, height) - 1.f);
      if (RQTileChunk* chunk = layer.GetChunkBySpritePos(inside)) chunk->AddTile(tile);
    }
  }
  // What is left in the old list has no info any more.
  for (const RQLayer& dropped : layers) engine::destroy(dropped.stageObject);
  layers = std::move(aligned);
}

void RQMap::CreateRenderData() {
  if (!renderData) renderData = Node::create(node().name + " Render Data", &node());
  float depth = 0;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const RQLayerInfo& info = data.Layers()[i];
    RQLayer& layer = layers[i];
    // Fixed depths stand alone, otherwise they add up from the second layer on: z of 0, 0.1 and
    // 0.1 gives 0, -0.1 and -0.2, so later layers lie nearer. The first layer's own z is then not
    // used.
    if (data.layersFixedZ)
      depth = -info.z;
    else if (i > 0)
      depth -= info.z;
    if (!layer.stageObject) layer.stageObject = Node::create(info.name, renderData);
    layer.stageObject->setLocalPosition({0, 0, depth});
    layer.stageObject->layer = info.loomLayer;
    placeChunks(layer, info);
  }
}

void RQMap::placeChunks(RQLayer& layer, const RQLayerInfo& info) {
  for (int chunkId = 0; chunkId < std::ssize(layer.chunks); ++chunkId) {
    RQTileChunk& chunk = layer.chunks[chunkId];
    if (chunk.IsEmpty()) {
      chunk.DestroyGameData();
      continue;
    }
    // Chunks are numbered row by row: with 3 columns, chunk 7 is in row 2, column 1.
    const int row = chunkId / layer.numberOfCol;
    if (!chunk.stageObject) {
      chunk.stageObject = Node::create(fmt::format("Chunk{} {}", row, chunkId % layer.numberOfCol), layer.stageObject);
      // A new node has no mesh yet, so the chunk must be built even if its tiles are unchanged.
      chunk.dirty = true;
    }
    // Each higher row lies a trace farther back, so that where chunks overlap the lower one is in
    // front.
    chunk.stageObject->setLocalPosition({PixelToMetre(layer.chunkOffset(chunkId)), float(row) * kDepthPerRow});
    chunk.stageObject->layer = info.loomLayer;
    chunk.stageObject->getOrAdd<engine::MeshRenderer>().sortingOrder = data.useSortingLayers ? info.sortingOrder : 0;
  }
}

void RQMap::SpawnPrefabs(int layerId, int chunkId) {
  const RQLayer& layer = layers[layerId];
  const RQTileChunk& chunk = layer.chunks[chunkId];
  for (int tileId = 0; tileId < std::ssize(chunk.tiles()); ++tileId) {
    const RQTile& tile = chunk.tiles()[tileId];
    const Node* prefab = data.GetPrefab(tile.spriteCollectionId, tile.SpriteId);
    if (!prefab) continue;
    // An instance that exists is only renamed and placed again, so repeated builds don't pile up
    // clones.
    Ref<Node>& instance = prefabInstanceList[{layerId, chunkId, tileId}];
    if (!instance) instance = engine::clone(*prefab, chunk.stageObject);
    instance->name = prefab->name;
    const Vec2 place = PixelToMetre(tile.SpritePos - layer.chunkOffset(chunkId));
    instance->setLocalPosition({place, RQMeshBuilder::CalcExtraZFromPos(data.Layers()[layerId].tilePileOrder, place)});
  }
}

void RQMap::UpdateRenderDataPosition() {
  if (renderData) renderData->setPosition(node().position());
}

void RQMap::ResetTintColor() {
  if (!renderData) return;
  for (auto* renderer : renderData->getAllInTree<engine::Renderer>(false))
    for (const auto& material : renderer->materials()) material->setColor(engine::Material::kTint, Color::white());
}

// An index beyond the last layer hides them all.
void RQMap::ShowLayerOnly(std::size_t index) {
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i].stageObject) layers[i].stageObject->setActive(i == index);
}

engine::Bounds RQMap::bounds() const {
  const Vec2 size = Vec2(node().localScale()) * PixelToMetre({width, height});
  // The node stands at the bottom left corner unless the map is centred, hence the half size. At
  // 0.01 metres a pixel, 2048 pixels at scale 1 make 20.48. The box is deep along z because
  // `IsPosInside` tests at depth 0, while the node may lie farther back.
  return {node().position() + Vec3(centerAtOrigin ? Vec2(0) : size / 2.f, 0), {size, kBoundsDepth}};
}

bool RQMap::IsPosInside(float x, float y) const { return bounds().overlaps({{x, y, 0}, Vec3(0)}); }

}  // namespace vellgard
