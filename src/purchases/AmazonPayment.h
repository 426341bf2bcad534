#pragma once

#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

/// The bridge to the Amazon store.
class AmazonPayment {
 public:
  static AmazonPayment& getInstance() { return PerSession<AmazonPayment>::get(); }

  void SetProductPackages(const std::string& /*answerText*/) { VG_UNBUILT(); }
  void ItunesCheckPackages() { VG_UNBUILT(); }
  void BuyAppProduct(const std::string& /*productId*/) { VG_UNBUILT(); }
  void VerifyPayment(const std::string& /*userId*/, const Hash& /*receipt*/) { VG_UNBUILT(); }
  void recoverPayment() { VG_UNBUILT(); }
};

}  // namespace vellgard
