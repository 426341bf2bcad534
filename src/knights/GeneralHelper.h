// Names and pictures of knights.
#pragma once

#include <string>

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class GeneralHelper {
 public:
  static std::string getKnightShowName(const std::string& /*name*/, int /*cityOrder*/, int /*raceId*/) {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
