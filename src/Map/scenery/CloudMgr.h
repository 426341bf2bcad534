// The clouds that drift over the city.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class CloudMgr : public engine::Component {
  VG_CLASS(CloudMgr, engine::Component)

 public:
  void init() { VG_UNBUILT(); }
  void reset() { VG_UNBUILT(); }
  void setEnable(bool /*enable*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
