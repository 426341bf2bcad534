/*
 * Walks the client's seed and the expected values side by side and turns each mismatch into a line
 * of text. Each expectation starts compare at its own path; compare descends through both trees,
 * and at a leaf numberIn settles whether the two are weighed as numbers or as text.
 */
#include "realm/Agreement.h"

#include "realm/Player.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <set>

namespace realm {
namespace {

// Text is parsed without throwing: "12" gives 12, while "abc" gives nothing and leaves the caller
// to compare as text.
std::optional<long double> numberIn(const Json& leaf) {
  if (leaf.is_null()) return 0;
  const Json number = leaf.is_string() ? Json::parse(text(leaf), nullptr, false) : leaf;
  if (number.is_number_float()) return real(number);
  if (number.is_number() || number.is_boolean()) return integer(number);
  return std::nullopt;
}

void addKeys(const Json& node, std::set<std::string>& keys) {
  if (!node.is_structured()) return;
  for (const auto& child : node.items()) keys.insert(node.is_array() ? "a" + child.key() : child.key());
}

void compare(const std::string& path, const Json& client, const Json& ours, double slack,
             std::vector<std::string>& differences) {
  // Null counts as a branch, so a missing table against {"a": 0} descends to "a" and finds no
  // difference.
  const auto isBranch = [](const Json& node) { return node.is_structured() || node.is_null(); };
  if (isBranch(client) && isBranch(ours)) {
    std::set<std::string> keys;
    addKeys(client, keys);
    addKeys(ours, keys);
    // The union of both key sets also brings up leaves that only one side has.
    for (const auto& key : keys) compare(path + '.' + key, at(client, key), at(ours, key), slack, differences);
    return;
  }
  const auto theirNumber = numberIn(client);
  const auto ourNumber = numberIn(ours);
  const bool equal =
      theirNumber && ourNumber ? std::abs(*theirNumber - *ourNumber) <= slack : text(client) == text(ours);
  if (!equal) differences.push_back(fmt::format("{}: client {}, realm {}", path, client.dump(), ours.dump()));
}

}  // namespace

// With a change at 1000 this holds while the player was last told before 1060, and ends at 1060
// itself.
bool mayNotHaveHeard(const Player& player, Time change) { return player.lastTold() < change + kHeardWithin; }

std::vector<std::string> Agreement::differences(const Json& clientSeed) const {
  std::vector<std::string> found;
  for (const auto& [path, value, slack] : expectations_) compare(path, at(clientSeed, path), value, slack, found);
  return found;
}

}  // namespace realm
