// Quests over the whole realm: claimed once, when they are open and their objective is met.
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

using RealmQuests = RealmClient;

// Each refused claim breaks one condition alone: the first has the 50 militia but a closed quest,
// the second an open quest but 49 militia. The same claim with both in place goes through, which
// puts the threshold at exactly 50.
TEST_F(RealmQuests, GrantsAQuestOnlyWhenItIsOpenItsObjectiveIsMetAndItWasNotClaimed) {
  constexpr int kStandingArmy = 3002, kMilitia = 2;
  const auto cityId = ask([](Player& player) { return player.capital().id(); });
  // Replaces the whole quest table, so a claim of q3002 made earlier would be forgotten; the
  // repeated claim at the end therefore runs without another call of this. The militia is set in
  // every city, so no other city can make up the number under test.
  const auto setUp = [&](bool isOpen, Amount militia) {
    realm_->console().transact([&](World& world) {
      Player& player = world.player(playerId_);
      player.seed()["quests"] = isOpen ? Json{{"q1030", "1"}, {"q3001", "1"}} : Json{{"q1030", "1"}, {"q3001", "0"}};
      for (const City city : player.cities()) city.seed("units")[keyOf("unt", kMilitia)] = militia;
    });
  };
  const std::string claim = fmt::format("mobileid=one&cid={0}&rcid={0}&qid={1}", cityId, kStandingArmy);
  const auto quests = [&] {
    Json claimed;
    realm_->console().transact([&](World& world) { claimed = world.player(playerId_).seed()["quests"]; });
    return claimed;
  };

  setUp(false, 50);  // A prerequisite that holds 0 has not been claimed.
  EXPECT_EQ(post("quest.php", claim)["error_code"], "9002");
  setUp(true, 49);
  EXPECT_EQ(post("quest.php", claim)["error_code"], "9002");
  // Both balances are read after the refusals and right before the claim that succeeds, so the
  // differences below belong to that claim alone.
  const auto hourglasses = [&] { return ask([](Player& player) { return player.items(2); }); };
  const Amount gemsBefore = gems(), hourglassesBefore = hourglasses();
  setUp(true, 50);
  const Json answer = post("quest.php", claim);
  ASSERT_EQ(answer["ok"], true);
  EXPECT_EQ(quests()["q3002"], "1");
  EXPECT_EQ(quests()["q3001"], "1");
  EXPECT_EQ(gems(), gemsBefore);
  EXPECT_EQ(hourglasses(), hourglassesBefore + 2);
  EXPECT_EQ(post("quest.php", claim)["error_code"], "1701");
  EXPECT_EQ(hourglasses(), hourglassesBefore + 2);
}

TEST_F(RealmQuests, GrantsALevelQuestOnceTheLevelIsReached) {
  const auto cityId = ask([](Player& player) { return player.capital().id(); });
  // A level's quest is numbered 11000 plus the level: a ruler at level 7 claims 11008 next, and it
  // pays him 5 * 8 = 40 gems.
  const auto claim = [&](int level) {
    return post("quest.php", fmt::format("mobileid=one&cid={0}&rcid={0}&qid={1}", cityId, 11000 + level));
  };
  const Amount level = ask([](Player& player) { return player.level(); });
  EXPECT_EQ(claim(static_cast<int>(level))["error_code"], "1701") << "the levels passed are claimed at the start";
  EXPECT_EQ(claim(static_cast<int>(level) + 1)["error_code"], "9002");
  realm_->console().transact([&](World& world) { world.player(playerId_).setLevel(static_cast<int>(level) + 1); });
  // Read after the level is set, so that gems the rise itself might bring are not taken for the
  // quest's.
  const Amount gemsBefore = gems();
  EXPECT_EQ(claim(static_cast<int>(level) + 1)["ok"], true);
  EXPECT_EQ(gems(), gemsBefore + 5 * (level + 1));
}

TEST_F(RealmQuests, APlayerStoredWithTheLedgersEarlierOrderTakesTodays) {
  const Json earlier =
      Json::array({1001, 1002, 1003, 1004, 1020, 1111, 2011, 1030, 3001, 1040, 7001, 1021, 1022, 1023, 1502});
  Json today;
  realm_->console().transact(
      [&](World& world) { today = at(world.player(playerId_).gameData(), "questOrders.recommended"); });
  // Were the two orders equal, the first sign-in below would pass without any replacement.
  ASSERT_NE(today, earlier);
  const auto signIn = [&](const Json& stored) {
    realm_->console().transact(
        [&](World& world) { world.player(playerId_).seed()["questrecommendationorder"] = stored; });
    return post("getSeed.php", fmt::format("mobileid=one&tvuid={}", playerId_))["seed"]["questrecommendationorder"];
  };
  EXPECT_EQ(signIn(earlier), today);
  // An order set for the player stays.
  EXPECT_EQ(signIn(Json::array()), Json::array());
  // Quest 1002 stands in the earlier order too, but sharing a quest with it is not enough to have
  // a list replaced.
  EXPECT_EQ(signIn(Json::array({1002})), Json::array({1002}));
}

}  // namespace
}  // namespace realm
