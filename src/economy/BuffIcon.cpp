#include "economy/BuffIcon.h"

#include "engine/runtime/Codecs.h"

namespace vellgard {

VG_DESCRIBE(BuffIcon) {}

}  // namespace vellgard
