// What other features need of the arms that knights wear.
#pragma once

#include <utility>
#include <vector>

#include "realm/Feature.h"

namespace realm::gear {

/// Makes an arm of this gear for the player, stored, and returns its entry as the gear list has it.
Json grantArm(Player& player, int gearId);
/// Refuses the request when the storage has no room for this many more arms.
void requireRoom(Player& player, Amount arms);
/// One of `choices` at random, granted as above.
Json dropArm(Player& player, const Json& choices);
/// The slot (1 to 5) of one of the player's arms; refuses the request for an arm that is not his.
int armSlot(Player& player, Amount uid);
/// The ids of the player's arms.
std::vector<Amount> armIds(Player& player);
/// After a change to what an arm holds: its wearer's node written anew, as an answer's "knights" carries it; empty
/// when nobody wears the arm.
Json redressWearerOf(Player& player, Amount uid);
/// Refuses the request until the buildings that the gear unlock table names for this part of the gear ("dressRequire",
/// "mountRequire", "embedRequire", ...) stand at their levels, as the client asks before it offers that part.
void requireUnlocked(Player& player, const char* feature);
/// Refuses a part of the gear work that the realm's "serverSetting" switch of that name ("gearEnhanceControl", ...) has
/// turned off, as the client then offers no tab for it. A switch the settings lack leaves the part open.
void requireSwitchedOn(Player& player, const char* control);
/// Whether the id is a row of the gear table.
bool isGear(Player& player, int gearId);
/// Takes a stored, unlocked arm of this gear without jewels from the player, for an exchange; refuses any other.
void takeSpareArm(Player& player, Amount uid, int gearId);
/// Whether any socket of the arm holds a jewel.
bool holdsJewel(Player& player, Amount uid);
/// The arm's six sockets in order: a jewel's id, 20000000 where a socket is open and empty, 0 where it is locked.
std::vector<Amount> jewelSockets(Player& player, Amount uid);
/// What the jewels in an arm of this slot add to attack and life, in ten-thousandths; kept with the jewels.
std::pair<Amount, Amount> jewelAttackAndLife(Player& player, Amount uid, int slot);
/// The sum of one kind of effect of the jewels in an arm of this slot (1 attack, 2 life, 3 troops, ...).
Amount jewelEffect(Player& player, Amount uid, int slot, int kind);
/// Whether gear with this list of heroes ("race_city_name" joined by "|") is the legendary gear of the knight, who
/// leads from this city.
bool madeFor(const std::string& heroes, City city, const Json& knight);
/// What the skills of one kind (1 attack, 2 life) in the open slots of a knight's arms add to the troops he leads, in
/// ten-thousandths, as the client's figure counts them: each troop type by the troop of it that gains the most,
/// weighted by its tier, and the whole divided by 1.3.
Amount skillShare(Player& player, const std::vector<const Json*>& arms, int kind);
/// The troops that a knight's arms and the mount he rides let him lead beyond what the rally point allows, as the
/// client counts them for its march dialog: for the first unit of the troop table, with the legendary gear matched
/// against the city he marches from. `againstPlayers` and `knightId` choose which suit bonuses hold.
Amount knightTroops(City city, Amount knightId, bool againstPlayers = false, Amount chosenKnight = 0);

}  // namespace realm::gear
