// The glory that battles earn both sides, and the day's limits that stop it.
#include <gtest/gtest.h>

#include "realm/World.h"
#include "realm/features/Boosts.h"
#include "tests/realm/ClockedRealm.h"

namespace realm {
namespace {

class Rulers : public ClockedRealm {
 public:
  Rulers() {
    play([](World& world) {
      for (const char* device : {"attacker", "defender"}) world.createPlayer(Scenario::Established, 1, device, device);
    });
  }
  /// One battle between the two, where the might that fell on each side is given.
  Json battle(Amount defendersFell, Amount attackersFell, bool heldCity = true) {
    Json result;
    play([&](World& world) {
      result = earnGlory(*world.playerOfDevice("attacker"), heldCity ? world.playerOfDevice("defender") : nullptr,
                         defendersFell, attackersFell);
    });
    return result;
  }
  Amount glory(const char* device) {
    Amount value = 0;
    play([&](World& world) { value = integer(world.playerOfDevice(device)->seed(), "gloryValue"); });
    return value;
  }
};

TEST(RealmBattleGlory, EachSideEarnsForTheMightThatFellOnTheOther) {
  Rulers realm;
  const Json result = realm.battle(20'000, 3'000);
  EXPECT_EQ(result, Json({{"glory", 2'000},
                          {"times", 1},
                          {"limit", 5},
                          {"defenseGlory", 300},
                          {"defenseGloryTotal", 300},
                          {"defenseLimit", 500}}));
  EXPECT_EQ(realm.glory("attacker"), 2'000);
  EXPECT_EQ(realm.glory("defender"), 300);
}

TEST(RealmBattleGlory, TheDaysLimitsStopItUntilTheNextDay) {
  Rulers realm;
  for (int battle = 1; battle <= 5; ++battle) EXPECT_EQ(realm.battle(1'000, 3'000)["glory"], 100) << battle;
  // The sixth battle against the same ruler is counted past the limit and earns the attacker nothing; the defender
  // had reached his own limit in the second.
  const Json sixth = realm.battle(1'000, 3'000);
  EXPECT_EQ(sixth["glory"], 0);
  EXPECT_EQ(sixth["times"], 6);
  EXPECT_EQ(sixth["defenseGlory"], 0);
  EXPECT_EQ(sixth["defenseGloryTotal"], 500);
  EXPECT_EQ(realm.glory("attacker"), 500);
  EXPECT_EQ(realm.glory("defender"), 500);
  // Places that nobody holds have a count of their own, and no defender.
  const Json camp = realm.battle(1'000, 3'000, false);
  EXPECT_EQ(camp, Json({{"glory", 100}, {"times", 1}, {"limit", 20}}));

  realm.wait(kDay);
  const Json nextDay = realm.battle(1'000, 3'000);
  EXPECT_EQ(nextDay["times"], 1);
  EXPECT_EQ(nextDay["glory"], 100);
  EXPECT_EQ(nextDay["defenseGloryTotal"], 300);
}

TEST(RealmBattleGlory, LaurelsAreToldApartFromTheBattlesOwnGlory) {
  Rulers realm;
  realm.play([](World& world) {
    for (const char* device : {"attacker", "defender"})
      world.playerOfDevice(device)->seed()["buffEvent"] = {
          {"flashOfGlory", {{"timeExpire", 2'000'000'000}, {"percent", 50}}}};
  });
  const Json result = realm.battle(20'000, 6'000);
  EXPECT_EQ(result["glory"], 3'000);
  EXPECT_EQ(result["exGlory"], 1'000);
  // The defender's 900 is cut to his limit of 500, and its boosted share with it.
  EXPECT_EQ(result["defenseGlory"], 500);
  EXPECT_EQ(result["defenseExGlory"], 166);
}

}  // namespace
}  // namespace realm
