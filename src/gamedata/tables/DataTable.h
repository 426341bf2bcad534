// Typed rows read from tab-separated text, kept under the joined texts of their key columns.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Ref.h"
#include "gamedata/Published.h"

namespace vellgard::QVR::DataTable {

using Columns = std::vector<std::string>;

class IDataItem {
 public:
  virtual ~IDataItem() = default;
  /// Throwing ends the update of the table.
  virtual void LoadFromText(const Columns& columns) = 0;

 protected:
  // Each throws for a text that is no such number.
  static int toInt(std::string_view text);
  static std::int64_t toLong(std::string_view text);
};

/// One thread may update it while others read: an update becomes visible whole.
class DataTable {
 public:
  using Keys = std::vector<std::string>;
  using Rows = std::map<std::string, std::shared_ptr<IDataItem>>;

  static constexpr char ColumnSplitChar = '\t';
  static constexpr char KeyConnectChar = '^';

  static std::string JoinString(char separator, const Keys& texts);

  /// Adds and replaces rows; a faulty line ends the reading. False then, and when the three header lines are missing.
  template <class T>
  bool UpdateItemsFromString(std::string_view text, const std::vector<int>& keyIndies) {
    return update(_dataItemDictionary, text, keyIndies, [] { return std::make_shared<T>(); });
  }
  /// The same for the separate set of rows that `GetOrderedItem` and `GetOrderedItems` read.
  template <class T>
  bool UpdateItemsFromStringForOrder(std::string_view text, const std::vector<int>& keyIndies) {
    return update(_orderItem, text, keyIndies, [] { return std::make_shared<T>(); });
  }

  /// Empty when there is none; throws for a row of another type.
  template <class T>
  engine::Shared<T> GetItem(const Keys& keys) const {
    return as<T>(find(_dataItemDictionary, keys));
  }
  bool Contains(const Keys& keys) const { return find(_dataItemDictionary, keys) != nullptr; }
  void DeleteItemsWithKeyPrefix(const Keys& keys);
  std::vector<std::shared_ptr<IDataItem>> GetItems() const;
  Rows GetItemDictionary() const { return _dataItemDictionary.get()->rows; }
  int GetCount() const { return static_cast<int>(_dataItemDictionary.get()->rows.size()); }

  template <class T>
  engine::Shared<T> GetOrderedItem(const Keys& keys) const {
    return as<T>(find(_orderItem, keys));
  }
  /// In the order in which their keys first appeared.
  template <class T>
  std::vector<engine::Shared<T>> GetOrderedItems() const {
    const auto set = _orderItem.get();
    std::vector<engine::Shared<T>> items;
    for (const std::string& key : set->order) items.push_back(as<T>(set->rows.at(key)));
    return items;
  }

 private:
  struct RowSet {
    Rows rows;
    Keys order;
  };

  static bool update(Published<RowSet>& target, std::string_view text, const std::vector<int>& keyIndies,
                     const std::function<std::shared_ptr<IDataItem>()>& makeRow);
  static std::shared_ptr<IDataItem> find(const Published<RowSet>& set, const Keys& keys);
  template <class T>
  static std::shared_ptr<T> as(const std::shared_ptr<IDataItem>& row) {
    return row ? std::shared_ptr<T>(row, &dynamic_cast<T&>(*row)) : nullptr;
  }

  Published<RowSet> _dataItemDictionary;
  Published<RowSet> _orderItem;
};

}  // namespace vellgard::QVR::DataTable
