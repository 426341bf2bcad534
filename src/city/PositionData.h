// Named positions of the city scenes, read from lines of the form "name:x,y,z".
#pragma once

#include <map>
#include <string>

#include "core/Engine.h"

namespace vellgard {

class PositionData {
 public:
  /// Reads up to the first empty line. A bad line throws, and leaves the positions as they were.
  static void InitCityPositions(std::string_view text);
  /// Zero for an unknown name.
  static Vec3 GetCityTilePosition(const std::string& name);
  static bool IsEmpty() { return CityPositionDict.empty(); }
  static void Clear() { CityPositionDict.clear(); }

  static inline std::map<std::string, Vec3> CityPositionDict;
};

}  // namespace vellgard
