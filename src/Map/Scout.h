// Scouting missions and their queue.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "march/BaseQueueMgr.h"

namespace vellgard {

class Scout : public engine::Tracked {
 public:
  static Scout& instance() { return PerSession<Scout>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  void closeScoutProgress() { VG_UNBUILT(); }
  // The queue is a member handed out by reference, so callers change this object's own queue and
  // must not keep the reference beyond its life.
  BaseQueueMgr& getQueueMgr() { return queueMgr; }

 private:
  BaseQueueMgr queueMgr;
};

}  // namespace vellgard
