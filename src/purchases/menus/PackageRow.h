// A row of the gem store that sells one package, and buys it a moment after its tap.
#pragma once

#include <functional>
#include <memory>

#include "Views/Common/Panes.h"
#include "Views/Common/VistaPaneBase.h"
#include "Views/Common/VistaScrollView.h"
#include "core/HashObject.h"
#include "purchases/PaymentElement.h"
#include "purchases/menus/IPaymentOffer.h"

namespace vellgard::Payments {

/// One more digit of a gem amount.
class GemsNum : public Views::Common::VistaPaneBase {
  VG_CLASS(GemsNum, Views::Common::VistaPaneBase)
 public:
  Ref<engine::PaneImage> spr;
};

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

  /// Shows `amount` in the digit sprites `prefix` followed by the digit, through the icon service: the first digit
  /// on `first`, each further one on a copy of `digitPrefab` under the row, a step to the right of the one before.
  /// `digits` holds the copies of the last call, which go first. Answers where the last digit stands.
  engine::Vec3 placeGemDigits(int amount, std::string_view prefix, engine::PaneImage& first, const GemsNum& digitPrefab,
                              std::vector<Node*>& digits);

  Shared<PaymentElement> pe;

 private:
  engine::Task delayedBuy();

  engine::TaskHandle pendingBuy;
  std::shared_ptr<IPaymentOffer> offer;
};

}  // namespace vellgard::Payments
