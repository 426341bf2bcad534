// The rows of the payment panes: a store package with its gems, picture, badge and price, bought with a tap.
#pragma once

#include "purchases/menus/PackageRow.h"

namespace vellgard::Payments {

/// A package of the two-tab payment pane.
class BasicNewItem : public PackageRow {
  VG_CLASS(BasicNewItem, PackageRow)

  void SetData(const Shared<PaymentElement>& package);
  void InitGemsNum(int amount);

  /// What the pane runs when the purchase has been credited.
  std::function<void(const Hash&)> UpdateStarsivlerScrollViewData;

  static std::string stallOf(int gems);

 private:
  std::function<void(const Hash&)> whenCredited() const override { return UpdateStarsivlerScrollViewData; }
  void nameOffer() const override;

  Ref<GemsNum> gemsNumPrefab;
  Ref<engine::PaneImage> gem0, starsilver, popular;
  Ref<engine::PaneLabel> popularTxt, priceLabel;
  engine::Vec3 lastDigit{0};
  std::vector<Node*> digits;
};

}  // namespace vellgard::Payments
