// The rows of the payment panes: a store package with its gems, picture, badge and price, bought with a tap.
#pragma once

#include "Views/Common/Panes.h"
#include "Views/Common/VistaPaneBase.h"
#include "Views/Common/VistaScrollView.h"
#include "purchases/menus/IPaymentOffer.h"

namespace vellgard::Payments {

/// One more digit of a gem amount.
class GemsNum : public Views::Common::VistaPaneBase {
  VG_CLASS(GemsNum, Views::Common::VistaPaneBase)
  Ref<engine::PaneImage> spr;
};

/// A package of the two-tab payment pane.
class BasicNewItem : public Views::Common::VistaScrollViewItem {
  VG_CLASS(BasicNewItem, Views::Common::VistaScrollViewItem)

  void OnDataChanged() override {}
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }

  void SetData(const Shared<PaymentElement>& package);
  void InitGemsNum(int amount);
  /// The buy button: buys a moment later, once, however often it is tapped meanwhile.
  void BuyProduct();
  void InvokeBuyProduct();

  /// What the pane runs when the purchase has been credited.
  std::function<void(const Hash&)> UpdateStarsivlerScrollViewData;
  const Shared<PaymentElement>& package() const { return pe; }

  static std::string stallOf(int gems);

 private:
  engine::Task delayedBuy();

  Ref<GemsNum> gemsNumPrefab;
  Ref<engine::PaneImage> gem0, starsilver, popular;
  Ref<engine::PaneLabel> popularTxt, priceLabel;
  Shared<PaymentElement> pe;
  engine::Vec3 lastDigit{0};
  std::vector<Node*> digits;
  engine::TaskHandle pendingBuy;
  std::shared_ptr<IPaymentOffer> offer;
};

}  // namespace vellgard::Payments
