#include "bosses/BossMapMoveAnimMgr.h"

namespace vellgard {

VG_DESCRIBE(BossMapMoveAnimMgr) {}
VG_DESCRIBE(DragonBossMapMoveAnimMgr) {}
VG_DESCRIBE(RallyBossMapMoveAnimMgr) {}

}  // namespace vellgard
