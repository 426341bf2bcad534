// What screens ask of the gear table.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class GearGDSCS : public SingletonCS<GearGDSCS> {
 public:
  bool IsGear(int /*id*/) const {
    VG_UNBUILT();
    return {};
  }
  std::string GetPic(int /*id*/) const {
    VG_UNBUILT();
    return {};
  }
};

class GearManagerCommon {
 public:
  static Color GetRareColor(int /*rarity*/) {
    VG_UNBUILT();
    return Color::white();
  }
};

}  // namespace vellgard
