// The merging of this world into another.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class WorldMergeMan : public engine::Tracked {
 public:
  // Callers share the object that PerSession hands out, so a flag set through one reference shows
  // through the others.
  static WorldMergeMan& GetInstance() { return PerSession<WorldMergeMan>::get(); }

  void UpdateSeed(const Hash& /*data*/) { VG_UNBUILT(); }
  bool ForceRedirect() {
    VG_UNBUILT();
    return {};
  }
  void OpenWorldMergeMenu(bool /*forced*/) { VG_UNBUILT(); }
  int Status() const {
    VG_UNBUILT();
    return 0;
  }
  std::string GetFormattedTimeLeft() const {
    VG_UNBUILT();
    return {};
  }

  // Nothing in this class sets it; it stays false until a caller does.
  bool ShowButtonGfx = false;
};

}  // namespace vellgard
