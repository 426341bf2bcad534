/*
 * Gives BuildingControllerImpl its VG_DESCRIBE block, which has an empty body.
 */
#include "city/BuildingControllerImpl.h"

namespace vellgard {

VG_DESCRIBE(BuildingControllerImpl) {}

}  // namespace vellgard
