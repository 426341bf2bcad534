/// An alliance's points and level, its members' loyalty points, the rules and daily limits of donations, and the
/// alliance's buffs. Whatever earns points goes through `earn`; answers and refreshes carry `pointRecord`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "realm/Feature.h"

namespace realm::alliancePoints {

/// The points of a donation of `amount` under a rule key ("gold", "r1" to "r4", "gems", or "i" and an item id),
/// counted against today's limit of the player and remembered; refuses what the limit or the rules do not allow.
/// Items count their donations, resources their points. It credits nothing: pass the sum to `earn`.
Amount donate(Player& player, const std::string& ruleKey, Amount amount);
/// Credits points to the player's alliance (its spendable points and its level) and to the player's loyalty.
/// Answers whether the alliance rose a level. Nothing outside an alliance.
bool earn(Player& player, Amount points);
/// A purchase of `gems`: its alliance and the buyer earn points at once, the other members points to claim.
/// Fills "a_pap", "own_pap", "mb_pap" and "cLevel" of the purchase's answer.
void purchased(Player& player, Amount gems, Json& answer);

/// The alliance point record of answers and refreshes; empty outside an alliance.
Json pointRecord(Player& player);
/// The buff record of the seed and of the point record: {"permanent": ..., "temporary": ...}.
Json buffRecord(World& world, int allianceId);

/// The share that a buff of the player's alliance adds: 10 % gives 0.1; 0 outside an alliance.
float buffShare(Player& player, const std::string& key);
/// Until when the alliance's protection covers the player's cities; 0 without one.
Time protectionEnd(Player& player);
/// The alliance's level; 0 outside an alliance.
int levelOf(World& world, int allianceId);
/// Run as an alliance's level or one of its buffs rises, for what asks for them; add one at namespace scope, before
/// the realm serves.
inline std::vector<std::function<void(World&, int allianceId)>>& onRaised() {
  static std::vector<std::function<void(World&, int)>> hooks;
  return hooks;
}

}  // namespace realm::alliancePoints
