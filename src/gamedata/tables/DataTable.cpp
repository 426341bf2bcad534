/*
 * Reads tab-separated text into typed rows and finds them again by their joined key. A change
 * copies the current row set, edits the copy and publishes it, so a reader holding the earlier
 * snapshot keeps a consistent view. Each set pairs a map for lookup with a list of keys for order;
 * both must hold the same keys, since listing the rows looks up each listed key with at().
 */
#include "gamedata/tables/DataTable.h"

#include <utility>

#include "core/Text.h"
#include "engine/runtime/Log.h"

namespace vellgard::QVR::DataTable {
namespace {

constexpr std::size_t kHeaderLines = 3;

/// Each carriage return and each line feed ends a line; what follows the last one is no line.
std::vector<std::string_view> linesOf(std::string_view text) {
  // The views point into the caller's text, which has to outlive them.
  std::vector<std::string_view> lines;
  for (auto end = text.find_first_of("\r\n"); end != std::string_view::npos; end = text.find_first_of("\r\n")) {
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

std::int64_t IDataItem::toLong(std::string_view text) {
  const auto number = Text::parseInteger(text);
  if (!number) throw std::invalid_argument(fmt::format("'{}' is not an integer", text));
  return *number;
}

int IDataItem::toInt(std::string_view text) {
  const std::int64_t number = toLong(text);
  // Refuses a number instead of cutting it down: 3000000000 is a valid 64-bit integer but throws
  // here.
  if (!std::in_range<int>(number)) throw std::out_of_range(fmt::format("{} does not fit 32 bits", number));
  return static_cast<int>(number);
}

std::string DataTable::JoinString(char separator, const Keys& texts) { return Text::join(texts, {&separator, 1}); }

bool DataTable::update(Published<RowSet>& target, std::string_view text, const std::vector<int>& keyIndies,
                       const std::function<std::shared_ptr<IDataItem>()>& makeRow) {
  const auto lines = linesOf(text);
  if (lines.size() < kHeaderLines) return false;
  // Starts from the present rows, so those that the text does not mention stay.
  RowSet next = *target.get();
  bool isWhole = true;
  try {
    for (const std::string_view line : std::span(lines).subspan(kHeaderLines)) {
      // A "\r\n" ending leaves an empty line between its two characters, which holds no row.
      if (line.empty()) continue;
      const Columns columns = Text::split(line, ColumnSplitChar);
      Keys keys;
      for (const int index : keyIndies) keys.push_back(columns.at(index));
      auto row = makeRow();
      row->LoadFromText(columns);
      // Reached only once the row has loaded, so a line that throws leaves no entry. A replaced
      // row keeps its place: keys 7, 9, 7 give the order 7, 9 with the last row for 7.
      const auto [entry, isNew] = next.rows.insert_or_assign(JoinString(KeyConnectChar, keys), std::move(row));
      if (isNew) next.order.push_back(entry->first);
    }
  } catch (const std::exception& failure) {
    engine::log::error("{}", failure.what());
    isWhole = false;
  }
  // Publishes after a fault too: if the third row throws, the first two are still added.
  target.set(std::move(next));
  return isWhole;
}

std::shared_ptr<IDataItem> DataTable::find(const Published<RowSet>& set, const Keys& keys) {
  // Held in a local because the iterator below points into the snapshot.
  const auto snapshot = set.get();
  const auto found = snapshot->rows.find(JoinString(KeyConnectChar, keys));
  return found == snapshot->rows.end() ? nullptr : found->second;
}

void DataTable::DeleteItemsWithKeyPrefix(const Keys& keys) {
  const std::string prefix = JoinString(KeyConnectChar, keys);
  RowSet next = *_dataItemDictionary.get();
  std::erase_if(next.rows, [&](const auto& entry) { return entry.first.starts_with(prefix); });
  std::erase_if(next.order, [&](const std::string& key) { return key.starts_with(prefix); });
  _dataItemDictionary.set(std::move(next));
}

std::vector<std::shared_ptr<IDataItem>> DataTable::GetItems() const {
  const auto set = _dataItemDictionary.get();
  std::vector<std::shared_ptr<IDataItem>> items;
  for (const std::string& key : set->order) items.push_back(set->rows.at(key));
  return items;
}

}  // namespace vellgard::QVR::DataTable
