// What all jewel screens share.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class JewelCommonLogic {
 public:
  static void GetJewelIconValue(int /*id*/, int& /*category*/, int& /*level*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
