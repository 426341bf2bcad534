#pragma once

#include <string>
#include <vector>

#include "realm/Json.h"

namespace realm {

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
