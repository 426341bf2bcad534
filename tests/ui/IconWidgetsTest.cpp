#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "ui/menus/IconWidgets.h"

namespace vellgard::Views::GameCommonWidgets {
namespace {

TEST(GeneralIcon, StarsFillFromTheRightAndThenTurnRed) {
  for (const auto& [stars, states] :
       {std::pair{3, "00111"}, {5, "11111"}, {6, "11112"}, {7, "11122"}, {10, "22222"}, {11, ""}})
    EXPECT_EQ(fmt::to_string(fmt::join(GeneralIconWidget::starStates(stars), "")), states);
}

TEST(TroopRow, ShowsATroopAndIgnoresOtherData) {
  auto& row = engine::templates::instantiate<TroopDetailListItem>("Prefabs/Vista/icons/TroopDetailListItem");
  const auto troop = makeShared<TroopViewObject>();
  troop->number = 12500;
  row.SetItemData(troop);
  row.SetItemData("something else");
  EXPECT_EQ(row.node().findDescendant("number")->get<PaneLabel>()->text, "12,500");
  engine::scene::clear();
}

}  // namespace
}  // namespace vellgard::Views::GameCommonWidgets
