/*
 * Builds two ribbons along a march's way, one arched by the curve's height and one flat as its
 * shadow, and makes the part behind the march faint. InitMarchLineInfo stores the curve and makes
 * the first meshes. CalcDistance then works out how far from home the march is, which AfterUpdate
 * turns into a column, remaking the meshes when that column changes. ChangeDir turns path, picture
 * and meshes for the way home.
 */
#include "Map/marchanim/MapMoveLineCurve.h"

#include "engine/world/Mesh.h"
#include "engine/world/Renderer.h"

namespace vellgard {
namespace {

/// Two rows of vertices, one after the other.
Shared<const engine::Mesh> ribbon(std::vector<engine::MeshVertex> vertices) {
  const auto row = std::uint32_t(vertices.size() / 2);
  engine::Mesh::Triangles triangles;
  // The test adds to column instead of taking 1 from row, which is unsigned and would wrap round
  // at 0. With rows of 3 vertices the first two triangles are 0, 4, 1 and 0, 3, 4.
  for (std::uint32_t column = 0; column + 1 < row; ++column)
    triangles.insert(triangles.end(), {column, row + column + 1, column + 1, column, row + column, row + column + 1});
  return std::make_shared<const engine::Mesh>(std::move(vertices),
                                              std::vector<engine::Mesh::Triangles>{std::move(triangles)});
}

}  // namespace

VG_DESCRIBE(MapMoveLineCurve) { VG_FIELDS(m_marchLine, m_marchLineShadow); }

float MapMoveLineCurve::columnU(int column, int segments) {
  constexpr float kEnd = 0.2f;
  if (column == 0) return 0;
  if (column == 1) return kEnd;
  if (column == segments - 1) return 1 - kEnd;
  if (column == segments) return 1;
  // A column that gets this far lies between 2 and segments - 2, so the divisor is at least 2.
  return kEnd + float(column) * (1 - 2 * kEnd) / float(segments - 2);
}

std::string MapMoveLineCurve::pictureName(int marchType, int isAlly, bool returning) {
  namespace Type = Constant::MarchType;
  const bool attacks =
      marchType == Type::ATTACK || marchType == Type::GUILD_SIEGE_MARCH || marchType == Type::GUILD_PERSONAL_ATTACK;
  // This comes before the tests of the march type, so a stranger's transport goes out as
  // line_trans but comes home as line_no_ally.
  if ((returning || attacks) && isAlly != Own) return isAlly == Ally ? "line_ally" : "line_no_ally";
  if (returning) return "line_return";
  if (marchType == Type::TRANSPORT || marchType == Type::REASSIGN) return "line_trans";
  if (marchType == Type::REINFORCE || marchType == Type::GUILD_REINFORCE_CASTLE) return "line_renfo";
  return "line_attack";
}

void MapMoveLineCurve::InitMarchLineInfo(Vec3 fromPos, Vec3 toPos, Vec3 pos1, Vec3 pos2, float beierSize, int marchID,
                                         int marchType, int isAlly, int fx_id) {
  node().name = fmt::format("marchLine{}", marchID);
  m_Bezier = {fromPos, pos1, pos2, toPos};
  length = beierSize;
  // A size of 0.4 gives 1 segment, 12.7 gives 12 and 80 gives 47, while length keeps the full
  // value. CreateMesh divides by this number, so it must not be 0 there.
  m_beierSize = int(std::clamp<float>(beierSize, 1, kMostSegments));
  m_marchType = marchType;
  m_isAlly = isAlly;
  m_Fx_ID = fx_id;
  m_marchLine->material().setPicture(marchLinePicture(pictureName(marchType, isAlly, false), fx_id));
  m_marchLineShadow->material().setPicture(marchLinePicture("line_shandow", fx_id));
  CreateMesh();
}

void MapMoveLineCurve::CreateMesh() {
  constexpr float kShadowHeight = 0.2f, kTravelledAlpha = 0.35f;
  std::vector<engine::MeshVertex> line, shadow;
  for (const int row : {0, 1}) {
    for (int column = 0; column <= m_beierSize; ++column) {
      const float t = float(column) / float(m_beierSize), u = columnU(column, m_beierSize);
      // With reached at 5, columns 0 to 4 are faint on the way out. On the way home it is column 7
      // and beyond, so the segment from 5 to 6, where the march is, stays bright.
      const bool isBehind = hasTurned ? column > reached + 1 : column < reached;
      engine::MeshVertex vertex{.position = {t * length, m_Bezier.GetMidHeight(t), 2 * row - 1},
                                .uv = {hasTurned ? 1 - u : u, row},
                                .color = engine::Color::white().withAlpha(isBehind ? kTravelledAlpha : 1)};
      line.push_back(vertex);
      vertex.position.y = kShadowHeight;
      shadow.push_back(vertex);
    }
  }
  m_marchLine->mesh = ribbon(std::move(line));
  m_marchLineShadow->mesh = ribbon(std::move(shadow));
}

void MapMoveLineCurve::CalcDistance(double moveTime) {
  const float travelled = path.distanceTo(path.pointAt(moveTime, m_Speed));
  // Once ChangeDir has reversed the path, it starts at the target, so the way home counts down
  // from the full length: 10 travelled of 30 leaves 20.
  m_distance = m_State == State::Returning ? length - travelled : travelled;
}

void MapMoveLineCurve::ChangeDir() {
  // A second reversal would point the path outward again. The flag is also set before CreateMesh,
  // which reads it to place the picture and the faint part.
  if (std::exchange(hasTurned, true)) return;
  path.reverse();
  if (m_beierSize == 0) return;
  m_marchLine->material().setPicture(marchLinePicture(pictureName(m_marchType, m_isAlly, true), m_Fx_ID));
  CreateMesh();
}

void MapMoveLineCurve::EnableRender(bool bRender) {
  for (const auto& part : {m_marchLine, m_marchLineShadow}) part->node().setActive(bRender && m_beierSize > 0);
}

void MapMoveLineCurve::DeActiveObj(bool bActive) {
  EnableRender(bActive);
  // AfterUpdate stops at this flag; without it the next update could show the ribbons again.
  m_bActive = bActive;
}

void MapMoveLineCurve::AfterUpdate() {
  constexpr float kFadeDistance = 0.7f, kFadeStep = 0.01f;
  if (!m_bActive) return;
  const bool travels = m_State == State::Moving || m_State == State::Returning;
  EnableRender(travels || m_State == State::Surveying || m_State == State::Rally);
  if (!travels || length <= 0) return;

  const int column = int(std::clamp(m_distance / length, 0.f, 1.f) * float(m_beierSize));
  if (std::exchange(reached, column) != column) CreateMesh();
  if (m_State != State::Returning || m_distance > kFadeDistance) return;
  // The fade goes by updates, not by seconds: from 1 it takes about 100 of them to reach 0.
  m_curAlpha = std::max(0.f, m_curAlpha - kFadeStep);
  for (const auto& part : {m_marchLine, m_marchLineShadow})
    part->material().setColor(engine::Material::kColor, engine::Color::white().withAlpha(m_curAlpha));
}

}  // namespace vellgard
