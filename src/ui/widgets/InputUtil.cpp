/*
 * Reads the pointer and reduces what is typed into number fields to its digits. The first map
 * handler limits a coordinate to 800 and empties a zero, and the second turns a text without
 * digits into 1.
 */
#include "ui/widgets/InputUtil.h"

#include "engine/input/Input.h"
#include "ui/widgets/Widget.h"

namespace vellgard {

Vec2 InputUtil::GetDeviceIndependentSingleTouch() { return engine::Input::pointer(); }
Vec2 InputUtil::GetSingleTouch() { return pointerToVirtual(engine::Input::pointer()); }

std::int64_t InputUtil::digitsValue(std::string_view text) {
  constexpr auto kLargest = std::numeric_limits<std::int64_t>::max();
  std::int64_t value = 0;
  for (const char character : text) {
    const int digit = character - '0';
    if (digit < 0 || digit > 9) continue;
    // Tested before multiplying, as a signed overflow would be undefined; a number too large
    // becomes `kLargest`.
    if (value > (kLargest - digit) / 10) return kLargest;
    value = value * 10 + digit;
  }
  return value;
}

std::string InputUtil::MapLocationInputHandler(const std::string&, const std::string& typed) {
  constexpr std::int64_t kLargestCoordinate = 800;
  // "950" gives "800", and "0" gives an empty text.
  const std::int64_t value = std::min(digitsValue(typed), kLargestCoordinate);
  return value == 0 ? "" : std::to_string(value);
}

std::string InputUtil::MapLocationInputFinishHandler(const std::string& text) {
  return text.find_first_of("0123456789") == text.npos ? "1" : text;
}

}  // namespace vellgard
