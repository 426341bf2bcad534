// A ground of the 3D map: a small grid mesh that hops after the camera instead of covering the world.
#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/world/Mesh.h"

namespace engine {
class Material;
}

namespace vellgard {

class TerrainMgr : public engine::Component {
  VG_CLASS(TerrainMgr, engine::Component)

  /// Its main picture repeats across the world, and stays in place when the ground hops.
  Shared<engine::Material> m_diffuseMap;
  /// Rows of greys from 0 to 1, laid over the whole ground; none leaves it flat.
  std::vector<std::vector<float>> m_heightMap;
  /// Raises the mesh, so that an overlay clears the painted ground of the tile models.
  float lift = 0;

  /// Builds the ground, of `segmentX` by `segmentY` cells, around the origin.
  void SetTerrain(float width = 50, float height = 50, unsigned segmentX = 50, unsigned segmentY = 50, int min = -10,
                  int max = 10, float mapY = 0);
  void SetVisible(bool bVisible);
  /// By its corner.
  void SetTerrainPos(Vec3 pos);
  Vec3 GetTerrainPos() const;
  /// By its middle.
  void SetTerrainPositon(Vec3 pos) { SetTerrainPos(cornerFor(pos)); }
  /// By its middle, and only if that is far enough from where it is.
  void MoveTerrainPos(Vec3 pos);
  void SetHeight(float height) { SetTerrainPos({m_pos.x, height, m_pos.z}); }

  void OnDestroy() override;

 private:
  Vec3 cornerFor(Vec3 middle) const { return {middle.x - m_size.x / 2, m_mapHeight, middle.z - m_size.y / 2}; }
  float heightAt(Vec2 uv) const;
  std::vector<engine::MeshVertex> CreateVertives() const;
  engine::Mesh::Triangles CreateIndex() const;
  void CreateMesh();

  Vec2 m_size{0};
  glm::uvec2 m_segment{0};
  Vec3 m_pos{0};
  float m_unitH = 20;  ///< The height of white.
  float m_mapHeight = 0;
  Ref<Node> m_terrain;
};

}  // namespace vellgard
