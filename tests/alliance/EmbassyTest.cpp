/*
 * Checks which marches the embassy lists as allies encamped in the current city, and the upkeep,
 * name and origin it gives for each. The fixture loads a small troop table and a game component,
 * then hands one seed to both the game and the embassy. The embassy reads that shared seed anew at
 * each call, so a test can edit the returned seed after the setup and see the list change. The
 * troop table and the embassy outlive a single test and are released when the fixture is
 * destroyed.
 */
#include <gtest/gtest.h>

#include "alliance/Embassy.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "tests/support/Sandbox.h"
#include "troops/GDS_Troop.h"

namespace vellgard {
namespace {

/// City 7 is the current one; Porters keep an upkeep of 3, Militia of 5, and Scouts none.
class EmbassyCamp : public Sandbox {
 protected:
  EmbassyCamp() {
    // Upkeep is read from a4 of a kind's stats. The third kind has only a7, so its soldiers must
    // add nothing to the sum.
    GDS_Troop::instance().SetTroopData(R"({"ok": true, "ver": 1, "data": {"unit": {
        "u1": {"s": {"a4": 3}}, "u2": {"s": {"a4": 5}}, "u3": {"s": {"a7": 9}}}}})",
                                       true, false);
    // seedWith goes through GameMain::instance(), so the component has to exist before a test
    // seeds.
    Node::create("GameMain").add<GameMain>().setEnabled(false);
  }
  ~EmbassyCamp() override {
    GDS_Troop::free();
    PerSession<Embassy>::drop();
  }

  // The marches must be a complete JSON object, since the text is closed right behind it. The Hash
  // returned is a handle to the data the embassy holds, not a separate copy.
  static Hash seedWith(const std::string& marches) {
    const Hash seed = JSONParse::Parse(R"({"cities": [[7, "Home", 1, 1, 0, 0, 1, 1]],
        "allianceDiplomacies": {"allianceId": 4},
        "players": {"u30": {"n": "Brenna"}}, "queue_atkinc": )" +
                                       marches + "}");
    GameMain::instance().adoptSeed(seed);
    Embassy::instance().init(seed);
    return seed;
  }
};

TEST_F(EmbassyCamp, OnlyAlliesDefendingTheCurrentCityFromElsewhereAreListedWithTheirUpkeep) {
  // Only m1 and m6 meet every condition: bound for city 7, sent from another city, and with state
  // 2. Each of the others breaks exactly one of them.
  seedWith(R"({
      "m1": {"toCityId": 7, "fromCityId": 50, "marchStatus": 2, "fromPlayerId": 30, "fromXCoord": 12, "fromYCoord": 40,
             "fromRace": 3, "unit1Count": 100, "unit2Count": 10, "unit3Count": 50},
      "m2": {"toCityId": 7, "fromCityId": 51, "marchStatus": 1, "fromPlayerId": 30},
      "m3": {"toCityId": 7, "fromCityId": 52, "fromPlayerId": 30},
      "m4": {"toCityId": 8, "fromCityId": 53, "marchStatus": 2, "fromPlayerId": 30},
      "m5": {"toCityId": 7, "fromCityId": 7, "marchStatus": 2, "fromPlayerId": 30},
      "m6": {"toCityId": 7, "fromCityId": 54, "marchStatus": 2, "fromPlayerId": 31, "unit2Count": 1}})");
  const auto allies = Embassy::instance().encampedAllies();
  ASSERT_TRUE(allies);
  ASSERT_EQ(allies->size(), 2u) << "outbound, without a state, for another city or from this city: none listed";
  EXPECT_EQ(allies->at(0).upkeep, 350) << "100 x 3 + 10 x 5, and a kind without upkeep adds nothing";
  EXPECT_EQ(allies->at(0).allyName, "Brenna");
  EXPECT_EQ(allies->at(0).x, "12");
  EXPECT_EQ(allies->at(0).y, "40");
  EXPECT_EQ(allies->at(0).raceId, 3);
  // One soldier of the second kind, 1 x 5.
  EXPECT_EQ(allies->at(1).upkeep, 5);
  EXPECT_EQ(allies->at(1).allyName, "") << "a sender that the seed does not know has no name";
}

TEST_F(EmbassyCamp, OutsideAnAllianceThereIsNoListAndWithoutMarchesAnEmptyOne) {
  const Hash seed = seedWith("{}");
  // A seed without the march queue counts as no marches: the list exists and is empty.
  seed.remove("queue_atkinc");
  ASSERT_TRUE(Embassy::instance().encampedAllies());
  EXPECT_TRUE(Embassy::instance().encampedAllies()->empty());
  // Alliance id 0 means no alliance, and so does a seed without the whole diplomacy part; both
  // give no list rather than an empty one.
  seed.child("allianceDiplomacies").setLeaf("allianceId", 0);
  EXPECT_FALSE(Embassy::instance().isInAlliance());
  EXPECT_FALSE(Embassy::instance().encampedAllies());
  seed.remove("allianceDiplomacies");
  EXPECT_FALSE(Embassy::instance().encampedAllies());
}

}  // namespace
}  // namespace vellgard
