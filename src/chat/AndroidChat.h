// The phone's own chat bar.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class AndroidChat {
 public:
  static void SetBackendHeight(int /*height*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
