#pragma once

#include <string>
#include <vector>

#include "realm/Json.h"

namespace realm {

class Player;

/// Some changes the game hears of only by the refresh that it asks for every half minute once it is in the game, and
/// one refresh may go unanswered: until a seed or a refresh has come this long after such a change, the game may still
/// show what was before it.
constexpr Time kHeardWithin = 60;
/// Whether the player's game may not yet have heard of a change that it learns of only by a refresh, made at `change`.
bool mayNotHaveHeard(const Player& player, Time change);

/// What the client's seed must hold if its predictions were right.
class Agreement {
 public:
  explicit Agreement(Json seed) : seed_(std::move(seed)) {}

  /// The client's node at this path equals that of the seed the realm would send now.
  void same(const std::string& path) { expect(path, at(seed_, path)); }
  /// The client's node equals `value`; numbers may be off by `slack`.
  void expect(std::string path, Json value, double slack = 0) {
    expectations_.push_back({std::move(path), std::move(value), slack});
  }

  /// One line per difference. A number equals its text, an array the table "a0", "a1", ..., and zero a missing leaf.
  std::vector<std::string> differences(const Json& clientSeed) const;

 private:
  struct Expectation {
    std::string path;
    Json value;
    double slack;
  };

  Json seed_;
  std::vector<Expectation> expectations_;
};

}  // namespace realm
