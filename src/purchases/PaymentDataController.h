// The purchase notices that the server pushes.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class PaymentDataController : public engine::Tracked {
 public:
  static PaymentDataController& instance() { return PerSession<PaymentDataController>::get(); }

  void Init() { VG_UNBUILT(); }
};

}  // namespace vellgard
