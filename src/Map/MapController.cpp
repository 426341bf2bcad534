#include "Map/MapController.h"

namespace vellgard {

VG_DESCRIBE(MapController) {}

}  // namespace vellgard
