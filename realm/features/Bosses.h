// The monsters of the shared world, which the war hall and the marches against them share.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "realm/features/March.h"

namespace realm::bosses {

enum class Kind { Personal, Rally, Dragon };
enum Status { Alive = 1, Killed = 2, Expired = 3, DragonGone = 7 };

/// Every monster of a kind, by "b" + its id: kindId, bossId, level, life, full, force, x, y, status, expires, owner,
/// summoner; a dragon also eventId, facing and restsUntil.
Json& bossesOf(World& world, Kind kind);
/// The living monster of a kind on that tile; null when there is none.
Json* bossAt(World& world, Kind kind, Spot spot);
/// A free plain near the spot on which no monster stands.
std::optional<Spot> lairNear(World& world, Spot spot);
/// The row of a kind and level of the level table (for a dragon, its row), or nothing.
std::vector<std::string> levelRow(World& world, Kind kind, int kindId, int level);
/// The configuration row of the kind that an item summons, or nothing.
std::vector<std::string> configRow(World& world, Kind kind, int itemId);
/// A new monster of the level's troops on the spot.
Json& spawn(World& world, Kind kind, int kindId, int level, Spot spot, Player* owner, Time lifetime);
/// Tells every player of the world of the monster's present state.
void announce(World& world, const Json& boss, Kind kind);

/// Every configuration row of a kind, in the table's order.
std::vector<std::vector<std::string>> configRows(World& world, Kind kind);
/// The highest level of a kind that the player may summon.
int maxLevelOf(Player& player, Kind kind, int kindId);
/// What the war hall answers about summoning with an item: whether it may be done now, and up to which level.
Json summonChoice(Player& player, Kind kind, const std::vector<std::string>& config, int item);
/// 0 when the player may summon another of the kind now; 1 with the number at a time, 2 with the daily number.
Json summonTips(Player& player, Kind kind, const std::vector<std::string>& config);
/// The summoning items that a player may still buy today, of one kind of monster.
int buysLeft(Player& player, Kind kind, int kindId);
/// The rally sets out from its leader's castle: the leader's march leaves, and those who joined go with it.
void setOff(const March& leader);

// The rally team of a rally boss, which the war hall keeps.
/// Each ally who joins a rally makes the whole team strike harder by this share.
inline constexpr double kRallyBonusPerAlly = 0.05;
inline double rallyBonus(int teamSize) { return kRallyBonusPerAlly * std::max(0, teamSize - 1); }
/// The marches that joined the rally of a monster and are in the given state.
std::vector<March> rallyMembers(World& world, const Json& boss, int status);
/// Those who wait at the leader's castle go with him; those still on the way there turn back.
void takeAlong(const March& leader, const Json& boss);
/// After the fight, or when the monster is gone: the team is dissolved.
void disband(Json& boss);
/// A rally has been called: the leader's allies hear of it.
void rallyCalled(const March& leader);

}  // namespace realm::bosses
