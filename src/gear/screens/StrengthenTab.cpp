#include "gear/screens/StrengthenTab.h"

namespace vellgard {

VG_DESCRIBE(StrengthenTab) {}

}  // namespace vellgard
