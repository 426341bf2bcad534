// Jewels by the realm's rules: which socket takes which kind, what opening and emptying sockets cost, and what a
// combine makes; a refused request changes nothing.
#include "realm/features/Reports.h"
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

class JewelSockets : public RealmClient {
 protected:
  Json action(const std::string& fields) { return post("gearJewel.php", "mobileid=one&_ac=" + fields); }
  bool refused(const std::string& fields) { return !action(fields).value("ok", false); }
  Amount items(int id) {
    return ask([id](Player& player) { return player.items(id); });
  }
  /// The first arm that the list names, and its sockets.
  std::pair<std::string, Json> firstArm() {
    const Json data = action("list").at("data");
    EXPECT_FALSE(data.empty());
    return data.empty() ? std::pair<std::string, Json>{} : std::pair{data.begin().key(), data.begin().value()};
  }
  Json socketsOf(const std::string& gear) { return action("list").at("data").at(gear); }
};

TEST_F(JewelSockets, SocketsOpenFillAndEmptyForTheirPrices) {
  auto [gear, sockets] = firstArm();
  EXPECT_EQ(sockets.at("slot3"), 0);
  const Amount drills = items(4900), runes = items(4901), jewels = items(3101);
  ASSERT_GE(drills, 4);
  const Json drilled = action("drill&gearId=" + gear + "&slot=3&gem=0");
  EXPECT_EQ(drilled.at("data").at("drill_consume"), 4);
  EXPECT_EQ(items(4900), drills - 4);
  EXPECT_TRUE(refused("drill&gearId=" + gear + "&slot=3&gem=0"));  // open already
  EXPECT_TRUE(refused("drill&gearId=" + gear + "&slot=4&gem=7"));  // not the price in gems

  EXPECT_TRUE(refused("mosaic&gearId=" + gear + "&itemId=3801&slot=3"));  // a fire opal goes in the sixth only
  EXPECT_EQ(action("mosaic&gearId=" + gear + "&itemId=3101&slot=3").at("data").at("itemId"), 3101);
  EXPECT_EQ(items(3101), jewels - 1);
  EXPECT_TRUE(refused("mosaic&gearId=" + gear + "&itemId=3101&slot=3"));  // full now
  EXPECT_EQ(socketsOf(gear).at("slot3"), 3101);

  const Json out = action("unmosaic&gearId=" + gear + "&slot=3&gem=0");
  EXPECT_EQ(out.at("data").at("rune_consume"), 1);
  EXPECT_EQ(items(4901), runes - 1);
  EXPECT_EQ(items(3101), jewels);
  EXPECT_TRUE(refused("unmosaic&gearId=" + gear + "&slot=3&gem=0"));  // nothing left to take
  EXPECT_TRUE(refused("mosaic&gearId=999999&itemId=3101&slot=1"));    // not his arm
}

// A battle report lists each worn arm's sockets as they stand: the jewel that fills one, open and empty ones, and the
// locked ones.
TEST_F(JewelSockets, AReportListsTheJewelsOfTheArmsThatItsKnightWore) {
  auto [gear, sockets] = firstArm();
  action("drill&gearId=" + gear + "&slot=3&gem=0");
  action("mosaic&gearId=" + gear + "&itemId=3101&slot=3");
  Json body = Json::object();
  ask([&, gear = gear](Player& player) {
    Json& arm = player.own("gear")["arms"]["g" + gear];
    arm["status"] = 1;
    arm["knight"] = 77;
    const Json knight{{"knightId", 77}, {"knightName", 1}, {"knightLevel", 5}};
    reports::describeKnight(body, 1, player, &knight);
    return 0;
  });
  const Json& skill = body.at("s1Gear").at("g" + gear).at("skill");
  EXPECT_EQ(skill.at("sl3"), 3101);
  EXPECT_EQ(skill.at("sl6"), 0);
  const Json listed = socketsOf(gear);
  for (int slot = 1; slot <= 6; ++slot)
    EXPECT_EQ(skill.at("sl" + std::to_string(slot)), listed.at("slot" + std::to_string(slot))) << slot;
}

TEST_F(JewelSockets, RemovingAllEmptiesTheFourCommonSocketsForGems) {
  auto [gear, sockets] = firstArm();
  action("mosaic&gearId=" + gear + "&itemId=3102&slot=1");
  const Amount before = gems();
  EXPECT_TRUE(refused("unmosaicAll&gearId=" + gear + "&gem=1"));
  const Json answer = action("unmosaicAll&gearId=" + gear + "&gem=10");
  EXPECT_EQ(answer.at("data").at("gem"), 10);
  EXPECT_EQ(answer.at("data").at("jewel").at("a0").at("slot"), 1);
  EXPECT_EQ(gems(), before - 10);
  EXPECT_EQ(socketsOf(gear).at("slot1"), 20'000'000);
  EXPECT_TRUE(action("unmosaicAll&gearId=" + gear + "&gem=0").at("data").at("jewel").empty());
}

TEST_F(JewelSockets, CombiningUsesWhatTheTableAsksAndStopsAtTheTop) {
  const Amount first = items(3101), second = items(3102);
  ASSERT_GE(first, 3);
  const Json answer = action("combine&typeId=1&lv=1&num=1");
  EXPECT_EQ(answer.at("data"), (Json{{"itemId", 3102}, {"num", 1}, {"useItem", 3101}, {"useNum", 3}}));
  EXPECT_EQ(items(3101), first - 3);
  EXPECT_EQ(items(3102), second + 1);
  EXPECT_TRUE(refused("combine&typeId=1&lv=1&num=1000"));
  EXPECT_TRUE(refused("combine&typeId=1&lv=20&num=1"));
  EXPECT_EQ(items(3102), second + 1);
}

}  // namespace
}  // namespace realm
