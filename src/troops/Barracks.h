// The troops of the player's cities, in training and in treatment.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "march/QueueItem.h"

namespace vellgard {

class Barracks : public engine::Tracked {
 public:
  static Barracks& instance() { return PerSession<Barracks>::get(); }
  void UpadateTroopList(int /*troopId*/, int /*cityId*/) { VG_UNBUILT(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  void InitAfterChangeCity() { VG_UNBUILT(); }
  void Update() { VG_UNBUILT(); }
  void update_cityUnits(const Hash& /*data*/) { VG_UNBUILT(); }
  bool isTreatQueueEmpty() {
    VG_UNBUILT();
    return true;
  }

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

  struct TreatInfo : QueueItem {
    std::int64_t quant = 0;
  };
  struct TreatQueueClass {
    Shared<TreatInfo> First() {
      VG_UNBUILT();
      return {};
    }
  };
  TreatQueueClass TreatQueue;
};

}  // namespace vellgard
