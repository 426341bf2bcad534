#include "alliance/screens/AllianceTabs.h"

namespace vellgard {

VG_DESCRIBE(AlliancesTab) {}
VG_DESCRIBE(AllianceReportTab) {}

}  // namespace vellgard
