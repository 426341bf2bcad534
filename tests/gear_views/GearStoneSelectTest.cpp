// The stone list's rows and the choice of a stone colour.
#include "gear_views/GearStoneSelect.h"

#include <gtest/gtest.h>

#include "core/constants/Gear.h"
#include "gear/screens/GearArmSelect.h"
#include "ui/widgets/Label.h"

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
  select.InitArcControl();
  select.OnTouchEnd(4);  // every stone, as the list starts
  EXPECT_TRUE(picked.empty());
  select.OnTouchEnd(1);
  EXPECT_EQ(select.CurrentType(), Constant::StoneType::Blue);
  select.OnTouchEnd(1);
  select.OnTouchEnd(2);
  select.OnTouchEnd(5);  // past the arc's last place
  select.OnTouchEnd(-1);
  EXPECT_EQ(select.CurrentType(), Constant::StoneType::Green);
  EXPECT_EQ(picked, (std::vector<int>{1, 2}));
}

// The arm list and the stone list keep their categories on the arc alike: a choice lights its place, and the arc's
// touch-end chooses through the holder, which hears of new choices only.
TEST(ArcOfCategories, TheArcLightsTheChoiceAndItsTouchChoosesThroughTheHolder) {
  ArcSelectControl arc;
  std::vector<Label> places(GearArmSelect::kArcItems);
  for (Label& place : places) arc.ItemLabels.emplace_back(place);
  GearArmSelect arms;
  arms.categories.arc = &arc;
  std::vector<int> told;
  arms.OnSelect = [&told](int index) { told.push_back(index); };
  arms.Init();
  arms.SetArmType(3);
  EXPECT_EQ(arc.CurrentIndex(), 3) << "all arms first, then the categories in their order";
  ASSERT_TRUE(arc.OnTouchEnd);
  arc.OnTouchEnd(3);
  EXPECT_TRUE(told.empty()) << "the category already shown";
  arc.OnTouchEnd(0);
  EXPECT_EQ(arms.CurrentType(), GearArmSelect::kAll);
  EXPECT_EQ(arc.CurrentIndex(), 0);
  EXPECT_EQ(told, std::vector<int>{0});
  arms.OnPopOver();
  EXPECT_EQ(arms.categories.arc, nullptr) << "a list that is gone steps no arc";
}

}  // namespace
}  // namespace vellgard
