// The player's marches.
#pragma once

#include <string>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "march/BaseQueueMgr.h"

namespace vellgard {

class March : public engine::Tracked {
 public:
  static March& instance() { return PerSession<March>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  void showReport() { VG_UNBUILT(); }
  void syncSeedMarch(int /*cityId*/, int /*marchId*/) { VG_UNBUILT(); }
  void setMarchReturn(int /*cityId*/, int /*marchId*/) { VG_UNBUILT(); }
  void clearMarchReturnCount(const Hash& /*march*/) { VG_UNBUILT(); }
  void updateMarchVOReturn(int /*cityId*/, int /*marchId*/, const std::string& /*unitId*/, std::int64_t /*count*/) {
    VG_UNBUILT();
  }
  BaseQueueMgr& getQueueMgr() { return queueMgr; }

 private:
  BaseQueueMgr queueMgr;
};

}  // namespace vellgard
