// Spending and earning castar: the castar shop's row, the selling pop-up with its rows, and their confirmation.
#pragma once

#include "items/InventoryInfo.h"
#include "items/QuantityRow.h"
#include "items/ShopData.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

class CastarShopItem : public QuantityRow {
  VG_CLASS(CastarShopItem, QuantityRow)
  /// How many the balance and the stock allow; never less than one.
  static int affordable(std::int64_t balance, int unitPrice, int stock);

  void SetRowData(const Value& data) override;
  void InitContent() override;
  void UpdateData() override;

 private:
  void quantityChanged() override { ItemData->selectSellCount = quantity(); }
  void OnBuyClick() const;

  Ref<Label> price, avaliableCount;
  Shared<ShopData::Row> ItemData;
};

class SellItem : public QuantityRow {
  VG_CLASS(SellItem, QuantityRow)
  SellItem() { defValue = 0; }
  void SetRowData(const Value& data) override;

 private:
  void quantityChanged() override;

  Ref<Label> worth;
  Shared<InventoryInfo> m_data;
};

/// Pushed with "items", a boxed `InventoryList`, and the "name" of their category.
class SellItemPopup : public PopMenu, public IEventHandler {
  VG_CLASS(SellItemPopup, PopMenu)
  void Init() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  void Update() override;
  void HandleItemAction(const std::string& action, const Value& param) override;

 private:
  void calSellValue();
  void ClickSellBtn();

  Ref<Label> castValue, sellType, proTip, sellTips;
  Ref<ScrollList> sellList;
  Ref<Button> sellBtn, cancelBtn;
  InventoryList sellItems;
  std::int64_t sellCastarValue = 0, sellGoldValue = 0;
};

/// Pushed with a "type". A sale also gives "urlParams", "sellCastar", "sellGold" and "closeFunc"; the warning that an
/// attack ends the protection gives "timeStr" and "callback". Both actions are `ClickAction`s.
class CastarConfirmPopup : public PopMenu {
  VG_CLASS(CastarConfirmPopup, PopMenu)
  static constexpr int SELLITEM = 1, SHOWCASTARPROTIME = 2;

  void OnPush(const Value& param) override;

 private:
  void SellItem();
  void ShowCastarProTime();
  void reqSellItem();

  Ref<Label> sellTip, sellTip3;
  Ref<Button> sellBtn, cancelBtn;
  Hash data;
};

}  // namespace vellgard
