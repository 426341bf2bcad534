// The payment pane: a gems tab of store packages and a specials tab of special offers, with the player's gems above.
// The pane, its controller, its model (the requests) and its view (the lists and labels) are components of the
// template, as are the handlers of its buttons.
#pragma once

#include <string_view>

#include "Views/Common/Panes.h"
#include "Views/Common/VistaMenuPane.h"
#include "Views/Common/VistaScrollView.h"
#include "net/http/Request.h"
#include "purchases/menus/IPaymentOffer.h"

namespace vellgard {

namespace Payments {
class BasicNewItem;
}
class SpecialListItem;
class PaymentMenuView;

/// Kinds of the data the model hands on.
enum PaymentDataKind : int { GemData = 1, SpecialData = 2 };

class PaymentMenuModel : public Component {
  VG_CLASS(PaymentMenuModel, Component)
 public:
  using Refresh = std::function<void(const Value& data, int kind)>;

  virtual void RefreshStarsivlerDatas(int kind) = 0;
  virtual void RefreshSpecialDatas(int kind) = 0;
  void RegisterRefreshStarsivlerData(Refresh callback, bool doRegister);
  void RegisterRefreshSpecialData(Refresh callback, bool doRegister);
  void InvokeRefreshStarsivlerData(const Value& data, int kind) const;
  void InvokeRefreshSpecialData(const Value& data, int kind) const;
  virtual void Init() {}

  Refresh onRefreshStarsivlerData, onRefreshSpecialData;
  /// The realm refused a list, after its dialog told the player; the tab's rows stay as they were.
  std::function<void()> onRefused;

 protected:
  /// Hears a refusal of a list request for `onRefused`; a lost answer keeps the retry dialog.
  ErrorFunc refusal();
};

class PaymentMenuModelJ : public PaymentMenuModel {
  VG_CLASS(PaymentMenuModelJ, PaymentMenuModel)
 public:
  void RefreshStarsivlerDatas(int kind) override;
  void RefreshSpecialDatas(int kind) override;
  void MarkRedRead();
};

class PaymentMenuController : public Views::Common::VistaPaneBase {
  VG_CLASS(PaymentMenuController, Views::Common::VistaPaneBase)
 public:
  Ref<PaymentMenuView> view;
  Ref<PaymentMenuModel> model;

  void Init() override;
  void OnInitWithData(const Value& obj) override;
  void InitializePaymentData();
  void OpenStarsivler();
  void OpenSpecial();
  void JudgeActivityState();
  void OpenStarsivlerMenu();
  void OpenSpecialMenu();
  void RefreshStarsivlerDatas(const Value& data, int kind);
  void RefreshSpecialDatas(const Value& data, int kind);
  void CloseMenu() {}
};

/// The handlers of the buttons that need the game's services.
class PaymentMenuControllerCallJS : public Component {
  VG_CLASS(PaymentMenuControllerCallJS, Component)
 public:
  virtual void ClickiButton() = 0;
};

class PaymentMenuControllerJ : public PaymentMenuControllerCallJS {
  VG_CLASS(PaymentMenuControllerJ, PaymentMenuControllerCallJS)
 public:
  void OpenWebShop();
  void SetReadWebShop();
  void ClickiButton() override;
};

class PaymentMenuView : public Component {
  VG_CLASS(PaymentMenuView, Component)
 public:
  /// 0 the gems tab, 1 the specials tab.
  int currentButtonState = 0;

  void Starsivler_Initialize(const Hash& data);
  void Special_Initialize(const Hash& data);
  void ChangeButtonSelectedState();
  /// Marks the tab whose rows are on screen, where a refused list has left the rows of the other tab.
  void MarkTabOfRowsShown();
  void StarsivlerPaymentSuccessCallBack(const Hash& table);
  void SpeicalPaymentSuccessCallBack(const Hash& table);
  void ShowStarsivlerScroll();
  void ShowSpecialScroll();
  /// The open and hide buttons of a buy-event row show and hide what its chest holds.
  void OpenItem(Node& clicked);
  void CloseItem(Node& clicked);
  /// The gem label's text for these balances, the total in `ink` unless the world's gems are owed, when it is black.
  static std::string gemLabel(std::int64_t worldGems, std::int64_t gems, std::string_view ink = "ffffff");

  Ref<engine::PaneButton> btnStarsivler, btnSecial, btnWebShop;
  Ref<Node> areaBannerScroll, areaStarsivlerScroll, areaSpecialScroll, banner;
  Ref<Views::Common::VistaScrollView> uiTableTf, uiSpecialTableTf;
  Ref<engine::PaneLabel> gems2;
  Ref<engine::PaneImage> specialRed, webShopRed;
  /// Says so when the realm has no special offer for the ruler.
  Ref<engine::PaneLabel> noSpecials;
  Ref<PaymentMenuController> myController;

 protected:
  void Update() override;

 private:
  void AddBasicPaymentChild(const std::vector<Shared<PaymentElement>>& packages, const Hash& buyEvents);
  void AddBuyEventListItem(const Hash& entry);
  void AddSpecialChild(const Hash& entry);
  /// Each lays out again once the frame in which rows were added has ended.
  engine::Task RepositionStarsivlerTable();
  engine::Task RepositionSpecialTable();
  engine::Task ResetPositionSpecialScrollView();
  void showChestOf(Node& clicked, bool shown);
  static void showSelection(engine::PaneButton& tab, bool shown);

  Hash starsivlerData, specialData;
  std::vector<Ref<SpecialListItem>> specialListItems;
};

namespace Payments {

class PaymentNewMenuCS : public Views::Common::VistaMenuPane {
  VG_CLASS(PaymentNewMenuCS, Views::Common::VistaMenuPane)
 public:
  Ref<PaymentMenuController> myController;
  std::string url;

  void OnInitWithData(const Value& param) override;
  void CloseWindow();
  bool OnBackButton() override;
  void OpenWebShop();
  void OpenShadowStarsilverMenu();
  IPaymentOffer& PaymentOfferObject();

  // The single-list pane's operations, which this pane does not need.
  void ResetPosition() {}
  void AddBlueLightChild() {}
  void AddBeginnerOfferChild() {}
  void AddBuyEvent() {}
  void RememberScrollViewPosition() {}
  void BuyNow() {}

 private:
  std::shared_ptr<IPaymentOffer> paymentOffer;
};

}  // namespace Payments
}  // namespace vellgard
