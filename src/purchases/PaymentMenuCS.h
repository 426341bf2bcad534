// The single-list gem store: from the top the blue-light row, the beginner offer, the buy events and the packages.
// It comes back to where the player left it, and can jump past the offers to the packages. Its remembered place and
// two switches are shared: start-up forgets the place, every seed allows the beginner offer again, and the reward
// chest asks for the jump before it opens the store.
#pragma once

#include "Views/Common/Panes.h"
#include "Views/Common/VistaMenuPane.h"
#include "Views/Common/VistaScrollView.h"
#include "core/Engine.h"
#include "core/HashObject.h"
#include "purchases/PaymentElement.h"
#include "purchases/menus/IPaymentOffer.h"
#include "purchases/menus/PackageRow.h"

namespace vellgard {

namespace Views::Common {
class VistaScrollViewExt;
}

namespace Payments {

/// A package of the single-list store: its gems in digits with the gem after them, its badge and its price.
class BasicItem : public PackageRow {
  VG_CLASS(BasicItem, PackageRow)
 public:
  void SetData(const Shared<PaymentElement>& package);
  void InitGemsNum(int amount);

  std::function<void(const Hash&)> UpdateScrollViewData;

 private:
  std::function<void(const Hash&)> whenCredited() const override { return UpdateScrollViewData; }

  Ref<GemsNum> gemsNumPrefab;
  Ref<engine::PaneImage> gem0, starsilver, popular, bestBg;
  Ref<engine::PaneLabel> popularTxt, bestTxt, priceLabel, discountDesc;
  engine::Vec3 lastDigit{0};
  std::vector<Node*> digits;
};

/// A row of free gems; nothing in this version offers them.
class FreeStarsilver : public Views::Common::VistaScrollViewItem {
  VG_CLASS(FreeStarsilver, Views::Common::VistaScrollViewItem)
 public:
  void OnDataChanged() override {}
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }
  void ClickFreeStarsilver() {}
};

}  // namespace Payments

class PaymentMenuCS : public Views::Common::VistaMenuPane {
  VG_CLASS(PaymentMenuCS, Views::Common::VistaMenuPane)
 public:
  static void ResetPosition() {
    lastPosition = engine::Vec3(0);
    lastOffSet = engine::Vec2(0);
  }
  static inline engine::Vec3 lastPosition{0};
  static inline engine::Vec2 lastOffSet{0};
  static inline bool buyNowDetail = false;
  static inline bool isShowBeginnerOffer = true;

  void OnInitWithData(const Value& param) override;
  void Update() override;
  void AddBlueLightChild();
  void AddBeginnerOfferChild();
  void AddBuyEvent(const Hash& node);
  void AddBasicPaymentChild(const std::vector<Shared<PaymentElement>>& packages);
  void AddFreeStarsilver();
  void BuyNow();
  void RememberScrollViewPosition();
  void PaymentSuccessCallBack(const Hash& table);
  void ClearScrollView();
  void CloseWindow();
  bool OnBackButton() override;
  void OpenWebShop();
  void OpenShadowStarsilverMenu();
  Payments::IPaymentOffer& PaymentOfferObject();

  Ref<engine::PaneTable> uiTableTf;
  Ref<Views::Common::VistaScrollViewItem> blueLightItem, basicItem, beginnerOfferItem, freeStarsilver;
  Ref<engine::PaneLabel> gems2;
  Ref<Views::Common::VistaScrollViewExt> scrollView;
  Ref<engine::PaneImage> webShopBtn;

 private:
  /// A row of a template under the table; the offer rows above the packages add their height.
  Node& addRow(const Views::Common::VistaScrollViewItem& prototype, bool counts);

  Hash data;
  float heightCount = 0;
  std::string url;
  std::shared_ptr<Payments::IPaymentOffer> paymentOffer;
};

}  // namespace vellgard
