// The museum's artifacts and exchanges.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Unbuilt.h"

namespace vellgard {

class Museum : public engine::Tracked {
 public:
  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  void UpdateEventNum(const Hash& /*answer*/) { VG_UNBUILT(); }
  /// Whether the museum collects the item as an artifact.
  bool isArtifact(int /*itemId*/) const {
    VG_UNBUILT();
    return false;
  }
};

}  // namespace vellgard
