// What the tables say about an item: its category, its pictures and its row in the shop.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gamedata/tables/InventoryItemData.h"

namespace vellgard {

class ShopData {
 public:
  using Row = QVR::DataTable::InventoryItemData;

  /// One of `Constant::ItemCategory`; -1 for an id that no table knows.
  static int GetItemCategory(int id);
  static std::string GetItemTileName(int id);
  /// The names of the icon's layers, bottom first.
  static std::vector<std::string> ItemIcon(int id);
  static std::string getRuneItemBg(int id);
  static std::string getRuneItemMask(int id);

  /// Everything that is for sale, by item id.
  static inline std::map<int, engine::Shared<Row>> shopItems;
};

}  // namespace vellgard
