// The arithmetic and bookkeeping that barracks, hospital and wall have in common. A `kind` is "u" or "f".
#pragma once

#include "core/HashObject.h"
#include "net/http/Request.h"

namespace vellgard::troops {

/// The most troops that one order can hold.
inline constexpr std::int64_t kLargestOrder = std::numeric_limits<int>::max();

/// The orders of the cities that train the tactical and the legendary troops.
inline constexpr int kReedmereOrder = 99, kHollowpeaksOrder = 100;

/// The id in a key such as "fort52"; 0 when there is none.
int numberAfter(std::string_view prefix, std::string_view key);
std::string nameOf(std::string_view kind, int id);
/// The picture of a unit or defence, in the look of the player's race.
std::string pictureOf(int id);

/// Whole seconds, rounded up, that an amount of work takes at a speed.
std::int64_t duration(std::int64_t work, float speed);
/// What the guardian adds to the current city's training speed, as a share.
float guardianBonus();
/// What the city and march skins add together, as a share. `activity` is "Training" or "Treating".
float skinBonus(std::string_view activity);

/// How many the current city's resources, pearls and auralite included, and idle people pay for.
std::int64_t affordable(std::string_view kind, int id);
/// `most`, lowered to what a stock pays for. A need of 0 sets no limit.
std::int64_t limitedBy(std::int64_t most, std::int64_t need, std::int64_t held);
void payForOrder(std::string_view kind, int id, std::int64_t count, int cityId);
/// Half of a cancelled order comes back, rounded down per resource. The people do not.
void refundOrder(std::string_view kind, int id, std::int64_t count, int cityId);
/// How many of the troops that a cancelled order consumed come back, at the seed's rate.
std::int64_t refundedTroops(std::int64_t consumed);

/// For an order: the standard dialog tells of a refusal. When the realm found the city short of what the order takes,
/// as of idle people, who come and go between refreshes, its answer brought the city's figures, and the open screens
/// offer anew from them.
FailureFunc offeredAgainAfterShortage();
/// Asks the realm for the figures of now, and then has the open screens offer anew from them: for the screen that
/// offers an order, as it opens, since the people move between refreshes.
void offerFromFreshFigures();

void setMight(std::int64_t might);
/// The fields of a queue slot that every accepted order fills alike. Sets our clock by the realm's, as a refresh does.
Hash slotOfAnswer(const Hash& answer);

}  // namespace vellgard::troops
