// The hints that point at the next thing to do.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class TipFTEMgr : public engine::Tracked {
 public:
  /// The height of the hint that is showing.
  static inline int BoxHeight = 0;

  void Init() { VG_UNBUILT(); }
  void Update() { VG_UNBUILT(); }
  void FixedUpdate() { VG_UNBUILT(); }
  void SetStep(int /*step*/, float /*x*/, float /*y*/) { VG_UNBUILT(); }
  void SetStep(int /*step*/) { VG_UNBUILT(); }
  void Draw(int /*step*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
