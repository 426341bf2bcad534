#include "quests/screens/LeagueBoardLadderWarMarch.h"

namespace vellgard {

VG_DESCRIBE(LeagueBoardLadderWarMarch) {}

}  // namespace vellgard
