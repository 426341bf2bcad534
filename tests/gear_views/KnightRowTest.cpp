/*
 * Checks that a sale pays 100 times 1 + 2 + ... + rarity: rarity 4 gives 1000, and 14 counts as
 * 10.
 */
#include <gtest/gtest.h>

#include "gear_views/KnightInfoEquipItem.h"

namespace vellgard {
namespace {

TEST(KnightRowSale, PaysAHundredForEachRarityUpToTen) {
  const std::pair<int, int> cases[] = {{1, 100}, {2, 300}, {4, 1000}, {10, 5500}, {14, 5500}, {0, 0}, {-2, 0}};
  for (const auto& [rarity, price] : cases) EXPECT_EQ(KnightInfoEquipItem::SalePrice(rarity), price) << rarity;
}

}  // namespace
}  // namespace vellgard
