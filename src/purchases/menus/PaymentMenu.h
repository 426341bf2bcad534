// The gem store of the older screens: the packages as rows to choose from, the running offer's notice at their
// head and one buy button; and the purchase entry that the older offers and dialogs buy through, which refuses while
// purchases are closed to the account and keeps the one callback that a verified purchase runs.
#pragma once

#include <functional>

#include "core/HashObject.h"
#include "purchases/Payment.h"
#include "purchases/PaymentElement.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/ImageNumber.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/ScrollView.h"
#include "ui/widgets/SimpleButton.h"
#include "ui/widgets/ToggleButton.h"

namespace vellgard {

class BlueLightBar;

/// A package of the store, chosen with a tap.
class PaymentNewItem : public UIObject {
  VG_CLASS(PaymentNewItem, UIObject)
 public:
  void Init() override;
  void SetRowData(const Shared<PaymentElement>& package);
  void SetSelected(bool selected);
  void selectClick();
  void layoutPop();
  void Draw() override;
  void SetScrollPos(float position, float listHeight) override;
  void OnDestroy() override;
  const Shared<PaymentElement>& getData() const { return _data; }

  Ref<ImageNumber> numCurrency;
  Ref<Label> l_img, l_gem;
  Ref<ToggleButton> toggle_button;
  Ref<Label> l_poptxt, l_price, l_des, l_bg, l_pop;
  SimpleButton btnDefault;
  IEventHandler* handlerDelegate = nullptr;

 private:
  bool _selected = false;
  Shared<PaymentElement> _data;
};

/// The running offer at the head of the store.
class PaymentNotice : public UIObject {
  VG_CLASS(PaymentNotice, UIObject)
 public:
  using UIObject::Init;
  void Init(const Shared<Payment::Notice>& shown);
  void Draw() override;
  void onClick();
  void SetScrollPos(float position, float listHeight) override;

  Ref<Label> l_bg, l_img, l_title, l_des, l_time;
  Ref<Button> btn_all;
  Shared<Payment::Notice> notice;
};

/// What a chest package holds.
class PaymentDetail : public UIObject {
  VG_CLASS(PaymentDetail, UIObject)
 public:
  void Init() override;
  void InitWithData(const Shared<PaymentElement>& package);
  void Draw() override;
  void Update() override;

  Ref<ScrollList> itemList;
  Ref<ListItem> subItem;
  Ref<Label> chestBg, chestIcon, chestName, chestDesc;
  Ref<Button> backBtn;
  int chestId = 0;
};

/// The store's rows with and without a bonus line share one look, and have no behaviour of their own.
class PaymentItemWithBonus : public UIObject {
  VG_CLASS(PaymentItemWithBonus, UIObject)
};
class PaymentItemWithoutBonus : public UIObject {
  VG_CLASS(PaymentItemWithoutBonus, UIObject)
};

class PaymentMenu : public PopMenu, public IEventHandler {
  VG_CLASS(PaymentMenu, PopMenu)
 public:
  using OkCallback = std::function<void()>;

  /// Buys the package, forgetting any callback kept before.
  static void BuyItem(const Shared<PaymentElement>& package);
  /// Buys the package; `onBought`, when given, runs once the server has credited it.
  static void BuyItem(const Shared<PaymentElement>& package, OkCallback onBought);
  /// While purchases are closed to the account: explains so with a way to write to us, and answers true.
  static bool CheckBlockAndPopMessage();
  static const OkCallback& getBuyItemOkCallback() { return buyItemOkCallback; }
  static void BuyItemOkCallback() {
    if (buyItemOkCallback) buyItemOkCallback();
  }
  static void resetBuyItemOkCallback() { buyItemOkCallback = nullptr; }

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPop() override;
  void OnPopOver() override;
  void handleNotification(const std::string& type, const Value& body) override;
  void HandleItemAction(const std::string& action, const Value& data) override;
  void resetAll(int noticeType);
  void buyClick();

  Ref<Label> lineLabel, l_gems;
  Ref<ScrollView> paymentList;
  Ref<PaymentNewItem> payItem;
  Ref<Button> btn_buy;
  Ref<PaymentNotice> payNotice, Offer3Notice;
  Ref<BlueLightBar> bl;

 protected:
  void DrawTitle() override;
  void DrawItem() override;

 private:
  static void handler_contact();
  static void handler_close();

  Ref<PaymentNewItem> select_item;
  Ref<UIObject> cur_notice;
  Payment::Packages plist;
  static inline OkCallback buyItemOkCallback;
};

}  // namespace vellgard
