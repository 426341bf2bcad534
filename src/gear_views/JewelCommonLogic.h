// What all jewel screens share.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class JewelCommonLogic {
 public:
  /// Socket values: 0 is a socket still locked, 20000000 one that holds no jewel.
  static bool IsJewelSocketLocked(int value) { return value == 0; }
  static bool IsJewelSocketEmpty(int value) { return value == 20000000; }
  static void GetJewelIconValue(int /*id*/, int& /*category*/, int& /*level*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
