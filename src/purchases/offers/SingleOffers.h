// The two offers that stand alone on a pane: free boxes opened one after another, each revealing the chest of the
// next box of the realm's list; and a reward chest that a store package of the offer's price point brings along.
#pragma once

#include <array>
#include <optional>

#include "Views/Common/Panes.h"
#include "Views/Common/VistaMenuPane.h"
#include "Views/Common/VistaScrollView.h"
#include "purchases/menus/IPaymentOffer.h"
#include "purchases/offers/OfferTool.h"

namespace vellgard::OfferTool {

class FreebieOffer : public Views::Common::VistaMenuPane, public OfferToolNetHolder {
  VG_CLASS(FreebieOffer, Views::Common::VistaMenuPane)
 public:
  void OnInitWithData(const Value& param) override;
  void OpenBoxOne() { openBox(0); }
  void OpenBoxTwo() { openBox(1); }
  void OpenBoxThree() { openBox(2); }
  void CloseWindow();
  bool OnBackButton() override;
  void ConfirmCloseWindow();
  void CancelCloseWindow() {}

  Ref<engine::PaneLabel> title, itemTitle;
  Ref<engine::PaneImage> itemIcon;
  Ref<engine::PaneWidget> itemOne, itemTwo, itemThree, boxOne, boxTwo, boxThree;
  Ref<engine::PaneButton> btnOne, btnTwo, btnThree;
  Ref<engine::PaneImage> itemOneIcon, itemTwoIcon, itemThreeIcon, bg;
  Ref<engine::PaneButton> btnOneBuy, btnTwoBuy, btnThreeBuy;
  Ref<engine::PaneLabel> oneBuyTxt, twoBuyTxt, threeBuyTxt;
  Ref<engine::PaneImage> oneGem, twoGem, threeGem;
  Ref<engine::PaneLabel> buyOneLabel, buyTwoLabel, buyThreeLabel;

 private:
  /// The widgets of one of the three box positions.
  struct Position {
    engine::PaneWidget *opened, *closed;
    engine::PaneButton *free, *buy;
    engine::PaneImage *chest, *gem;
    engine::PaneLabel* label;
  };
  Position position(int index) const;
  void InitBoxs(const Hash& boxes);
  void openBox(int index);
  /// After a refusal: shows the boxes that a new refresh says are left, where they are not the `shown` ones.
  void readOfferAgain(int shown);
  /// The flag of a box position opened on this pane.
  bool& opened(int index);
  /// Draws a box position opened, holding `chestId`, or its lid alone where that is 0, with nothing to press.
  void drawOpened(int index, int chestId);
  void disableButton(int index);
  void enableButton();
  void InactiveButton();
  void showBuyButtons(const std::string& price);
  void setItemTitle(std::string_view key);
  static void showChestImage(engine::PaneImage& sprite, int chestId);

  int openBoxCount = 0;
  std::int64_t endTimeValue = 0;
  Hash boxs = Hash::make();
  int showChestId = 0, currentOpenChestId = 0, boxCounts = 0;
  std::string showChestName;
  bool clickOneButton = false, clickTwoButton = false, clickThreeButton = false;
  std::string offerId;
  /// The chest that each opened position shows, 0 for none.
  std::array<int, 3> heldChests{};
};

class RewardChestItem : public Views::Common::VistaScrollViewItem {
  VG_CLASS(RewardChestItem, Views::Common::VistaScrollViewItem)
 public:
  /// An empty cell shows nothing.
  void OnDataChanged() override;
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }

  Ref<engine::PaneImage> icon;
  Ref<engine::PaneLabel> name, num;
};

class RewardChestOffer : public Views::Common::VistaMenuPane, public OfferToolNetHolder {
  VG_CLASS(RewardChestOffer, Views::Common::VistaMenuPane)
 public:
  void OnInitWithData(const Value& param) override;
  void OpenPaymentMenu();
  void CloseWindow();
  void PaymentSuccess(const Hash& answer);
  void FormatTimeLeft();
  void InitGiftWorthValue(const std::string& worth);

  Ref<engine::PaneImage> bg, chestIcon, leftBottom, rightBottom;
  Ref<Views::Common::VistaScrollView> list;
  Ref<engine::PaneLabel> limitTime, title, buttonLabelText, endTime, topTitle, chestDesc, chestName;
  Ref<engine::PaneImage> price1, price2, price3, price4, gemIcon;
  Ref<engine::PaneLabel> itemTitle, itemTitle2, buttonText;
  Ref<engine::PaneButton> buyButton;
  Ref<Node> flashObject, itemBg3, itemBg4, customChestItemBG4;
  Ref<engine::PaneLabel> customChestItemTitle;

 protected:
  void Update() override;

 private:
  void fillContent(const Hash& offer);
  void addEmptyCell();
  Payments::IPaymentOffer& PaymentOfferObject();

  std::int64_t endTimeValue = 0;
  bool isDirectBuy = false;
  int currentPrice = 0, offerId = 0, offerType = 0;
  bool limitFlag = false;
  int limitNum = 0;
  Hash data;
  std::shared_ptr<Payments::IPaymentOffer> paymentOffer;
  std::optional<float> labelTemplateY;
};

}  // namespace vellgard::OfferTool
