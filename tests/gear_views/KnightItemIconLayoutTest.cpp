// An arm's icon in the knights' and the blacksmith's rows and in the reports shows its round star points whole: the
// star row and the icon both clip what they draw to their own rectangles.
#include <gtest/gtest.h>

#include "gear/screens/BlackSmithEquipItem.h"
#include "gear/screens/GearWidgets.h"
#include "gear_views/KnightInfoEquipItem.h"
#include "gear_views/KnightItemIcon.h"
#include "tests/ui/MenuScene.h"

namespace vellgard {
namespace {

class KnightItemIconLayout : public MenuScene {};

const KnightItemIcon& iconOf(const std::string& path) {
  if (path == "Prefabs/Gear/BlackSmithEquipItem") {
    auto& row = engine::templates::instantiate<BlackSmithEquipItem>(path);
    EXPECT_TRUE(row.equipItem && row.equipItem->itemIcon);
    return *row.equipItem->itemIcon;
  }
  auto& row = engine::templates::instantiate<KnightInfoEquipItem>(path);
  EXPECT_TRUE(row.itemIcon);
  return *row.itemIcon;
}

TEST_F(KnightItemIconLayout, EveryStarPointLiesInsideItsRowAndItsIcon) {
  for (const char* path :
       {"Prefabs/Gear/BlackSmithEquipItem", "Prefabs/gear_views/KnightEquipRow", "Prefabs/mail/gear/ReportEquipRow"}) {
    const KnightItemIcon& icon = iconOf(path);
    ASSERT_TRUE(icon.star) << path;
    const engine::Rect row = icon.star->rect;
    for (const bool normal : {true, false})
      for (int points = 1; points <= 4; ++points)
        for (int i = 0; i < points; ++i) {
          const float size = StarLevel::PointSize(normal), x = StarLevel::PointX(i, points, normal);
          SCOPED_TRACE(std::string(path) + (normal ? " normal" : " small") + ", point " + std::to_string(i + 1) +
                       " of " + std::to_string(points));
          // Within the star row's own rectangle (the width is the row's, 120, once it knows its points) ...
          EXPECT_GE(x, 0.f);
          EXPECT_LE(x + size, StarLevel::kWidth);
          EXPECT_LE(size, row.height);
          // ... and within the icon's.
          EXPECT_GE(row.x + x, 0.f);
          EXPECT_LE(row.x + x + size, icon.rect.width);
          EXPECT_GE(row.y, 0.f);
          EXPECT_LE(row.y + size, icon.rect.height);
        }
  }
}

}  // namespace
}  // namespace vellgard
