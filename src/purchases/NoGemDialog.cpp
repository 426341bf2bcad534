#include "purchases/NoGemDialog.h"

namespace vellgard {

VG_DESCRIBE(NoGemDialog) {}

}  // namespace vellgard
