// The marches against bosses, as the 3D map shows them.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class BossMapMoveAnimMgr : public engine::Component {
  VG_CLASS(BossMapMoveAnimMgr, engine::Component)

  void init() { VG_UNBUILT(); }
  void setTileWH(float /*xOrg*/, float /*yOrg*/, float /*width*/, float /*height*/) { VG_UNBUILT(); }
  void SetFront(bool /*front*/) { VG_UNBUILT(); }
  void ActiveAll() { VG_UNBUILT(); }
  void DeactiveAll() { VG_UNBUILT(); }
};

class DragonBossMapMoveAnimMgr : public BossMapMoveAnimMgr {
  VG_CLASS(DragonBossMapMoveAnimMgr, BossMapMoveAnimMgr)
};

class RallyBossMapMoveAnimMgr : public BossMapMoveAnimMgr {
  VG_CLASS(RallyBossMapMoveAnimMgr, BossMapMoveAnimMgr)
};

}  // namespace vellgard
