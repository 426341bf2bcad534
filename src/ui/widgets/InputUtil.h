// Where the finger is, and filters for number fields.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Geometry.h"

namespace vellgard {

class InputUtil {
 public:
  /// In pixels, y up.
  static engine::Vec2 GetDeviceIndependentSingleTouch();
  /// On the virtual screen.
  static engine::Vec2 GetSingleTouch();

  /// The number that the digits of a text make: 0 without any, and the largest there is if they are too many.
  static std::int64_t digitsValue(std::string_view text);
  static std::string MapLocationInputHandler(const std::string& current, const std::string& typed);
  static std::string MapLocationInputFinishHandler(const std::string& text);
};

}  // namespace vellgard
