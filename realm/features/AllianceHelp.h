/// Allies shorten each other's constructions and research.
#pragma once

#include "realm/Feature.h"

namespace realm::allianceHelp {

/// How many allies may help with a job begun in this city.
int helpsAllowed(City city);
/// The help that the player's jobs received since he last asked, as the chat poll's "helpObj", and forgets it.
Json takeArrived(Player& player);
/// Whether the reader may still answer this call for help of his alliance's chat: the request is open, and he has not
/// helped with it. Any other line may be answered as far as this knows.
bool answerable(Player& reader, const Json& line);

}  // namespace realm::allianceHelp
