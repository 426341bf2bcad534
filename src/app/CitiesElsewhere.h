// The ruler's cities as another of his devices left them.
#pragma once

#include "core/HashObject.h"

namespace vellgard {

/// Takes a refresh's "cities", the list as the realm holds it once a city was founded, moved or left on another device
/// of the ruler's, with "cityParts", what the seed holds of each city founded there. The city switcher, the lists of
/// cities and the world map follow at once; a city left there that is in front here gives way to the first city.
void takeCitiesFromElsewhere(const Hash& seed, const Hash& answer);

}  // namespace vellgard
