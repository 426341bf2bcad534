// The dialogs in which the server offers the player one package: of gems, or of an item.
#pragma once

#include "purchases/PaymentElement.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/TemplateLook.h"

namespace vellgard {

/// What both dialogs do with their package: closing declines it and tells the tracking, the purchase button buys it,
/// and once the dialog is gone the next prompt of the queue may come.
class DirectPurchasePrompt : public PopMenu {
  VG_CLASS(DirectPurchasePrompt, PopMenu)
 public:
  void OnPopOver() override;
  virtual void setDefaultButtonText() = 0;
  void SetCloseAble(bool closable);
  void OnClose();
  void OnY();

 protected:
  /// The close button and the purchase button answer.
  void wire(Button& btnY);

  Shared<PaymentElement> _PayItem;
};

class DirectPurchaseDlg : public DirectPurchasePrompt {
  VG_CLASS(DirectPurchaseDlg, DirectPurchasePrompt)
 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void SetPaymentItem(const std::string& description, const std::string& productName,
                      const Shared<PaymentElement>& payItem);
  void setDefaultButtonText() override;
  void setButtonText(const std::string& yes, const std::string& no);
  void OnN() { OnClose(); }

  Ref<Label> contentBg, contentIcon, contentText, contentMoney, seperateLine;
  Ref<Button> btnY, btnN;

 private:
  // A package without a picture writes its lines across the card; the next one lays them out from the template.
  TemplateLook textLook_, moneyLook_;
};

class DirectPurchaseItemDlg : public DirectPurchasePrompt {
  VG_CLASS(DirectPurchaseItemDlg, DirectPurchasePrompt)
 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void SetPaymentItem(const std::string& description, int itemId, const Shared<PaymentElement>& payItem);
  void setDefaultButtonText() override;
  void OnShowDetail();
  /// The item of a prompt's "effect_value": its number up to the first "," and then the first "*".
  static int itemIdOf(const std::string& effectValue);

  Ref<Button> contentBg, btnY;
  Ref<Label> contentIcon, contentTitle, contentDesc, contentMoney, contentFrame;

 private:
  int _ItemId = 0;
};

}  // namespace vellgard
