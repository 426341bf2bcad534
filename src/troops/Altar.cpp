/*
 * Asks GDS_Troop whether an id is a troop under "u".
 */
#include "troops/Altar.h"

#include "troops/GDS_Troop.h"

namespace vellgard {

bool Altar::isIncludedUnit(int id) const { return GDS_Troop::instance().IsTroop("u", id); }

}  // namespace vellgard
