// Named positions of the city scenes.
#pragma once

#include <map>
#include <string>

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class PositionData {
 public:
  static bool IsEmpty() {
    VG_UNBUILT();
    return true;
  }
  static void InitCityPositions(std::string_view /*text*/) { VG_UNBUILT(); }
  static void Clear() { VG_UNBUILT(); }
  static inline std::map<std::string, engine::Vec3> CityPositionDict;
};

}  // namespace vellgard
