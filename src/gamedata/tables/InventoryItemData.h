// An item on offer: a row of the mystery chest table, and the record that the shops fill for their own goods.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/tables/DataTable.h"

namespace vellgard::QVR::DataTable {

struct ChestContentInfo {
  int itemId = 0;
  int itemCount = 0;

  bool operator==(const ChestContentInfo&) const = default;
};

/// Whether `now` lies strictly inside a window of Unix times, neither of which is 0.
inline bool isWithin(std::int64_t start, std::int64_t end, std::int64_t now) {
  return start != 0 && end != 0 && start < now && now < end;
}

class InventoryItemData : public IDataItem {
 public:
  static constexpr int MYSTRYCHEST_TYPE = 9;

  void LoadFromText(const Columns& columns) override;

  bool IsVisible(std::int64_t now) const { return isWithin(StartTime, EndTime, now); }
  bool IsShown() const { return visible; }
  bool IsOnSale() const { return SalePrice > 0 && SalePrice < Price; }
  bool IsOnSaleNow(std::int64_t now) const;
  int GetSalePrice() const { return SalePrice != 0 ? SalePrice : Price; }
  int GetSalePrice(std::int64_t now) const { return IsOnSaleNow(now) ? SalePrice : Price; }
  /// The width of the line that strikes a price through.
  static int GetPriceDeleteLineWidth(int price);

  bool IsOnLimitedQuantitySale() const { return LQSTable.has_value(); }
  void InitLQSTable() { LQSTable.emplace(); }
  /// Changes the remaining count by `delta` and lowers it to what the table allows by now. 0 outside a limited sale.
  int UpdateLQSRemainingCount(std::int64_t now, int delta);
  int GetLQSRemainingCount() const { return LQSRemainingCount; }

  const std::vector<ChestContentInfo>& GetMysteryDrops_Certain() const { return drop_certain; }
  const std::vector<ChestContentInfo>& GetMysteryDrops_Chance() const { return drop_chance; }

  int ID = 0;
  int SalePrice = 0;
  int Price = 0;
  int Count = 0;
  int Category = 0;
  std::int64_t StartTime = 0;
  std::int64_t EndTime = 0;
  std::int64_t SaleStartTime = 0;
  std::int64_t SaleEndTime = 0;
  bool visible = false;
  int selectSellCount = 0;
  /// Of a limited-quantity sale: the count left at each percent of the discount window.
  std::optional<std::map<int, int>> LQSTable;
  int LQSRemainingCount = std::numeric_limits<int>::max();
  std::vector<std::string> serverId;
  int forSale = 0;
  int isShow = 1;
  std::string icon;
  int buyTimes = 0;
  int dropGear = 0;
  int avaliableCount = 0;
  int castarItemIndex = 0;
  int wheelId = 0;
  std::vector<ChestContentInfo> drop_certain;
  std::vector<ChestContentInfo> drop_chance;
};

/// Priced in alliance points.
class AllianceShopItemData : public InventoryItemData {
 public:
  AllianceShopItemData(int id, int point, int count, int cate) {
    ID = id;
    Price = point;
    Count = count;
    Category = cate;
  }
};

}  // namespace vellgard::QVR::DataTable
