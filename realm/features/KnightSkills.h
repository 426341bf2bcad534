// What other features need of the skills that knights learn.
#pragma once

#include "realm/Player.h"

namespace realm {

/// Shares, such as 0.05 for 5%.
struct SkillEdge {
  double attack = 0, life = 0;
};

/// What the knight's skills add to the troops he leads in a battle on a tile of this kind; nothing for nobody.
SkillEdge skillEdgeOf(World& world, const Json& knight, int tileKind);
/// How many of this item a player may keep, when it is the book of a skill; 0 for any other item.
Amount bookCapOf(World& world, int itemId);
/// The knight's skills as a battle report shows them: "a0" to "a5", each with its type and level.
Json skillReportOf(const Json& knight);

}  // namespace realm
