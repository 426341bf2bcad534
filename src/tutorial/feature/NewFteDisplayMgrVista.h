// The tutorial's arrows, masks and dialogs over the pane layer.
#pragma once

#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class NewFteDisplayMgrVista {
 public:
  static NewFteDisplayMgrVista& Instance() { return PerSession<NewFteDisplayMgrVista>::get(); }
  static bool exists() { return PerSession<NewFteDisplayMgrVista>::exists(); }

  /// Drops what the pane display shows.
  static void Free() { VG_UNBUILT(); }
  void Active(bool /*active*/) { VG_UNBUILT(); }
  void EnableScreenMask(bool /*enable*/) { VG_UNBUILT(); }
  bool IsVisable() const {
    VG_UNBUILT();
    return false;
  }
  void Draw() { VG_UNBUILT(); }
};

}  // namespace vellgard
