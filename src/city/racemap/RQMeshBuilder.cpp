/*
 * Turns the tiles of one chunk into a single mesh with one part for each material. The tiles are
 * sorted into their pile order, and each one that has a drawable sprite adds four corners to a
 * common vertex list and two triangles to the list of its material. Materials are shared through
 * the sprite collection, one for each texture, and are added as new textures turn up. The chunk's
 * node must exist beforehand, since the finished mesh goes to its renderer.
 */
#include "city/racemap/RQMeshBuilder.h"

#include "city/racemap/RQMap.h"
#include "engine/world/Renderer.h"

namespace vellgard::RQMeshBuilder {
namespace {

using engine::Material;
using engine::Mesh;

/// Tiles are laid in the rising order of this number. `yFactor` weighs y against x only where both count.
float rankInPile(RQTilePileOrder order, Vec2 position, int yFactor) {
  // Signs of x and y, in the order of RQTilePileOrder; the two must change together.
  // AscWithYAndDscWithX takes {-1, 1}: with a `yFactor` of 10, the position (3, 2) ranks -3 + 20 =
  // 17.
  static const std::array<Vec2, 8> signs{{{0, 1}, {0, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 0}, {-1, 0}}};
  const Vec2 sign = signs.at(std::size_t(order));
  const float yWeight = sign.x == 0 ? 1 : float(yFactor);
  return sign.x * position.x + sign.y * position.y * yWeight;
}

const RQSprite* spriteOf(const RQMap& map, const RQTile& tile) {
  // Tiles with a prefab are left out, because the map spawns a node for them. The test for
  // kNoSprite must come before the mask, which would turn -1 into a large index.
  if (tile.SpriteId == RQTile::kNoSprite || map.data.GetPrefab(tile.spriteCollectionId, tile.SpriteId)) return nullptr;
  if (tile.spriteCollectionId < 0 || tile.spriteCollectionId >= std::ssize(map.spriteCollectionList)) return nullptr;
  const auto& sprites = map.spriteCollectionList[tile.spriteCollectionId].sprites;
  const int index = tile.SpriteId & RQTile::tileMask;
  return index < std::ssize(sprites) && sprites[index].picture ? &sprites[index] : nullptr;
}

// Sprites on the same texture share a material, and so a part of the mesh. The index stays valid
// because this only appends.
int materialIndex(RQSpriteCollection& collection, const engine::Picture& picture) {
  auto& materials = collection.materials;
  for (int i = 0; i < std::ssize(materials); ++i)
    if (materials[i]->picture().texture() == picture.texture()) return i;
  materials.emplace_back(makeShared<Material>())->setPicture(engine::Picture(picture.texture()));
  return int(materials.size()) - 1;
}

Vec2 ApplySpriteVertexTileFlags(const RQTile& tile, Vec2 offset) {
  offset *= tile.scale;
  // Scale, turn and flip are applied in this order, so the flips act along the map's axes. With
  // kTurned and kFlipX, the offset (2, 1) first turns clockwise to (1, -2) and then becomes (-1,
  // -2).
  if (tile.SpriteId & RQTile::kTurned) offset = {offset.y, -offset.x};
  return offset * Vec2(tile.SpriteId & RQTile::kFlipX ? -1 : 1, tile.SpriteId & RQTile::kFlipY ? -1 : 1);
}

void addTriangles(Mesh::Triangles& triangles, const RQTile& tile, std::uint32_t first) {
  std::array corners{0u, 2u, 1u, 1u, 2u, 3u};
  // One flip reverses the way the corners run round, and the triangles would face away; reading
  // them backwards restores it. Two flips cancel out.
  const bool isMirrored = bool(tile.SpriteId & RQTile::kFlipX) != bool(tile.SpriteId & RQTile::kFlipY);
  if (isMirrored) std::reverse(corners.begin(), corners.end());
  for (const std::uint32_t corner : corners) triangles.push_back(first + corner);
}

}  // namespace

float CalcExtraZFromPos(RQTilePileOrder order, Vec2 position) {
  // With DscWithY a tile 3 metres up gets 0.03, so it lies behind those below it, as in the pile.
  // Prefab instances use the same number and so take their place among the tiles.
  return (order == RQTilePileOrder::DscWithY ? position.y : -position.y) / 100;
}

void BuildForChunk(RQTilePileOrder order, RQMap& map, const RQTileChunk& chunk, Vec2 offset) {
  // A copy is sorted, because spawned instances are known by the index of their tile.
  std::vector<RQTile> pile = chunk.tiles();
  // Stable, so that tiles of equal rank keep the order in which the chunk holds them.
  std::stable_sort(pile.begin(), pile.end(), [&](const RQTile& a, const RQTile& b) {
    return rankInPile(order, a.SpritePos, map.yFactor) < rankInPile(order, b.SpritePos, map.yFactor);
  });

  std::vector<engine::MeshVertex> vertices;
  std::map<std::pair<int, int>, Mesh::Triangles> byMaterial;
  for (const RQTile& tile : pile) {
    const RQSprite* sprite = spriteOf(map, tile);
    if (!sprite) continue;
    const int material = materialIndex(map.spriteCollectionList[tile.spriteCollectionId], sprite->picture);
    // The vertex count is taken before this tile's corners are added, so it is the index of the
    // first of them.
    addTriangles(byMaterial[{tile.spriteCollectionId, material}], tile, std::uint32_t(vertices.size()));
    // Relative to the chunk, whose node already stands at the offset.
    const Vec2 place = map.PixelToMetre(tile.SpritePos - offset);
    const Rect uv = sprite->picture.uv();
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
      // Measured from the pivot: for a picture 100 pixels wide with its pivot at 0.5 and 0.01
      // metres a pixel, x runs from -0.5 to 0.5.
      const Vec2 reach = map.PixelToMetre((corner - sprite->pivot) * sprite->picture.size());
      // The picture's v is turned over: a rectangle from 0 to 0.25 gives 0.75 at the bottom
      // corners and 1 at the top ones.
      vertices.push_back(
          {.position = {place + ApplySpriteVertexTileFlags(tile, reach), CalcExtraZFromPos(order, place)},
           .uv = Vec2(uv.x, 1 - uv.yMax()) + corner * uv.size()});
    }
  }

  std::vector<Mesh::Triangles> parts;
  std::vector<Shared<Material>> materials;
  // Both lists are filled in one pass, so that part and material with the same index belong
  // together.
  for (auto& [key, triangles] : byMaterial) {
    parts.push_back(std::move(triangles));
    materials.push_back(map.spriteCollectionList[key.first].materials[key.second]);
  }
  auto& renderer = chunk.stageObject->getOrAdd<engine::MeshRenderer>();
  renderer.mesh = makeShared<const Mesh>(std::move(vertices), std::move(parts));
  renderer.setMaterials(std::move(materials));
}

}  // namespace vellgard::RQMeshBuilder
