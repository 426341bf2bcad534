/*
 * Builds a grid mesh, flat or shaped by a height map, and moves it about while its picture seems
 * to stay fixed to the world. SetTerrain must come before any move, because it sets the size by
 * which corners and picture offsets are worked out. Moves by the middle are turned into a corner
 * and end in SetTerrainPos, which places the node and corrects the picture together.
 */
#include "Map/scenery/TerrainMgr.h"

#include "core/Global.h"
#include "engine/world/Codecs.h"
#include "engine/world/Renderer.h"

namespace vellgard {
namespace {

constexpr float kHop = 50;
/// Tiles are centred on multiples of 5, so pictures start half a tile off the origin.
constexpr float kPatternShift = 2.5f;

template <class T>
const T& sample(const std::vector<T>& values, float share) {
  // With four values, a share of 0.5 picks index 2, and a share of 1 would pick 4 and is held to
  // 3. The list must not be empty, or at() throws.
  return values.at(std::min(static_cast<std::size_t>(share * float(values.size())), values.size() - 1));
}

}  // namespace

VG_DESCRIBE(TerrainMgr) { VG_FIELDS(m_diffuseMap, m_heightMap, lift); }

void TerrainMgr::SetTerrain(float width, float height, unsigned segmentX, unsigned segmentY, int min, int max,
                            float mapY) {
  m_mapHeight = mapY;
  // At least one cell each way keeps the division in CreateVertives from dividing by zero.
  m_segment = glm::max(glm::uvec2(segmentX, segmentY), 1u);
  m_size = Vec2(m_segment) * Vec2(width, height);
  // Only the difference counts: -10 to 10 gives 20, and black lies at 0, not at -10.
  m_unitH = float(max) - float(min);
  engine::destroy(m_terrain);
  m_terrain = Node::create("WorldBack", &node());
  CreateMesh();
  SetTerrainPos({-m_size.x / 2, 0, -m_size.y / 2});
}

float TerrainMgr::heightAt(Vec2 uv) const {
  return m_heightMap.empty() ? m_mapHeight : sample(sample(m_heightMap, uv.y), uv.x) * m_unitH;
}

std::vector<engine::MeshVertex> TerrainMgr::CreateVertives() const {
  std::vector<engine::MeshVertex> vertices;
  // Both loops include the last index, as 2 by 3 cells need 3 by 4 vertices.
  for (unsigned row = 0; row <= m_segment.y; ++row) {
    for (unsigned column = 0; column <= m_segment.x; ++column) {
      const Vec2 uv = Vec2(column, row) / Vec2(m_segment);
      vertices.push_back({{uv.x * m_size.x, heightAt(uv) + lift, uv.y * m_size.y}, uv});
    }
  }
  return vertices;
}

engine::Mesh::Triangles TerrainMgr::CreateIndex() const {
  engine::Mesh::Triangles triangles;
  const unsigned stride = m_segment.x + 1;
  for (unsigned row = 0; row < m_segment.y; ++row) {
    for (unsigned column = 0; column < m_segment.x; ++column) {
      // With 2 cells in a row the stride is 3, so the first cell has near 0 and far 3 and gives
      // triangles 0, 4, 1 and 0, 3, 4. Both wind the same way, which keeps their normals on one
      // side.
      const unsigned near = row * stride + column, far = near + stride;
      triangles.insert(triangles.end(), {near, far + 1, near + 1, near, far, far + 1});
    }
  }
  return triangles;
}

void TerrainMgr::CreateMesh() {
  if (!m_diffuseMap) {
    Global::Log("No material,Create diffuse!!");
    m_diffuseMap = makeShared<engine::Material>();
    m_diffuseMap->blend = engine::Blend::Opaque;
    m_diffuseMap->lit = true;
  }
  if (m_heightMap.empty()) Global::Log("No heightMap!!!");
  auto vertices = CreateVertives();
  const auto triangles = CreateIndex();
  // Normals are worked out before the vertices are moved into the mesh.
  engine::computeNormals(vertices, triangles);
  auto& renderer = m_terrain->add<engine::MeshRenderer>();
  renderer.mesh = makeShared<engine::Mesh>(std::move(vertices), std::vector<engine::Mesh::Triangles>{triangles});
  renderer.setMaterial(m_diffuseMap);
}

void TerrainMgr::SetVisible(bool bVisible) {
  if (m_terrain) m_terrain->get<engine::MeshRenderer>()->setEnabled(bVisible);
}

void TerrainMgr::SetTerrainPos(Vec3 pos) {
  m_pos = pos;
  if (!m_terrain) return;
  m_terrain->setPosition(pos);
  engine::Material& material = m_terrain->get<engine::MeshRenderer>()->material();
  // The offset follows the position, which cancels the hop. With size 100 and scale 10, corners at
  // -50 and 50 give -4.75 and 5.25, and both leave 0.25.
  material.setOffset(glm::fract((Vec2(pos.x, pos.z) + kPatternShift) / m_size * material.layer().scale));
}

Vec3 TerrainMgr::GetTerrainPos() const { return m_terrain ? m_terrain->position() : Vec3(0); }

void TerrainMgr::MoveTerrainPos(Vec3 pos) {
  const Vec3 corner = cornerFor(pos);
  const Vec3 hops = (corner - m_pos) / kHop;
  // The limits differ by direction: 50 units either way in z, 50 towards lower x, but 100 towards
  // higher x. A corner 90 further in x is 1.8 hops and moves nothing. Once a limit is reached, the
  // ground goes straight to the wanted corner, not by a multiple of 50.
  if (m_terrain && (std::abs(hops.z) >= 1 || hops.x >= 2 || hops.x <= -1)) SetTerrainPos(corner);
}

void TerrainMgr::OnDestroy() { engine::destroy(m_terrain); }

}  // namespace vellgard
