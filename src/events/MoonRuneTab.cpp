#include "events/MoonRuneTab.h"

namespace vellgard {

VG_DESCRIBE(MoonRuneTab) {}

}  // namespace vellgard
