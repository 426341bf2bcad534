// What other features need of the mounts.
#pragma once

#include "realm/Player.h"

namespace realm {

/// Shares, such as 0.05 for 5%.
struct MountEdge {
  double attack = 0, life = 0;
};

/// What the mount that a knight rides adds to the troops he leads, by its level, its star and its gear: nothing
/// while it is hungry, at a full degree of 50 or less.
MountEdge mountEdgeOf(Player& player, Amount knightId);
/// The troops that the mount a knight rides lets him lead beyond his march's room, by its level, its star and its
/// gear; none while it is hungry.
Amount mountTroopsOf(Player& player, Amount knightId);
/// The mount that the knight rides, as a battle report shows it; an empty object for none.
Json mountReportOf(Player& player, Amount knightId);

}  // namespace realm
