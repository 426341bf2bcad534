/*
 * Registers the row type, which adds no behaviour to MiningRewardItem.
 */
#include "bosses/screens/DragonRewardItem.h"

namespace vellgard {

VG_DESCRIBE(DragonRewardItem) {}

}  // namespace vellgard
