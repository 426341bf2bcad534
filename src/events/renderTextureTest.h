// The moon-rune effect.
#pragma once

namespace vellgard {

class renderTextureTest {
 public:
  /// Seconds between two flashes along the chosen path.
  static inline float PathFLashInterval = 0;
};

}  // namespace vellgard
