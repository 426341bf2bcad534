// The lines between the tiles of the flat map. They follow the camera in jumps of whole tiles.
#pragma once

#include "core/Engine.h"

namespace vellgard {

class MapGrid : public engine::Component {
  VG_CLASS(MapGrid, engine::Component)

  void init(float xStep, float yStep, int xCnt, int yCnt);
  void recenter(float x, float y);
  void onCameraMoved(float x, float y);

  Ref<Node> gridLine;

 private:
  void addLine(Vec2 place, float length, float turn);

  Vec2 step{1};
  Vec2 cameraMoved{0};  ///< Since the last jump.
};

}  // namespace vellgard
