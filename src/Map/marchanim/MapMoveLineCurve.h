// The ribbon that arches over a march's path on the 3D map, and its shadow. The part that has been travelled is faint.
#pragma once

#include "Map/marchanim/Bezier.h"
#include "Map/marchanim/MarchPath.h"
#include "core/Constant.h"

namespace engine {
class MeshRenderer;
}

namespace vellgard {

class MapMoveLineCurve : public engine::Component {
  VG_CLASS(MapMoveLineCurve, engine::Component)

  using State = Constant::MoveState::Type;
  enum Allegiance { Stranger, Ally, Own };

  /// Meshes this small are merged into one draw call, so a longer line has longer segments.
  static constexpr int kMostSegments = 47;

  /// Where in its picture a column of a ribbon lies. The first and the last segment hold the picture's ends.
  static float columnU(int column, int segments);
  static std::string pictureName(int marchType, int isAlly, bool returning);

  /// `pos1` and `pos2` are the handles of the two ends, and `beierSize` is the length.
  void InitMarchLineInfo(Vec3 fromPos, Vec3 toPos, Vec3 pos1, Vec3 pos2, float beierSize, int marchID, int marchType,
                         int isAlly, int fx_id);
  void InitMarchLine(Vec3 fromPos, Vec3 toPos, Vec3 pos1, Vec3 pos2, float beierSize, int marchID, int marchType,
                     int fx_id) {
    InitMarchLineInfo(fromPos, toPos, pos1, pos2, beierSize, marchID, marchType, Own, fx_id);
  }
  void SetLinePos(Vec3 pos) { node().translate(node().rotation() * pos); }
  void RotateLine(Vec3 degree) { node().setRotation(node().rotation() * engine::fromEuler(degree)); }
  void SetStartPos(float x, float y) { path.start = {x, y}; }
  void SetToCoor(int x, int y) { path.target = {x, y}; }
  void SetSpeed(std::int64_t seconds) { m_Speed = double(seconds); }
  void setTileWH(float width, float height) { path.tileSize = {width, height}; }

  void SetMoveState(State state) { m_State = state; }
  void CalcDistance(double moveTime);
  /// Turns the line round for the way home, once.
  void ChangeDir();
  void EnableRender(bool bRender);
  void DeActiveObj(bool bActive);

  void AfterUpdate() override;

 private:
  void CreateMesh();

  Ref<engine::MeshRenderer> m_marchLine, m_marchLineShadow;

  Bezier m_Bezier;
  MarchPath path;
  State m_State = State::Moving;
  int m_marchType = 0, m_isAlly = Own, m_Fx_ID = 0;
  /// The number of segments; 0 for a line that was never built.
  int m_beierSize = 0;
  float length = 0;
  double m_Speed = 0;
  /// From home, in world units.
  float m_distance = 0;
  /// The column that the march had reached when the mesh was made.
  int reached = 0;
  float m_curAlpha = 1;
  bool hasTurned = false;
  bool m_bActive = true;
};

}  // namespace vellgard
