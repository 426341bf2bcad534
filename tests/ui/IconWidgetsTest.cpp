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

// The panes find a knight's portrait in the atlas that holds them, not the default icon.
TEST(GeneralIcon, ShowsTheKnightsPortrait) {
  auto& icon = engine::templates::instantiate<GeneralIconWidget>("Prefabs/Vista/icons/GeneralIcon");
  const auto knight = makeShared<GeneralIconViewObject>();
  knight->generalId = 3007;
  knight->cityId = 1;
  knight->starLevel = 7;
  icon.Init(knight);
  const engine::Picture shown = icon.GetIconSprite()->picture;
  EXPECT_TRUE(shown);
  EXPECT_EQ(shown.name(), "gi1_7_3");  // the seventh knight of the first city, for the common race
  engine::scene::clear();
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
