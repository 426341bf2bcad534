// The table of jewels.
#pragma once

#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "gamedata/GDS.h"

namespace vellgard {

class JewelGDS : public GDS, public SingletonCS<JewelGDS> {
 public:
  JewelGDS() : GDS("jgds") {}

  std::string GetFullFileName() const override { return nameInWorld(); }
  bool LoadFromLocal() override {
    VG_UNBUILT();
    return {};
  }
  Hash GetJewelData(int /*id*/) {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
