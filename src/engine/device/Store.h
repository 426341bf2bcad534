// The practice store: it stands in for a phone's app store, and takes no money. A purchase is signed as a store
// signs it and stays open, on disk, until the game consumes it, so that a game killed in the middle finds it again.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::store {

/// How the next purchase ends.
enum class Outcome { Bought, Cancelled, Failed };

/// The key receipts are signed with; without one, nothing can be bought.
void setSigningKey(std::string key);
void setNextOutcome(Outcome outcome);
/// Takes the next outcome, which then goes back to a purchase that goes through.
Outcome takeOutcome();

struct Purchase {
  std::string signedData;  ///< The receipt, as JSON.
  std::string signature;   ///< Its keyed digest, in hexadecimal.
  std::string token;       ///< What consumes it.
};

/// A new open purchase of the product; the payload goes into the receipt as it stands.
Purchase buy(std::string_view productId, std::string_view developerPayload);
/// Closes the purchase of that token; false when none is open.
bool consume(std::string_view token);
/// Every purchase bought and not yet consumed, oldest first.
std::vector<Purchase> openPurchases();
/// The last purchase bought on this device, consumed or not: what a copy of its receipt would hand the game again.
std::optional<Purchase> lastBought();

/// The phone store's own receipts, in a queue of their own: a transaction stays open until the game's side of the
/// store finishes it. The receipt names the buyer as the game named him and the offer that the purchase belongs to.
Purchase buyOnPhone(std::string_view productId, std::string_view userName, std::string_view offerType,
                    std::string_view eventId);
/// Closes the transaction of that id; false when none is open.
bool finishOnPhone(std::string_view transactionId);
/// Every transaction of the phone store not yet finished, oldest first; the token is the transaction id.
std::vector<Purchase> openOnPhone();

/// The purchase token that the tablet store's receipt carries: a number of its own and a keyed digest of the buyer,
/// the product and that number, which its server checks.
std::string tabletToken(std::string_view userId, std::string_view sku);

}  // namespace engine::store
