#include "Map/popup/TilePopUpManager.h"

namespace vellgard {

VG_DESCRIBE(TilePopUpManager) {}

}  // namespace vellgard
