// The phone's game service: which of its players is tied to which ruler.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "realm/Feature.h"

namespace realm::gameCenter {

/// A sign-up that names the service's player ("gcUidAuth"), with the service's proof of him, ties him to the ruler
/// who signs up.
void bindOnSignUp(const Call& call, Player& player);
/// The ruler tied to the service's player that the sender proves to be ("gcuid"), if any.
std::optional<int> linkedPlayer(const Call& call);
/// The service's player tied to this ruler, and his name there; both empty when none is.
std::pair<std::string, std::string> boundPlayer(Player& player);
/// A claimed quest that earns an achievement lists it among those that the phone has still to report to its service.
void questClaimed(Player& player, int questId);

}  // namespace realm::gameCenter
