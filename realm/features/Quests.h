// What other features may do with a ruler's quests.
#pragma once

#include "realm/Feature.h"

namespace realm::quests {

/// Claims a quest for the city, with its rewards, unless it has been claimed or does not exist; whether it did.
bool grantOnce(City city, int questId);

}  // namespace realm::quests
