#pragma once

#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

/// The bridge to the Amazon store.
class AmazonPayment {
 public:
  static AmazonPayment& getInstance() { return PerSession<AmazonPayment>::get(); }

  void SetProductPackages(const std::string& /*answerText*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
