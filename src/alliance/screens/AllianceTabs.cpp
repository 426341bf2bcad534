/*
 * Gives AlliancesTab its description, which lists no fields of its own.
 */
#include "alliance/screens/AllianceTabs.h"

namespace vellgard {

VG_DESCRIBE(AlliancesTab) {}

}  // namespace vellgard
