/*
 * Turns a battle's before and after figures into losses, seen from the side that the answer names
 * as the player's.
 */
#include "alliance_war/AlliWarDataClass.h"

#include <string>

namespace vellgard::AlliWarDataClass {
namespace {

/// A figure before the battle ("a0") less the same figure after it ("a1").
std::int64_t lost(const Hash& beforeAndAfter) {
  return beforeAndAfter.child("a0").toLong() - beforeAndAfter.child("a1").toLong();
}

}  // namespace

SeigeReport::SeigeReport(const Hash& obj) {
  AllianceHonor = obj.child("a_point").toLong();
  PersonalHonor = obj.child("p_point").toLong();
  _side = obj.child("side").toInt();
  // With side 1, "side1_hp" is the own loss and "side0_hp" the enemy's.
  const Hash own = obj.child("side" + std::to_string(_side) + "_hp");
  const Hash other = obj.child(_side == 0 ? "side1_hp" : "side0_hp");
  const Hash wall = obj.child("wall_hp");
  TroopCost = lost(own);
  TroopKilled = lost(other);
  WallKilled = lost(wall);
  // A wall going from 500 to 0 is a victory; one already at 0 lost nothing, so it is none.
  IsVictory = wall.child("a1").toLong() == 0 && WallKilled > 0;
  AnimatorId = obj.child("anima_id").toText();
}

}  // namespace vellgard::AlliWarDataClass
