// The gem store.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class PaymentMenuCS {
 public:
  static void ResetPosition() { VG_UNBUILT(); }
  static inline bool isShowBeginnerOffer = false;
  static inline bool buyNowDetail = false;
};

}  // namespace vellgard
