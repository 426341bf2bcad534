// A research bought with gems, as the academy's Research now sends it: the realm takes its price and nothing else.
#include <gtest/gtest.h>

#include "realm/features/SpeedUps.h"
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

class InstantResearch : public RealmClient {
 protected:
  static constexpr int kFirstField = 1;
  static constexpr Time kFirstLevelSeconds = 30;  ///< The first level of the first fields takes half a minute.
  static constexpr const char* kRateKey = "buy_upgrade_rate_research";

  /// The first field stands at no level yet, and the academy is idle.
  void SetUp() override {
    RealmClient::SetUp();
    play([&](World& world) {
      Player& player = world.player(playerId_);
      player.seed()["tech"][keyOf("tch", kFirstField)] = 0;
      for (const City city : player.cities()) city.seed("queue_tch") = Json::object();
    });
  }

  /// The gems for the time alone, or for the resources too.
  Amount price(bool withResources) {
    return ask([&](Player& player) {
      const Goods cost = Goods::ofCost(at(player.gameData(), keyOf("researchData.t", kFirstField) + ".c"));
      Amount resources = 0;
      for (const Resource resource : kResources) resources += cost[resource];
      return gemPrice(player, kFirstLevelSeconds, withResources ? resources : 0, kRateKey);
    });
  }
  Amount level() {
    return ask([](Player& player) { return player.researchLevel(kFirstField); });
  }
  Json buy(Amount gems) {
    return post("research.php",
                fmt::format("mobileid=one&cid={}&lv=1&tid={}&gems={}&ilist=1", cityOf("one"), kFirstField, gems));
  }
};

TEST_F(InstantResearch, TakesItsPriceExactlyAndRefusesAnyOtherAsAWrongPrice) {
  const Amount forTime = price(false), forAll = price(true);
  ASSERT_LT(forTime, forAll);
  const Amount before = gems();
  // Neither more, which would take gems beyond the price unseen, nor less.
  for (const Amount offered : {forAll + 1, forAll * 10, forTime - 1}) {
    EXPECT_EQ(refusal(buy(offered)), "9002") << offered;
    EXPECT_EQ(gems(), before) << offered;
    EXPECT_EQ(level(), 0) << offered;
  }
  EXPECT_EQ(refusal(buy(forTime)), "ok");
  EXPECT_EQ(gems(), before - forTime);
  EXPECT_EQ(level(), 1);
}

TEST_F(InstantResearch, ThePriceWithTheResourcesLeavesTheCityItsGoods) {
  const auto gold = [&] { return ask([](Player& player) { return player.capital().amount(Gold); }); };
  const Amount forAll = price(true), goldBefore = gold(), before = gems();
  EXPECT_EQ(refusal(buy(forAll)), "ok");
  EXPECT_EQ(gems(), before - forAll);
  EXPECT_EQ(gold(), goldBefore);
  EXPECT_EQ(level(), 1);
}

}  // namespace
}  // namespace realm
