// The defences on the city wall.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "march/QueueItem.h"

namespace vellgard {

class Walls : public engine::Tracked {
 public:
  static Walls& instance() { return PerSession<Walls>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  void InitAfterChangeCity() { VG_UNBUILT(); }
  void Update() { VG_UNBUILT(); }
  void UpadateTroopList(int /*typeId*/) { VG_UNBUILT(); }

  struct TrainInfo : QueueItem {
    std::int64_t quant = 0;
  };
  struct QueueClass {
    Shared<TrainInfo> First() {
      VG_UNBUILT();
      return {};
    }
  };
  QueueClass Queue;
};

}  // namespace vellgard
