// What random play reads of the game between its steps: which screen is in front, and whether the city or the map
// takes a tap.
#pragma once

#include <string>

namespace vellgard::Map {
class BuildingControllerImpl;
}

namespace drive::roaming {

bool errorShows();
bool fatalShows();
/// The city or the map, with no menu, dialog or loading over it.
bool isHome();
/// The city's view while it runs, or null.
vellgard::Map::BuildingControllerImpl* runningCity();
bool cityTakesTapSoon();
bool cityTakesTap();
bool isOnMap();
int menuDepth();
std::string screenName();
bool mayFightACampaignBattle();

}  // namespace drive::roaming
