// The tutorial's mask, dialog, arrows, borders, flags and drag hint over the immediate-mode menus, the widgets it
// lifts above the mask, and the timers of the steps.
#pragma once

#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class NewFteDisplayMgr {
 public:
  static NewFteDisplayMgr& Instance() { return PerSession<NewFteDisplayMgr>::get(); }
  static bool exists() { return PerSession<NewFteDisplayMgr>::exists(); }

  void ShowBGMask(bool /*show*/) { VG_UNBUILT(); }
  bool IsBGMaskVisible() const {
    VG_UNBUILT();
    return false;
  }
  bool IsUIObjsVisible() const {
    VG_UNBUILT();
    return false;
  }
  void Clear() { VG_UNBUILT(); }
  void Update() { VG_UNBUILT(); }
  void Draw() { VG_UNBUILT(); }
};

}  // namespace vellgard
