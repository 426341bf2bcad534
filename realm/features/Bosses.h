// The monsters of the shared world, which the war hall and the marches against them share.
#pragma once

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

}  // namespace realm::bosses
