/*
 * Checks how a time is covered with hourglasses, what a rate does to a price, and in which order
 * the hourglasses are offered.
 */
#include "economy/SpeedUp.h"

#include <gtest/gtest.h>

namespace vellgard {
namespace {

constexpr std::int64_t kMinute = 60;

// A begun minute counts in full: 901 seconds need a quarter of an hour and one minute more.
TEST(SpeedUp, CoversATimeWithHourglasses) {
  const std::pair<std::int64_t, const char*> cases[]{{-5, ""},           {0, ""},     {1, "1"},
                                                     {270, "1,1,1,1,1"}, {300, "2"},  {901, "1,2"},
                                                     {6000, "3,3"},      {7200, "4"}, {3000 * kMinute, "4,7,7"}};
  for (const auto& [seconds, list] : cases) EXPECT_EQ(SpeedUp::getItemListString(seconds), list) << seconds;
}

// 1,440,000 minutes are 1000 days, all counted in the last place.
TEST(SpeedUp, CoversYearsToo) {
  EXPECT_EQ(SpeedUp::getTotalItemArray(1'440'000 * kMinute), (SpeedUp::Cover{0, 0, 0, 0, 0, 0, 1000}));
}

// 15 * 0.7 = 10.5 becomes 11, and a rate of 0 leaves the full price.
TEST(SpeedUp, RoundsARatedPriceUpAndDoesNotWrap) {
  const std::tuple<int, float, int> cases[]{
      {15, 0.7f, 11}, {15, 0, 15}, {15, 1.2f, 18}, {7, 0.5f, 4}, {1'000'000, 0.8f, 800'000}};
  for (const auto& [full, rate, price] : cases) EXPECT_EQ(SpeedUp::atRate(full, rate), price) << full << ' ' << rate;
}

// For 100 minutes, number 4 is the smallest that suffices; the shorter ones follow downwards, then
// the longer ones upwards.
TEST(SpeedUp, ListsTheFittingHourglassFirst) {
  using Ids = std::vector<int>;
  EXPECT_EQ(SpeedUp::sortSpeedUpItems(100 * kMinute), (Ids{4, 3, 2, 1, 5, 6, 7, 97, 98, 99, 95, 96}));
  EXPECT_EQ(SpeedUp::sortSpeedUpItems(0), (Ids{1, 2, 3, 4, 5, 6, 7, 97, 98, 99, 95, 96}));
  EXPECT_EQ(SpeedUp::sortSpeedUpItems(200'000 * kMinute), (Ids{96, 95, 99, 98, 97, 7, 6, 5, 4, 3, 2, 1}));
}

TEST(SpeedUp, SharesOfTheTimeAreWholeMinutes) {
  EXPECT_EQ(SpeedUp::secondsSaved(95, 11 * kMinute + 30), 5 * kMinute);
  EXPECT_EQ(SpeedUp::secondsSaved(96, 11 * kMinute + 30), 2 * kMinute);
}

}  // namespace
}  // namespace vellgard
