// The phone's own chat input bar.
#pragma once

#include "core/Unbuilt.h"

namespace vellgard {

class TChatBarMgr {
 public:
  static void closeChatBar() { VG_UNBUILT(); }
};

}  // namespace vellgard
