// A ruler who plays on two devices: each hears every news of his state once, whichever refreshes first.
#include "realm/News.h"

#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

constexpr int kChest = 5001;

class RealmNews : public RealmClient {
 protected:
  void SetUp() override {
    RealmClient::SetUp();
    play([&](World& world) { world.shared("accounts")["tablet"] = playerId_; });
    for (const char* device : {"one", "tablet"}) seedOn(device);
  }

  Json seedOn(const std::string& device) {
    return post("getSeed.php", fmt::format("mobileid={}&tvuid={}", device, playerId_));
  }
  Json refreshOn(const std::string& device) { return postFrom(device, "updateSeed.php"); }

  /// A march of the ruler's that changes, and a chest that he is sent, as the realm's events tell of them.
  void happen(const Json& march, Amount chests) {
    play([&](World& world) {
      Player& player = world.player(playerId_);
      player.news()["updateMarch"]["c1"]["m5"] = march;
      player.sendItems(kChest, chests);
    });
  }

  static Json chestsIn(const Json& answer) { return at(answer, "updateInventory." + std::to_string(kChest)); }
};

TEST_F(RealmNews, EachDeviceHearsEveryNewsOnceWhicheverAsksFirst) {
  happen({{"marchStatus", 2}, {"conquered", 1}}, 2);
  const Json first = refreshOn("one");
  EXPECT_EQ(chestsIn(first), 2);
  EXPECT_EQ(at(first, "updateMarch.c1.m5.conquered"), 1);
  EXPECT_TRUE(chestsIn(refreshOn("one")).is_null()) << "heard already";

  // The tablet has heard neither: it adds the chests up, and takes the march as it is now, not as it was.
  happen({{"marchStatus", 8}}, 3);
  const Json tablet = refreshOn("tablet");
  EXPECT_EQ(chestsIn(tablet), 5);
  EXPECT_EQ(at(tablet, "updateMarch.c1.m5"), Json({{"marchStatus", 8}}));

  const Json second = refreshOn("one");
  EXPECT_EQ(chestsIn(second), 3);
  EXPECT_EQ(at(second, "updateMarch.c1.m5.marchStatus"), 8);
  for (const char* device : {"one", "tablet"}) EXPECT_TRUE(refreshOn(device)["updateMarch"].is_null()) << device;
}

TEST_F(RealmNews, AWildLostTellsEachDeviceTheWildsAsTheyStandAtItsRefresh) {
  const auto wilds = [&](Amount count) {
    play([&](World& world) {
      Player& player = world.player(playerId_);
      player.seed()["wilderness"]["city1"] = Json::object();
      for (Amount tile = 1; tile <= count; ++tile) player.seed()["wilderness"]["city1"][keyOf("t", tile)] = tile;
    });
  };
  wilds(1);
  play([&](World& world) { world.player(playerId_).news()["wilderness"] = true; });
  EXPECT_EQ(at(refreshOn("one"), "wilderness.city1").size(), 1);
  EXPECT_TRUE(refreshOn("one")["wilderness"].is_null());
  wilds(2);
  EXPECT_EQ(at(refreshOn("tablet"), "wilderness.city1").size(), 2);
}

TEST_F(RealmNews, ASeedTellsAllSoFarAndADeviceAsleepForADayIsForgotten) {
  happen({{"marchStatus", 1}}, 2);
  seedOn("tablet");
  EXPECT_TRUE(chestsIn(refreshOn("tablet")).is_null()) << "the seed held the chests";
  EXPECT_EQ(chestsIn(refreshOn("one")), 2);
  // A device that refreshes before it has taken a seed hears from then on.
  play([&](World& world) { world.shared("accounts")["phone"] = playerId_; });
  EXPECT_TRUE(refreshOn("phone").value("ok", false));
  happen({{"marchStatus", 1}}, 4);
  EXPECT_EQ(chestsIn(refreshOn("phone")), 4);

  now_ += 2 * 24 * 3600;
  refreshOn("one");
  happen({{"marchStatus", 1}}, 1);
  refreshOn("one");
  EXPECT_EQ(ask([](Player& player) { return Amount(player.own("newsOf").contains("tablet")); }), 0)
      << "a device that wakes on a new day signs in again";
}

TEST(RealmNewsMerge, LaterRecordsReplaceEarlierOnesWholeAndCountsAddUp) {
  Json news{{"knights", {{"city1", {{"knt7", {{"knightStatus", 1}, {"experience", 40}}}}}}},
            {"players", {{"u3", {{"n", "Old"}, {"a", 2}}}}},
            {"updateInventory", {{"5001", 2}}}};
  mergeNews(news, {{"knights", {{"city1", {{"knt8", {{"knightStatus", 1}}}, {"knt7", {{"knightStatus", 10}}}}}}},
                   {"players", {{"u3", {{"n", "New"}}}}},
                   {"updateInventory", {{"5001", 3}, {"5002", 1}}}});
  EXPECT_EQ(news["knights"]["city1"]["knt7"], Json({{"knightStatus", 10}}));
  EXPECT_TRUE(news["knights"]["city1"].contains("knt8"));
  EXPECT_EQ(news["players"]["u3"], Json({{"n", "New"}}));
  EXPECT_EQ(news["updateInventory"], Json({{"5001", 5}, {"5002", 1}}));
}

}  // namespace
}  // namespace realm
