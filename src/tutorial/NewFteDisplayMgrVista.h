// The tutorial's arrows, masks and dialogs over the pane layer.
#pragma once

#include "core/Unbuilt.h"

namespace vellgard {

class NewFteDisplayMgrVista {
 public:
  static void Free() { VG_UNBUILT(); }
};

}  // namespace vellgard
