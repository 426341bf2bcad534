#include "mail/screens/ReportObj.h"

namespace vellgard {

VG_DESCRIBE(ReportObj) {}
VG_DESCRIBE(NewDetailObj) {}

}  // namespace vellgard
