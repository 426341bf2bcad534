// A row of the gem store that sells one package, and buys it a moment after its tap.
#pragma once

#include <functional>
#include <memory>

#include "Views/Common/VistaScrollView.h"
#include "core/HashObject.h"
#include "purchases/PaymentElement.h"
#include "purchases/menus/IPaymentOffer.h"

namespace vellgard::Payments {

class PackageRow : public Views::Common::VistaScrollViewItem {
  VG_CLASS(PackageRow, Views::Common::VistaScrollViewItem)
 public:
  void OnDataChanged() override {}
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }

  /// The buy button: buys a moment later, once, however often it is tapped meanwhile.
  void BuyProduct();
  /// Buys at once, and has the pane in front told when the purchase has been credited.
  void InvokeBuyProduct();
  const Shared<PaymentElement>& package() const { return pe; }

 protected:
  /// What the pane in front runs once the purchase has been credited.
  virtual std::function<void(const Hash&)> whenCredited() const = 0;
  /// Tells the store what kind of offer is being bought, before the purchase starts.
  /// Tells the purchase which offer it belongs to; a plain package row belongs to none.
  virtual void nameOffer() const { forgetPaymentOffer(); }

  Shared<PaymentElement> pe;

 private:
  engine::Task delayedBuy();

  engine::TaskHandle pendingBuy;
  std::shared_ptr<IPaymentOffer> offer;
};

}  // namespace vellgard::Payments
