// The offer row of the single-list gem store: the beginner offer, or a buy event, with its ground and chest, the
// worth in golden digits, the purchase limit, a countdown, a button for what the chest holds and one to buy.
#pragma once

#include <functional>
#include <optional>

#include "Views/Common/Panes.h"
#include "Views/Common/VistaScrollView.h"
#include "core/HashObject.h"
#include "purchases/menus/IPaymentOffer.h"

namespace vellgard::Payments {

class BeginnerOfferCs : public Views::Common::VistaScrollViewItem {
  VG_CLASS(BeginnerOfferCs, Views::Common::VistaScrollViewItem)
 public:
  void OnDataChanged() override {}
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }
  void SetData(const Hash& data);
  void ClickDetail();
  void ClickBuyNow();
  void InitGiftWorthValue(const std::string& worthValue);
  void FormatTimeLeft();

  Ref<engine::PaneImage> bg, chestIcon;
  Ref<engine::PaneLabel> limitTime, title, buttonLabelText, endTime, topTitle, chestDesc, chestName;
  Ref<engine::PaneImage> price1, price2, price3, price4, gemIcon;
  Ref<engine::PaneLabel> buttonText;
  Ref<engine::PaneButton> buyButton;
  std::function<void()> onBuyNow, paymentSuccess;
  std::function<void(const Hash&)> UpdateScrollViewData;
  std::function<void()> rememberPosition;

 protected:
  void Update() override { FormatTimeLeft(); }

 private:
  IPaymentOffer& PaymentOfferObject();

  std::int64_t endTimeValue = 0;
  int currentPrice = 0;
  bool isDirectBuy = false;
  Hash offerInfo;
  int offerId = 0, limitNum = 0;
  bool limitFlag = false;
  std::shared_ptr<IPaymentOffer> paymentOffer;
  std::optional<float> labelTemplateY;
};

}  // namespace vellgard::Payments
