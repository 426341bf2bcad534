// The dialogs in which the server offers the player one package: of gems, or of an item.
#pragma once

#include "purchases/PaymentElement.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {

class DirectPurchaseDlg : public PopMenu {
  VG_CLASS(DirectPurchaseDlg, PopMenu)
 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  void SetPaymentItem(const std::string& description, const std::string& productName,
                      const Shared<PaymentElement>& payItem);
  void setDefaultButtonText();
  void setButtonText(const std::string& yes, const std::string& no);
  void SetCloseAble(bool closable);
  void OnClose();
  void OnY();
  void OnN() { OnClose(); }

  Ref<Label> contentBg, contentIcon, contentText, contentMoney, seperateLine;
  Ref<Button> btnY, btnN;

 private:
  Shared<PaymentElement> _PayItem;
};

class DirectPurchaseItemDlg : public PopMenu {
  VG_CLASS(DirectPurchaseItemDlg, PopMenu)
 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  void SetPaymentItem(const std::string& description, int itemId, const Shared<PaymentElement>& payItem);
  void setDefaultButtonText();
  void SetCloseAble(bool closable);
  void OnClose();
  void OnY();
  void OnShowDetail();
  /// The item of a prompt's "effect_value": its number up to the first "," and then the first "*".
  static int itemIdOf(const std::string& effectValue);

  Ref<Button> contentBg, btnY;
  Ref<Label> contentIcon, contentTitle, contentDesc, contentMoney, contentFrame;

 private:
  Shared<PaymentElement> _PayItem;
  int _ItemId = 0;
};

}  // namespace vellgard
