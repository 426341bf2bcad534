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
/// A request that names no service player at all leaves the device's kingdom in this world to the service's player
/// tied to it, as once the phone's owner has turned from that player's kingdom to one of his own. The kingdom that its
/// sign-up plays there: the device's, or after such a turn the device's own again; none when one is to start.
Player* kingdomOfDevice(const Call& call, int world);
/// The sign-up of such a request: the kingdom waits under its service player for his next sign-in, and the device plays
/// its own kingdom there again, or none, so that the sign-up starts one. Whether there was one to leave.
bool leaveLinkedKingdom(const Call& call, int world);
/// Before the sender's device plays the kingdom of the service's player that he proves to be: the device's own
/// kingdoms, tied to no service player, wait for the device to turn back to them.
void keepGuestKingdoms(const Call& call);
/// The service's player tied to this ruler, and his name there; both empty when none is.
std::pair<std::string, std::string> boundPlayer(Player& player);
/// A claimed quest that earns an achievement lists it among those that the phone has still to report to its service.
void questClaimed(Player& player, int questId);

}  // namespace realm::gameCenter
