#include "gear_views/JewelEmbedTab.h"

namespace vellgard {

VG_DESCRIBE(JewelEmbedTab) {}

}  // namespace vellgard
