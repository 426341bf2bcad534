// The limited offer.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Unbuilt.h"

namespace vellgard {

class BlueLightData : public engine::Tracked {
 public:
  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  void openWithMainChrome() { VG_UNBUILT(); }

  bool hide = false;
};

}  // namespace vellgard
