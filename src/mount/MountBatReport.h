// The mount of a knight as a battle report tells of it.
#pragma once

#include <vector>

namespace vellgard {

struct MountBatReport {
  struct Gear {
    int mountGearTypeId = 0, level = 0;
  };
  int mountId = 0, level = 0, star = 0, fullDegree = 0;
  std::vector<Gear> mountGearReport;
};

}  // namespace vellgard
