// How payment rows and offer panes buy a package, send the store's tracking and load the blue-light levels. The
// implementation is found by its type name, "PaymentOfferJsImpl", and made once for each user.
#pragma once

#include <functional>
#include <memory>

#include "core/HashObject.h"
#include "engine/runtime/Class.h"
#include "purchases/PaymentElement.h"

namespace vellgard::Payments {

class IPaymentOffer : public engine::Described {
 public:
  virtual void SendClosePaymentMenuBI(int position) = 0;
  virtual void BuyProduct(const Shared<PaymentElement>& package) = 0;
  virtual void ShowBlueLightDetail(std::function<void(const Hash&)> callback) = 0;
  virtual void SendPaymentDetailBI(int position, int offerId) = 0;

  /// Made on first use by its type name.
  static std::shared_ptr<IPaymentOffer> create();
};

/// For a purchase that belongs to none of the store's offers: neither the store nor the server hears of the offer
/// that an earlier purchase named.
void forgetPaymentOffer();

}  // namespace vellgard::Payments
