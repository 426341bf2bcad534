// The purchase entry of the older screens, and the one success callback that a purchase started there waits with.
#pragma once

#include <functional>

#include "core/HashObject.h"
#include "purchases/PaymentElement.h"

namespace vellgard {

class PaymentMenu {
 public:
  using OkCallback = std::function<void()>;

  /// Buys the package; `onBought` runs once when the server has credited it.
  static void BuyItem(const Shared<PaymentElement>& package, OkCallback onBought = {});
  static const OkCallback& getBuyItemOkCallback() { return buyItemOkCallback; }
  static void BuyItemOkCallback() {
    if (buyItemOkCallback) buyItemOkCallback();
  }
  static void resetBuyItemOkCallback() { buyItemOkCallback = nullptr; }

 private:
  static inline OkCallback buyItemOkCallback;
};

}  // namespace vellgard
