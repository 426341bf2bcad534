// The guardian's buffs of every city.
#pragma once

#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class GodBuffData : public engine::Tracked {
 public:
  static GodBuffData& getInstance() { return PerSession<GodBuffData>::get(); }

  struct Row {
    bool bBufferd = false;
    int bufferPer = 0;
  };
  void init(const Hash& /*cityBuff*/) { VG_UNBUILT(); }
  void updateBuff(const Hash& /*cityBuff*/) { VG_UNBUILT(); }
  void GetFormula() { VG_UNBUILT(); }
  std::vector<Shared<Row>> getBufferList(int /*cityId*/) {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
