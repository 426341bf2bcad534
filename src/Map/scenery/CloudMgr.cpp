#include "Map/scenery/CloudMgr.h"

namespace vellgard {

VG_DESCRIBE(CloudMgr) {}

}  // namespace vellgard
