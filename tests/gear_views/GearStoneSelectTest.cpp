// The stone list's rows and the choice of a stone colour.
#include "gear_views/GearStoneSelect.h"

#include <gtest/gtest.h>

#include "core/constants/Gear.h"

namespace vellgard {
namespace {

std::vector<Shared<InventoryInfo>> stones(int count) {
  std::vector<Shared<InventoryInfo>> rows;
  for (int i = 0; i < count; ++i) {
    auto row = std::make_shared<InventoryInfo>();
    row->id = 42000 + i;
    row->quant = 1;
    rows.push_back(std::move(row));
  }
  return rows;
}

TEST(StoneList, EndsWithEmptyRowsAndNeverShowsFewerThanFive) {
  const struct {
    int owned;
    std::size_t rows;
  } cases[] = {{0, 5}, {3, 5}, {4, 5}, {5, 6}, {7, 8}};
  for (const auto& c : cases) {
    const auto rows = GearStoneSelect::Padded(stones(c.owned));
    ASSERT_EQ(rows.size(), c.rows) << c.owned << " stones";
    for (std::size_t i = 0; i < rows.size(); ++i)
      EXPECT_EQ(rows[i]->id == Constant::Gear::InValidStoneID, i >= std::size_t(c.owned)) << c.owned << " row " << i;
  }
}

TEST(StoneList, PickingTheColourShownChangesNothing) {
  GearStoneSelect select;
  select.InitArcIndexToCategory();
  std::vector<int> picked;
  select.OnSelect = [&picked](int index) { picked.push_back(index); };
  select.OnTouchEnd(4);  // every stone, as the list starts
  EXPECT_TRUE(picked.empty());
  select.OnTouchEnd(1);
  EXPECT_EQ(select.CurrentType(), Constant::StoneType::Blue);
  select.OnTouchEnd(1);
  select.OnTouchEnd(2);
  EXPECT_EQ(select.CurrentType(), Constant::StoneType::Green);
  EXPECT_EQ(picked, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace vellgard
