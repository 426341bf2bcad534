#include "ui/components/ThemeConfig.h"

namespace vellgard {

VG_DESCRIBE(ThemeData) { VG_FIELDS(themeCategory); }

}  // namespace vellgard
