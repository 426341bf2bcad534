/*
 * Checks the sale of arms at the blacksmith and the list of arms it works from. The price and id
 * tests call static functions on arms built here, while the selection test drives the shared
 * GearData instance and fires the restart event when it is done.
 */
#include <gtest/gtest.h>

#include "core/RestartEventTrigger.h"
#include "gear/screens/BlackSmithEquipTab.h"
#include "gear_views/GearData.h"

namespace vellgard {
namespace {

Shared<Arm> arm(int uid, int rare) {
  auto made = makeShared<Arm>();
  made->SetPlayerID(uid);
  made->SetRare(rare);
  return made;
}

// Rarity r costs 100 times the sum of 1 to r, so 3 gives 600. Anything above 10 is priced as 10,
// and zero or less costs nothing. Arms add up: 600 + 5500 = 6100.
TEST(BlackSmithSale, PricesEachArmByItsRarityUpToTen) {
  const struct {
    std::vector<int> rarities;
    int price;
  } cases[] = {{{1}, 100},   {{2}, 300},   {{3}, 600}, {{4}, 1000}, {{5}, 1500},
               {{10}, 5500}, {{12}, 5500}, {{0}, 0},   {{-3}, 0},   {{3, 12}, 6100}};
  for (const auto& c : cases) {
    std::vector<Shared<Arm>> arms;
    for (const int rare : c.rarities) arms.push_back(arm(1, rare));
    EXPECT_EQ(BlackSmithEquipTab::SalePrice(arms), c.price) << c.rarities.front();
  }
}

TEST(BlackSmithSale, JoinsTheIdsInTheOrderGivenWithoutBlanks) {
  EXPECT_EQ(BlackSmithEquipTab::SaleIds({arm(12, 1), arm(15, 1), arm(40, 1)}), "12,15,40");
  EXPECT_EQ(BlackSmithEquipTab::SaleIds({arm(7, 1)}), "7");
  EXPECT_EQ(BlackSmithEquipTab::SaleIds({}), "");
}

TEST(GearSelection, RemovingAnArmKeepsTheCurrentOneAndTellsTheListeners) {
  auto& data = GearData::Instance();
  const auto a = arm(1, 1), b = arm(2, 1), c = arm(3, 1);
  data.Arms({a, b, c});
  data.CurrentArmIndex(2);
  int told = 0;
  const int listener = data.AddArmListener([&](const Shared<Arm>&, const Shared<Arm>& now) {
    ++told;
    EXPECT_EQ(now, c);
  });
  // The current arm stays the same object while its index drops from 2 to 1, and the listener is
  // still told.
  data.RemoveArm(a);
  EXPECT_EQ(data.CurrentArm(), c);
  EXPECT_EQ(data.CurrentArmIndex(), 1);
  data.RemoveArm(c);  // the arm in front stays
  data.RemoveArm(nullptr);
  EXPECT_EQ(data.Arms().size(), 2u);
  EXPECT_EQ(told, 1);
  data.CurrentArmIndex(5);  // out of range: nothing changes
  EXPECT_EQ(data.CurrentArm(), c);
  data.RemoveArmListener(listener);
  RestartEventTrigger::OnRestart();
}

}  // namespace
}  // namespace vellgard
