// Scouts by the realm's rules: several riders out from one city, and which of them the seed tells.
#include <gtest/gtest.h>

#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

class Scouts : public RealmClient {
 protected:
  Json scout(int x, int y) {
    return post("scouting.php",
                fmt::format("mobileid=one&cid={}&txcoord={}&tycoord={}&instant=false&useitem=false&gems=0&ilist=",
                            cityOf("one"), x, y));
  }
  /// Where the scout that the seed tells rides to; 0 when it tells none.
  Amount shownX() {
    return ask([](Player& player) { return integer(player.capital().seed("scouting"), "xCoord"); });
  }
  /// The scouts' reports in the ruler's mail.
  Amount reports() {
    return ask([](Player& player) {
      return std::ranges::count_if(at(player.own("mail"), "report"),
                                   [](const Json& entry) { return integer(entry, "marchType") == 3; });
    });
  }
  /// Time passes, and a refresh lets what fell due in it happen.
  void pass(Time seconds) {
    now_ += seconds;
    post("updateSeed.php");
  }
};

TEST_F(Scouts, AnotherRiderGoesWhileTheFirstIsOutAndTheSeedTellsTheOneWhoLeftFirst) {
  const Amount before = reports();
  ASSERT_EQ(refusal(scout(430, 410)), "ok");  // a minute away
  ASSERT_EQ(refusal(scout(411, 408)), "ok");  // half a minute away
  EXPECT_EQ(shownX(), 430);
  pass(31);
  EXPECT_EQ(reports(), before + 1) << "the nearer rider is back with his report";
  EXPECT_EQ(shownX(), 430) << "the first is still out";
  pass(30);
  EXPECT_EQ(reports(), before + 2);
  EXPECT_EQ(shownX(), 0);
}

TEST_F(Scouts, ARiderSentBesideAScoutOfEarlierDaysTakesHisPlaceWhenHeIsBack) {
  // A scout that set out before the realm numbered its riders: the seed tells him, and his return names no rider.
  play([&](World& world) {
    const City city = world.player(playerId_).capital();
    city.seed("scouting") = {
        {"xCoord", 420}, {"yCoord", 410}, {"scoutingUnixtime", world.now() + 30}, {"scoutingDuration", 30}};
    city.own("scouting")["event"] =
        world.player(playerId_).schedule(world.now() + 30, "scoutArrives", {{"city", city.id()}});
  });
  ASSERT_EQ(refusal(scout(430, 410)), "ok");
  EXPECT_EQ(shownX(), 420);
  pass(31);
  EXPECT_EQ(shownX(), 430);
  pass(30);
  EXPECT_EQ(shownX(), 0);
}

TEST_F(Scouts, AnInstantScoutCostsWhatTheClientWorksOutAtAnyRate) {
  // Half a minute's ride is a minute's hourglass and the surcharge, 6 gems. At a rate of 0.66665 the client takes
  // 6,666 ten-thousandths, the float's 6,666.5 rounded to even, and asks 4; 6,667 would make it 5.
  play([&](World& world) { world.player(playerId_).seed()["shop_params"]["buy_speedup_rate_scout"] = 0.66665; });
  const Amount gems = ask([](Player& player) { return player.gems(); });
  EXPECT_EQ(refusal(post("scouting.php", fmt::format("mobileid=one&cid={}&txcoord=411&tycoord=408&instant=true&"
                                                     "useitem=false&gems=4&ilist=1",
                                                     cityOf("one")))),
            "ok");
  EXPECT_EQ(ask([](Player& player) { return player.gems(); }), gems - 4);
}

}  // namespace
}  // namespace realm
