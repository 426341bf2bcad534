#include "hud/MainChrom.h"

namespace vellgard {

VG_DESCRIBE(MainChrom) {}

}  // namespace vellgard
