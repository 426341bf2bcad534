// The academy's technologies and their queue.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "march/BaseQueueMgr.h"

namespace vellgard {

class Research : public engine::Tracked {
 public:
  static Research& instance() { return PerSession<Research>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  void resetAfterChangeCity() { VG_UNBUILT(); }
  BaseQueueMgr& getQueueMgr() { return queueMgr; }

 private:
  BaseQueueMgr queueMgr;
};

}  // namespace vellgard
