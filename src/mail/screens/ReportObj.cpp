#include "mail/screens/ReportObj.h"

namespace vellgard {

VG_DESCRIBE(ReportObj) {}

}  // namespace vellgard
