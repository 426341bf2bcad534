/*
 * Rebuilds the shared list of the player's cities from the seed's positional entries and sorts it
 * by id.
 */
#include "city/MyCitiesController.h"

#include <algorithm>

namespace vellgard {

CityInfo::CityInfo(const Hash& entry)
    : Name(entry[1].toText()), Id(entry[0].toInt()), X(entry[2].toInt()), Y(entry[3].toInt()), Type(entry[6].toInt()) {}

void MyCitiesController::Init(const Hash& seed) {
  // Emptied first, so that a second Init replaces the cities instead of adding to them.
  cities.clear();
  const Hash entries = seed.at("cities");
  for (int index = 0; index < entries.size(); ++index)
    if (const Hash entry = entries[index]) cities.push_back(makeShared<CityInfo>(entry));
  std::ranges::sort(cities, {}, [](const Shared<CityInfo>& city) { return city->Id; });
}

}  // namespace vellgard
