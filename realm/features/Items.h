/// The item table as the realm's rules read it.
#pragma once

#include "realm/Feature.h"

namespace realm::items {

/// The client counts in 32 bits.
inline constexpr Amount kMostAtOnce = 1'000'000'000;

/// Refuses an id that the table lacks.
const Json& ruleOf(const Player& player, int itemId);
/// Takes the items and returns their rule. Refuses an item whose rule lacks `key`, as being of another kind.
const Json& consume(Player& player, int itemId, Amount count, std::string_view key);
/// What the item costs in gems now, sale included; 0 for one that is not sold.
Amount priceOf(Player& player, int itemId);
/// Whatever passes the cap is lost. Returns the seed's "castar" entry.
const Json& addCastar(Player& player, Amount change);

}  // namespace realm::items
