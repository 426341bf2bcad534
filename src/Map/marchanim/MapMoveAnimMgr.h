// The marches of the player, as the map shows them.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class MapMoveAnimMgr : public engine::Component {
  VG_CLASS(MapMoveAnimMgr, engine::Component)

  void init() { VG_UNBUILT(); }
  void setTileWH(float /*xOrg*/, float /*yOrg*/, float /*width*/, float /*height*/) { VG_UNBUILT(); }
  void SetFront(bool /*front*/) { VG_UNBUILT(); }
  void ActiveAll() { VG_UNBUILT(); }
  void DeactiveAll() { VG_UNBUILT(); }
};

}  // namespace vellgard
