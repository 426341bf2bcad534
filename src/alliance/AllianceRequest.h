// A member's call to the alliance for resources or for troops, as the alliance chat tells it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vellgard {

struct AllianceRequest {
  int X = 0, Y = 0;
  /// 1 resources, 0 reinforcements.
  int Type = 0;
  /// By resource id, 0 to 8.
  std::vector<std::int64_t> Res;

  std::string ToString() const;
  /// "500k Gold,1m Food": each resource asked for, with its name.
  static std::string ResString(const std::vector<std::int64_t>& resources);
  /// Every amount, comma-separated.
  std::string ResValues() const;
  std::int64_t Sum() const;
};

}  // namespace vellgard
