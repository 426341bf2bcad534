/*
 * Lays out the grid lines once around their parent node, then moves only that node, adding up the
 * camera's steps until they amount to a jump.
 */
#include "Map/controller/MapGrid.h"

#include "engine/world/Renderer.h"
#include "gamedata/assets/TextureMgr.h"

namespace vellgard {
namespace {

/// A tile, in lengths of the line's mesh.
constexpr float kColumnLength = 128, kRowLength = 77;

// Moves of less than two steps give 0. With a step of 2, 3.9 gives 0 and 5 gives 4, which leaves 1
// for later.
float jumpFor(float moved, float step) {
  const float steps = std::trunc(moved / step);
  return std::abs(steps) >= 2 ? steps * step : 0;
}

}  // namespace

VG_DESCRIBE(MapGrid) { VG_FIELDS(gridLine); }

void MapGrid::init(float xStep, float yStep, int xCnt, int yCnt) {
  step = {xStep, yStep};
  // Eight lines at a step of 2 run from -7 to 7, halfway between tile centres at -6 to 6.
  const Vec2 first = -Vec2(xCnt - 1, yCnt - 1) * step / 2.f;
  for (int i = 0; i < xCnt; ++i) addLine({first.x + float(i) * xStep, 0}, float(yCnt) * kRowLength, 90);
  for (int i = 0; i < yCnt; ++i) addLine({0, first.y + float(i) * yStep}, float(xCnt) * kColumnLength, 0);
}

void MapGrid::addLine(Vec2 place, float length, float turn) {
  Node& line = engine::clone(*gridLine, &node());
  line.setLocalRotation(engine::fromEuler({0, turn, 0}));
  line.setLocalPosition({place.x, 0, place.y});
  line.setLocalScale({length, line.localScale().y, line.localScale().z});
  line.get<engine::Renderer>()->material().setPicture(
      TextureMgr::instance().LoadTexture("Textures/UI/background/map_grid"));
}

void MapGrid::recenter(float x, float y) {
  node().setPosition({x, node().position().y, y});
  cameraMoved = Vec2(0);
}

void MapGrid::onCameraMoved(float x, float y) {
  cameraMoved += Vec2(x, y);
  const Vec2 jump(jumpFor(cameraMoved.x, step.x), jumpFor(cameraMoved.y, step.y));
  // Keeps the remainder, so that the lines stay on the tile borders.
  cameraMoved -= jump;
  node().translate({jump.x, 0, jump.y});
}

}  // namespace vellgard
