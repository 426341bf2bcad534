/*
 * Parses a screen size such as "1920x1080" into width and height.
 */
#include "app/ClientOptions.h"

namespace vellgard {

void ClientOptions::setSize(const std::string& size) {
  constexpr int kSmallest = 160, kLargest = 8192;
  const auto readSide = [&](std::string_view digits) {
    int side = 0;
    // Empty or overflowing digits leave side at 0, which the lower bound rejects; trailing
    // characters, as in "1080p", fail the end test.
    if (std::from_chars(digits.begin(), digits.end(), side).ptr != digits.end() || side < kSmallest || side > kLargest)
      throw std::invalid_argument(
          fmt::format("the size '{}' is not WIDTHxHEIGHT with sides from {} to {}", size, kSmallest, kLargest));
    return side;
  };
  const std::size_t cross = size.find('x');
  width = readSide(size.substr(0, cross));
  height = readSide(cross == std::string::npos ? "" : size.substr(cross + 1));
}

}  // namespace vellgard
