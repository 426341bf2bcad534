/*
 * Checks small calculations of the economy and city screens: research times, donation limits,
 * countdown texts and skin names.
 */
#include <gtest/gtest.h>

#include "city/founding/CityPopUps.h"
#include "city/skins/SkinItem.h"
#include "economy/Research.h"
#include "economy/ResourceVO.h"

namespace vellgard {
namespace {

// With a base of 100, level 3 takes 100 * 2^3 = 800 seconds; a bonus of 0.5 divides that by 1.5,
// and 533.3 is cut to 533.
TEST(Research, TimeDoublesPerLevelAndSomeFirstLevelsAreFixed) {
  const struct {
    int tid, level;
    float bonus;
    std::int64_t seconds;
  } cases[] = {{1, 0, 0, 30}, {18, 0, 0.5f, 70}, {5, 0, 0, 100}, {1, 3, 0, 800}, {1, 3, 0.5f, 533}};
  for (const auto& each : cases)
    EXPECT_EQ(Research::researchTime(each.tid, each.level, 100, each.bonus), each.seconds) << each.tid;
}

// A limit of -1 means no limit.
TEST(ResourceRows, ADonationOffersTheSmallerOfStockAndLimit) {
  ResourceVO stock;
  stock.owned = 10'000;
  ResourceV1 row(stock);
  for (const auto& [limit, available] : {std::pair{2'500, 2'500}, {-1, 10'000}, {20'000, 10'000}}) {
    row.SetLimited(limit);
    EXPECT_EQ(row.available(), available);
  }
}

// From an hour on the seconds are dropped, and hours are not turned into days.
TEST(CitySlots, TheCountdownDropsItsSmallUnits) {
  EXPECT_EQ(NewcityItem::countdown(26 * 3600 + 300), "26h 5m ");
  EXPECT_EQ(NewcityItem::countdown(249), "4m9s");
  EXPECT_EQ(NewcityItem::countdown(40), "40s");
}

// A to Z are 1 to 26 and A1 continues at 27, so L1 is 38. The next code, M1, has no name.
TEST(Skins, CodesRunThroughTheAlphabetAndOn) {
  SkinData skin;
  for (const auto& [code, key] :
       {std::pair{"A", "CastleSkin.NameText1"}, {"L1", "CastleSkin.NameText38"}, {"M1", ""}}) {
    skin.skinType = code;
    EXPECT_EQ(SkinItem::castleLook(skin).nameKey, key);
  }
}

}  // namespace
}  // namespace vellgard
