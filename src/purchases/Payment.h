// The player's gems and the packages that sell them.
#pragma once

#include <functional>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "purchases/BlueLightData.h"

namespace vellgard {

struct PaymentElement;

class Payment : public engine::Tracked {
 public:
  static Payment& instance() { return PerSession<Payment>::get(); }

  static void initPayment(const Hash& /*config*/) { VG_UNBUILT(); }
  bool CheckGems(int /*cost*/) {
    VG_UNBUILT();
    return {};
  }
  void AddGems(int /*amount*/) { VG_UNBUILT(); }
  void SubtractGems(int /*amount*/, bool /*isReal*/ = true) { VG_UNBUILT(); }
  void setCurNoticeType(int /*type*/) { VG_UNBUILT(); }
  void updateQueue() { VG_UNBUILT(); }
  std::int64_t ChromGems() {
    VG_UNBUILT();
    return {};
  }
  std::int64_t TestGems() {
    VG_UNBUILT();
    return {};
  }
  void PushPaymentMenu(int /*biType*/) { VG_UNBUILT(); }
  void DirectPurchaseItem(const Hash& /*item*/) { VG_UNBUILT(); }
  void reqPaymentList(std::function<void(const Hash&)> /*okFunc*/) { VG_UNBUILT(); }
  Shared<PaymentElement> getPaymentInfoByProductId(const std::string& /*productId*/) {
    VG_UNBUILT();
    return {};
  }
  int rubberIsInvisible = 0;
  std::string rubberIcon, rubberUrl;
  BlueLightData blueLightData;
};

}  // namespace vellgard
