// What other features need of a city's knights.
#pragma once

#include "realm/City.h"

namespace realm {

/// The knight's node in the seed. Refuses the request when the city has no such knight.
Json& knightOf(City city, Amount knightId);
/// The same, and refuses one who is away, locked or holds a post.
Json& requireFreeKnight(City city, Amount knightId);
/// What he counts for in battle: his level, and more for each star.
Amount knightStrength(const Json& knight);
/// What the arms that he wears add to his troops' attack or life, as a share; 0 for nobody.
double gearShare(const Json& knight, std::string_view value);
/// Raises his level to match.
void grantExperience(Json& knight, Amount points);

}  // namespace realm
