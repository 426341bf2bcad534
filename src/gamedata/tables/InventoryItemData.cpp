/*
 * Reads a chest row from its columns and works out whether it is on sale and how many remain. For
 * a row with an LQSTable, the remaining count is capped by a curve: the table gives counts at
 * percentages of the sale window, and values between two points are interpolated. The count also
 * feeds back into the sale check, so such a row goes off sale once it reaches zero.
 */
#include "gamedata/tables/InventoryItemData.h"

#include <algorithm>

#include "core/Global.h"
#include "core/Text.h"

namespace vellgard::QVR::DataTable {
namespace {

enum Column {
  Id,
  Servers,
  ForSale,
  Start,
  End,
  SaleStart,
  SaleEnd,
  FullPrice,
  Discounted,
  Icon,
  BuyTimes,
  DropGear,
  Certain,
  Chance,
  ColumnCount
};

constexpr int kWholeWindow = 100;

/// "7-2:9-1" is two of item 7 and one of item 9.
std::vector<ChestContentInfo> parseContents(std::string_view text) {
  std::vector<ChestContentInfo> contents;
  for (const std::string& entry : Text::split(text, ':')) {
    auto pieces = Text::split(entry, '-');
    // Dropping empty pieces makes "7--2" read as two of item 7, not as a negative count.
    std::erase(pieces, "");
    if (pieces.size() < 2) continue;
    const ChestContentInfo content{Global::INT32(pieces[0]), Global::INT32(pieces[1])};
    if (content.itemId > 0 && content.itemCount > 0) contents.push_back(content);
  }
  return contents;
}

int saturate(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A table without the window's ends starts at its first count and ends sold out.
int countAt(const std::map<int, int>& table, int percent) {
  if (const auto found = table.find(percent); found != table.end()) return found->second;
  return percent == 0 && !table.empty() ? table.begin()->second : 0;
}

}  // namespace

void InventoryItemData::LoadFromText(const Columns& columns) {
  ID = toInt(columns.at(Id));
  serverId = Text::split(columns.at(Servers), '*');
  forSale = toInt(columns.at(ForSale));
  StartTime = toLong(columns.at(Start));
  EndTime = toLong(columns.at(End));
  SaleStartTime = toLong(columns.at(SaleStart));
  SaleEndTime = toLong(columns.at(SaleEnd));
  Price = toInt(columns.at(FullPrice));
  SalePrice = toInt(columns.at(Discounted));
  icon = columns.at(Icon);
  buyTimes = toInt(columns.at(BuyTimes));
  dropGear = toInt(columns.at(DropGear));
  Category = MYSTRYCHEST_TYPE;
  // The columns up to DropGear are required, as at() throws without them. The two content lists
  // are read only when the column count matches exactly; otherwise the row still loads without
  // them.
  if (columns.size() != ColumnCount) return;
  drop_certain = parseContents(columns[Certain]);
  drop_chance = parseContents(columns[Chance]);
}

bool InventoryItemData::IsOnSaleNow(std::int64_t now) const {
  return IsOnSale() && isWithin(SaleStartTime, SaleEndTime, now) && (!LQSTable || LQSRemainingCount > 0);
}

int InventoryItemData::GetPriceDeleteLineWidth(int price) {
  constexpr int kOneDigit = 15, kTwoDigits = 30, kMoreDigits = 44;
  return price < 10 ? kOneDigit : price < 100 ? kTwoDigits : kMoreDigits;
}

int InventoryItemData::UpdateLQSRemainingCount(std::int64_t now, int delta) {
  // The change is kept even if the row turns out to be off sale and 0 is returned. It also comes
  // before the sale check, which reads the new count.
  LQSRemainingCount = saturate(std::int64_t{LQSRemainingCount} + delta);
  if (!LQSTable || !IsOnSaleNow(now)) return 0;

  const auto start = static_cast<double>(SaleStartTime);
  // The share of the window that has passed, in percent: from 1000 to 2000, a now of 1250 gives
  // 25.
  const double elapsed = (static_cast<double>(now) - start) * kWholeWindow / (static_cast<double>(SaleEndTime) - start);
  int lower = 0;
  int upper = kWholeWindow;
  for (const auto& [percent, count] : *LQSTable) {
    // Finds the nearest points on either side. The strict comparisons keep lower below upper for
    // an elapsed from 0 to 100, so the division below has no zero divisor.
    if (percent < elapsed) lower = std::max(lower, percent);
    if (percent > elapsed) upper = std::min(upper, percent);
  }
  const std::int64_t from = countAt(*LQSTable, lower);
  const auto change = static_cast<double>(countAt(*LQSTable, upper) - from);
  // With 100 at 0 percent and 40 at 50 percent, an elapsed of 25 is halfway, so the cap is 100 -
  // 30 = 70.
  const int cap = saturate(from + static_cast<std::int64_t>((elapsed - lower) / (upper - lower) * change));
  // The cap only lowers the count: under a cap of 70, 80 becomes 70 and 60 stays.
  return LQSRemainingCount = std::min(LQSRemainingCount, cap);
}

}  // namespace vellgard::QVR::DataTable
