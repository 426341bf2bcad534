#include "events/MoonModel.h"

#include "engine/runtime/Codecs.h"

namespace vellgard {

VG_DESCRIBE(MoonModelCtr) {}
VG_DESCRIBE(MoonMovement) {}

}  // namespace vellgard
