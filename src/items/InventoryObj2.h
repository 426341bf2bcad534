// The row of an owned item: its count, its star, and the button that uses one or several.
#pragma once

#include "items/InventoryInfo.h"
#include "items/QuantityRow.h"

namespace vellgard {

class InventoryObj2 : public QuantityRow {
  VG_CLASS(InventoryObj2, QuantityRow)
  /// How many population items are worth using on that much room: the last one may be partly wasted.
  static int usefulSettlerItems(int id, int owned, int room);

  void SetRowData(const Value& data) override;
  void InitContent() override;
  void UpdateData() override;
  /// Puts the quantity back to one after a use.
  void AfterBuy() { UpdateData(); }

 private:
  void quantityChanged() override { m_data->selectSellCount = quantity(); }
  void SetMaxUse(std::int64_t chosen);
  void bindUse();
  void forbidUse();
  void OnMutiUseClick();
  void OnCustomChestMutiUseClick();
  void AfterUseUpgrade();
  void OnCollectItemClick() const;

  Ref<Button> collectItem;
  Shared<InventoryInfo> m_data;
  bool bMultiUse = false;
};

}  // namespace vellgard
