#include "Map/CloudMgr.h"

namespace vellgard {

VG_DESCRIBE(CloudMgr) {}

}  // namespace vellgard
