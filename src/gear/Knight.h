// A knight as the gear system knows him.
#pragma once

#include <string>

#include "core/Engine.h"
#include "core/Unbuilt.h"
#include "gear/Arm.h"

namespace vellgard {

class Knight : public engine::Tracked {
 public:
  int KnightID() {
    VG_UNBUILT();
    return {};
  }
  std::string Name() {
    VG_UNBUILT();
    return {};
  }
  int CityID() {
    VG_UNBUILT();
    return {};
  }
  int Level() {
    VG_UNBUILT();
    return {};
  }
  int Degree() {
    VG_UNBUILT();
    return {};
  }
  /// One entry per slot; an empty slot holds no arm.
  std::vector<Shared<Arm>> Arms() {
    VG_UNBUILT();
    return {};
  }

  // The mount he rides; 0 for none.
  void EquipMount(int mountUid) { mountUid_ = mountUid; }
  void UnEquipMount() { mountUid_ = 0; }
  int GetEquipMountUid() const { return mountUid_; }

 private:
  int mountUid_ = 0;
};

}  // namespace vellgard
