/*
 * Makes signed practice receipts and keeps the open ones as lines of text in the preferences, so
 * they outlast the process. Buying takes an order number, builds and signs the receipt, and
 * appends it to a queue; consuming or finishing removes it by its token. The two kinds of purchase
 * have separate queues but share the order counter and the signing key. The key and the next
 * outcome live in memory and must be set anew in each run.
 */
#include "engine/device/Store.h"

#include <fmt/format.h>

#include "engine/device/Preferences.h"
#include "engine/device/Signature.h"
#include "engine/runtime/Clock.h"

namespace engine::store {
namespace {

// One open purchase a line: its token, its signature and its receipt, separated by tabs.
constexpr char kOpen[] = "PracticeStore.open";
constexpr char kOpenOnPhone[] = "PracticeStore.openOnPhone";
constexpr char kLastOrder[] = "PracticeStore.lastOrder";
constexpr char kLastBought[] = "PracticeStore.lastBought";

struct State {
  std::string key;
  Outcome next = Outcome::Bought;
};

State& state() {
  static State instance;
  return instance;
}

std::string sign(std::string_view bytes) { return signature::of(state().key, bytes); }

/// The receipt's texts are the store's own and the game's product ids and payloads: no quote or tab is in them.
std::string jsonText(std::string_view text) {
  // Line breaks have to go as well, because a queue holds one receipt a line and would be split by
  // them.
  std::string clean;
  for (const char c : text)
    if (c != '"' && c != '\\' && c != '\t' && c != '\n') clean += c;
  return '"' + clean + '"';
}

std::vector<Purchase> read(const char* queue = kOpen) {
  std::vector<Purchase> purchases;
  const std::string stored = preferences::getString(queue);
  std::size_t start = 0;
  while (start < stored.size()) {
    // A last line without a line break ends at the end of the text; start then passes the size and
    // the loop stops.
    const std::size_t end = std::min(stored.find('\n', start), stored.size());
    const std::string line = stored.substr(start, end - start);
    start = end + 1;
    const std::size_t first = line.find('\t');
    const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    // A line with fewer than two tabs is skipped, and is gone from the queue after the next write.
    if (second == std::string::npos) continue;
    // The stored order is token, signature, receipt, while the struct begins with the receipt. For
    // "T", "S" and "R" joined by tabs, the tabs are at 1 and 3, so the receipt starts at 4, the
    // signature is the one character at 2, and the token is the first character.
    purchases.push_back({line.substr(second + 1), line.substr(first + 1, second - first - 1), line.substr(0, first)});
  }
  return purchases;
}

// Replaces the whole queue, so callers that add or remove an entry read it first. The receipt
// comes last on its line.
void write(const std::vector<Purchase>& purchases, const char* queue = kOpen) {
  std::string stored;
  for (const Purchase& purchase : purchases)
    stored += purchase.token + '\t' + purchase.signature + '\t' + purchase.signedData + '\n';
  preferences::setString(queue, stored);
}

int nextOrder() {
  const int order = preferences::getInt(kLastOrder) + 1;
  // The number is stored before it is used, so a purchase broken off midway leaves a gap rather
  // than a number used twice.
  preferences::setInt(kLastOrder, order);
  return order;
}

bool close(std::string_view token, const char* queue) {
  std::vector<Purchase> open = read(queue);
  const auto closed = std::erase_if(open, [&](const Purchase& purchase) { return purchase.token == token; });
  // An unknown token leaves the stored queue untouched, so closing the same purchase twice gives
  // true and then false.
  if (closed == 0) return false;
  write(open, queue);
  return true;
}

}  // namespace

void setSigningKey(std::string key) { state().key = std::move(key); }
void setNextOutcome(Outcome outcome) { state().next = outcome; }

// An outcome set in advance holds for one purchase. The buying functions here do not look at it,
// so the caller has to take it first and buy when it is Bought.
Outcome takeOutcome() { return std::exchange(state().next, Outcome::Bought); }

Purchase buy(std::string_view productId, std::string_view developerPayload) {
  const int order = nextOrder();
  const auto boughtAt = static_cast<long long>(clock::unixTime() * 1000);
  const std::string orderId = fmt::format("PRACTICE.{}-{}", boughtAt, order);
  const std::string token = fmt::format("practice.token.{}.{}", boughtAt, order);
  const std::string data =
      fmt::format(R"({{"orderId":{},"packageName":"practice","productId":{},"purchaseTime":{},"purchaseState":0,)"
                  R"("developerPayload":{},"purchaseToken":{}}})",
                  jsonText(orderId), jsonText(productId), boughtAt, jsonText(developerPayload), jsonText(token));
  // The signature covers exactly these bytes, and both are stored as they are. Building the JSON
  // again with other spacing or field order would no longer match it.
  Purchase purchase{data, sign(data), token};
  std::vector<Purchase> open = read();
  open.push_back(purchase);
  write(open);
  // A queue of its own with a single entry, overwritten by each purchase; consuming does not touch
  // it.
  write({purchase}, kLastBought);
  return purchase;
}

bool consume(std::string_view token) { return close(token, kOpen); }

std::vector<Purchase> openPurchases() { return read(); }

std::optional<Purchase> lastBought() {
  std::vector<Purchase> last = read(kLastBought);
  return last.empty() ? std::nullopt : std::optional(std::move(last.front()));
}

Purchase buyOnPhone(std::string_view productId, std::string_view userName, std::string_view offerType,
                    std::string_view eventId) {
  const int order = nextOrder();
  const auto boughtAt = static_cast<long long>(clock::unixTime() * 1000);
  // The order is padded to six digits: order 7 after time 1700000000000 gives 1700000000000000007.
  // The same id serves as the token that finishes the transaction.
  const std::string transactionId = fmt::format("{}{:06}", boughtAt, order);
  const std::string data =
      fmt::format(R"({{"transactionId":{},"productId":{},"purchaseDate":{},"applicationUsername":{},"offerType":{},)"
                  R"("eventId":{}}})",
                  jsonText(transactionId), jsonText(productId), boughtAt, jsonText(userName), jsonText(offerType),
                  jsonText(eventId));
  Purchase purchase{data, sign(data), transactionId};
  std::vector<Purchase> open = read(kOpenOnPhone);
  open.push_back(purchase);
  write(open, kOpenOnPhone);
  return purchase;
}

bool finishOnPhone(std::string_view transactionId) { return close(transactionId, kOpenOnPhone); }

std::vector<Purchase> openOnPhone() { return read(kOpenOnPhone); }

std::string tabletToken(std::string_view userId, std::string_view sku) {
  const int order = nextOrder();
  const std::string number = fmt::format("{}-{}", static_cast<long long>(clock::unixTime()), order);
  // With number 1700000000-5 the digest covers the user id, the product and that number, joined by
  // bars, and follows the number after a dot. The number stays readable so that a checker can
  // rebuild the signed text. No queue records this token, so there is nothing to consume.
  return number + "." + sign(fmt::format("{}|{}|{}", userId, sku, number));
}

}  // namespace engine::store
