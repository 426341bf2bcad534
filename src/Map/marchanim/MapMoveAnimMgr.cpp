#include "Map/marchanim/MapMoveAnimMgr.h"

namespace vellgard {

VG_DESCRIBE(MapMoveAnimMgr) {}

}  // namespace vellgard
