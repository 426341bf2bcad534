#pragma once

#include "realm/City.h"

namespace realm {

/// Finds beds for a battle's casualties in the hospitals of the city's owner, and returns how many got one. The caller
/// has already taken them, and their might, off the army; healing gives both back.
Amount admitWounded(City home, int type, Amount count);

/// Whether the building is a hospital without which some of the wounded would have no bed.
bool isNeededForWounded(City city, int type, int level);

}  // namespace realm
