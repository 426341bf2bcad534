// One chapter of the campaign.
#pragma once

#include "core/HashObject.h"
#include "core/Unbuilt.h"

namespace vellgard {

class PVEChapter : public engine::Record {
 public:
  bool HasPassedFirstLevel() const {
    VG_UNBUILT();
    return false;
  }

  int Id = 0;
  std::string Name;
  Hash narrative;
};

}  // namespace vellgard
