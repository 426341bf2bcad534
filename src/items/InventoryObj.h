// The row of an item for sale, for gems or for alliance points; and the watchtower's row that is built on it.
#pragma once

#include "items/QuantityRow.h"
#include "items/ShopData.h"
#include "ui/widgets/ProgressBar.h"

namespace vellgard {

class InventoryObj : public QuantityRow {
  VG_CLASS(InventoryObj, QuantityRow)
  static constexpr int maxLimit = 100;

  /// Fills those of the labels that are given. A category below 1 is looked up.
  static void InitItemUIData(Ref<Label> icon, Ref<Label> title, Ref<Label> description, Ref<Label> frame, int category,
                             int id);
  /// How many the gems buy at once; never less than one.
  static int affordable(std::int64_t gems, int unitPrice);
  static std::string saleTimeText(std::int64_t secondsLeft);

  void SetRowData(const Value& data) override;
  void InitContent() override;
  void UpdateData() override;
  void Update() override;

  Ref<Label> price;

 private:
  void quantityChanged() override;
  void bindGemOffer();
  void bindAllianceOffer(const Value& offer);
  void bindOwnedItem();
  void SetMaxBuy(std::int64_t chosen);
  void showSale(bool shown);
  void showPrices();
  void OnBuyClick();

  Ref<Label> totalPrice, salePrice, deleteLine, countDown, sale;
  Shared<ShopData::Row> ItemData;
  int salePriceNum = 0, totalGems = 0, lqsRemainingCount = 0;
  bool bSale = false, isInventory = true;
};

/// Shows the time left in place of the price while the city is hidden from scouts. Its screen fills the texts.
class ItemHide : public InventoryObj {
  VG_CLASS(ItemHide, InventoryObj)
  void Update() override;
  void FollowClock() override { Update(); }  // it steps only what the clock moves
  void Draw() override;

  Ref<ProgressBar> progress;
  Ref<Label> antiScoutTime, clock_;
};

}  // namespace vellgard
