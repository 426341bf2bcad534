// The countries that a partner account may name: each its two-letter code, a colon and its name in capitals.
#pragma once

#include <array>
#include <string>

namespace vellgard {

class CountryCode {
 public:
  static constexpr std::size_t kCount = 249;
  /// Grouped by the first letter of the code, and in the order of the names inside each group.
  static const std::array<std::string, kCount>& codes();
};

}  // namespace vellgard
