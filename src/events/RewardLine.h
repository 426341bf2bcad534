// How the moon runes and the sign-up calendar name what they give: "Knight's Hourglass × 2, Ancient Coin × 1".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Datas.h"

namespace vellgard {

/// Each item by its name and count, in the order given, with `between` between two of them.
inline std::string rewardLine(const std::vector<std::pair<std::int64_t, std::int64_t>>& items,
                              std::string_view between = ", ") {
  std::string line;
  for (const auto& [id, count] : items) {
    // An item that the strings do not name is one this game does not know, and is left out rather than shown nameless.
    const std::string name = Datas::getItemName(id);
    if (name.empty()) continue;
    if (!line.empty()) line += between;
    line += name + " × " + std::to_string(count);
  }
  return line;
}

}  // namespace vellgard
