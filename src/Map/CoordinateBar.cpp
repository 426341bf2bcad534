/*
 * Describes CoordinateBar through VG_DESCRIBE, with nothing in the body.
 */
#include "Map/CoordinateBar.h"

#include "engine/runtime/Codecs.h"

namespace vellgard {

VG_DESCRIBE(CoordinateBar) {}

}  // namespace vellgard
