// The bar that tells all about one arm and compares it with what its knight wears, opened over a gear list.
#pragma once

#include "core/Unbuilt.h"
#include "gear/Arm.h"

namespace vellgard {

class GearArmTip {
 public:
  void ShowTip(const Shared<Arm>& /*arm*/) { VG_UNBUILT(); }
  void ChangeTip(const Shared<Arm>& /*arm*/) { VG_UNBUILT(); }
  void CloseTip() { VG_UNBUILT(); }
  bool IsShowTip() const {
    VG_UNBUILT();
    return false;
  }
  void SetIsShowCompare(bool /*compare*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
