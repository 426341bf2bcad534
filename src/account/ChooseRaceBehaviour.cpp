#include "account/ChooseRaceBehaviour.h"

namespace vellgard {

VG_DESCRIBE(ChooseRaceBehaviour) {}

}  // namespace vellgard
