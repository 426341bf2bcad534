// The player's founded cities in order of their ids, for screens that need only a name and a place.
#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

struct CityInfo : engine::Record {
  CityInfo() = default;
  /// From an entry of the seed's "cities".
  explicit CityInfo(const Hash& entry);

  std::string Name;
  int Id = 0, X = 0, Y = 0;
  int Type = 0;  ///< The city's order.
  bool Selected = false;
};

class MyCitiesController {
 public:
  static void Init(const Hash& seed);
  static const std::vector<Shared<CityInfo>>& MyCities() { return cities; }

 private:
  static inline std::vector<Shared<CityInfo>> cities;
};

}  // namespace vellgard
