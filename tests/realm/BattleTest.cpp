/*
 * Pits companies against each other with fight, which returns whether the attackers won and leaves
 * the survivors in the companies' own counts, and checks how swear raises their attack or life.
 */
#include "realm/world/Battle.h"

#include <gtest/gtest.h>

namespace realm {
namespace {

Company troops(Arm arm, Amount count, double attack = 20) { return {arm, 50, attack, count}; }

TEST(Battle, IsDecidedByNumbersAndByArms) {
  const struct {
    const char* name;
    std::vector<Company> attackers, defenders;
    bool won;
    Amount attackersLeft, defendersLeft;
  } cases[]{
      {"nobody at home", {troops(Arm::Foot, 10)}, {}, true, 10, 0},
      {"one blow", {troops(Arm::Foot, 1000)}, {troops(Arm::Foot, 100)}, true, 990, 0},
      {"hopeless", {troops(Arm::Foot, 100)}, {troops(Arm::Foot, 1000)}, false, 0, 990},
      {"pikes stop horses", {troops(Arm::Horse, 100, 40)}, {troops(Arm::Foot, 100, 40)}, false, 0, 34},
      {"horses ride archers down", {troops(Arm::Horse, 100, 40)}, {troops(Arm::Ranged, 100, 40)}, true, 34, 0},
      {"a stand-off is the defenders'", {troops(Arm::Supply, 9, 0)}, {troops(Arm::Supply, 5, 0)}, false, 9, 5},
  };
  // Each case is copied out, since fight writes the survivors into the companies and the table is
  // const.
  for (auto [name, attackers, defenders, won, attackersLeft, defendersLeft] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(fight(attackers, defenders), won);
    EXPECT_EQ(attackers.front().count, attackersLeft);
    EXPECT_EQ(defenders.empty() ? 0 : defenders.front().count, defendersLeft);
  }
}

// One percent for each full thousand, ten at most: 3'999 riders gain 3 in attack, while 50'000
// guards would gain 50 in life and stop at 10.
TEST(Battle, SwornTroopsGrowWithTheirNumberUpToALimit) {
  Company riders{Arm::Horse, 100, 100, 3'999}, guards{Arm::Foot, 100, 100, 50'000};
  swear(riders, 1'000, 1, 10);
  swear(guards, 1'000, 1, 10);
  EXPECT_DOUBLE_EQ(riders.attack, 103);
  EXPECT_DOUBLE_EQ(riders.life, 100);
  EXPECT_DOUBLE_EQ(guards.life, 110);
}

}  // namespace
}  // namespace realm
