#include "Map/controller/MapController.h"

namespace vellgard {

VG_DESCRIBE(MapController) {}

}  // namespace vellgard
