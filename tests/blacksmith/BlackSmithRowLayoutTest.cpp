// The blacksmith's row of a worn arm names its knight at full reading size, clear of the values beside it.
#include <gtest/gtest.h>

#include "engine/text/TextLayout.h"
#include "gear/screens/BlackSmithEquipItem.h"
#include "gear_views/KnightInfoEquipItem.h"
#include "gear_views/KnightItemIcon.h"
#include "tests/ui/MenuScene.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

class BlackSmithRowLayout : public MenuScene {};

TEST_F(BlackSmithRowLayout, TheWearersLineReadsAtSixteenBesideTheSuitsWeakenings) {
  auto& row = engine::templates::instantiate<BlackSmithEquipItem>("Prefabs/Gear/BlackSmithEquipItem");
  ASSERT_TRUE(row.equipItem);
  const KnightInfoEquipItem& item = *row.equipItem;
  ASSERT_TRUE(item.itemOwner && item.itemPropTroopsLimit && item.itemPropDeLife && item.itemPropDeAttack);
  const engine::Rect owner = item.itemOwner->rect;
  // The shortest and the longest names that a knight can have.
  for (const char* text : {"Worn by: Aldous Fenwick", "Worn by: Leofric Stonebridge", "Worn by: Jorund Stonebridge"}) {
    const auto layout = engine::TextLayout::of(text, item.itemOwner->mystyle.text, {owner.width, owner.height});
    EXPECT_GE(layout->size, 16.f) << text;
    EXPECT_FALSE(layout->clipped) << text;
  }
  for (const auto* other : {&item.itemPropTroopsLimit, &item.itemPropDeLife, &item.itemPropDeAttack,
                            &item.itemPropAttack, &item.itemPropLife})
    EXPECT_FALSE(owner.overlaps((*other)->rect)) << "meets the label at x " << (*other)->rect.x;
  // Inside the row's panel, and below the lock and the foot of the arm's plate.
  EXPECT_LE(owner.y + owner.height, 120.f);
  ASSERT_TRUE(row.lockBtn && item.itemIcon);
  EXPECT_FALSE(owner.overlaps(row.lockBtn->rect));
  EXPECT_FALSE(owner.overlaps(item.itemIcon->rect))
      << "the plate ends at y " << item.itemIcon->rect.y + item.itemIcon->rect.height;
}

}  // namespace
}  // namespace vellgard
