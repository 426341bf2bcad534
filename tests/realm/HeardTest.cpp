/*
 * Checks how long the realm excuses a game for not knowing of a change. A seed or a refresh sets
 * the time told, and a change counts as heard only if it came at least kHeardWithin before that.
 * The tests move now_ by hand to place changes around a telling.
 */
#include <gmock/gmock.h>

#include "realm/Agreement.h"
#include "realm/Feature.h"
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

class RealmHeard : public RealmClient {
 protected:
  Time lastTold() {
    return ask([](Player& player) { return player.lastTold(); });
  }
  bool mayNotHaveHeardOf(Time change) {
    return ask([&](Player& player) { return mayNotHaveHeard(player, change); }) != 0;
  }
  Json seed() { return post("getSeed.php", fmt::format("mobileid=one&tvuid={}", playerId_)); }
  Json refresh() { return post("updateSeed.php"); }

  /// Where the realm finds the game's seed wrong, if the game shows `shown` picks.
  std::vector<std::string> disagreementsWithPicks(Amount shown) {
    std::vector<std::string> found;
    play([&](World& world) {
      Player& player = world.player(playerId_);
      player.settle();
      // The client starts as a copy of the realm's own settled seed, so the pick count set below
      // is the one figure altered in it.
      Json client = player.fullSeed();
      Agreement agreement(client);
      runHooks(&Feature::agree, player, agreement);
      client["mineEnergy"]["data"]["energy"] = shown;
      found = agreement.differences(client);
    });
    return found;
  }
  /// Four of five picks, the next of which comes back in ten seconds.
  void pickComingBack() {
    play([&](World& world) {
      Json& picks = world.player(playerId_).seed()["mineEnergy"]["data"];
      picks["energy"] = 4;
      picks["nextUT"] = now_ + 10;
    });
  }
};

TEST_F(RealmHeard, ASeedAndARefreshEachTellTheGameAllItHolds) {
  EXPECT_EQ(lastTold(), 0);
  // Nothing has been told yet, so even a change an hour old is unheard.
  EXPECT_TRUE(mayNotHaveHeardOf(now_ - 3600));
  seed();
  EXPECT_EQ(lastTold(), now_);
  now_ += 100;
  EXPECT_EQ(lastTold(), now_ - 100);
  refresh();
  EXPECT_EQ(lastTold(), now_);
}

TEST_F(RealmHeard, AChangeIsHeardOnlyByWhatTellsTheGameWellAfterIt) {
  seed();
  const Time told = now_;
  // The bound itself counts as heard; one second later does not.
  const std::vector<std::pair<Time, bool>> cases{{told - 3600, false},
                                                 {told - kHeardWithin, false},
                                                 {told - kHeardWithin + 1, true},
                                                 {told, true},
                                                 {told + 5, true}};
  for (const auto& [change, unheard] : cases) EXPECT_EQ(mayNotHaveHeardOf(change), unheard) << told - change;
}

TEST_F(RealmHeard, APickThatCameBackMayGoUnseenUntilASeedOrARefreshWellAfter) {
  seed();
  pickComingBack();
  // The pick was due at second 10 and it is now second 20: the game may still show four, but three
  // was never right.
  now_ += 20;
  EXPECT_THAT(disagreementsWithPicks(4), testing::IsEmpty());
  EXPECT_THAT(disagreementsWithPicks(3), testing::SizeIs(1));
  refresh();
  EXPECT_THAT(disagreementsWithPicks(4), testing::IsEmpty()) << "a refresh just after may not have been answered";
  // Waiting alone changes nothing. The seed below, at second 20 + kHeardWithin, is the first
  // telling far enough after second 10.
  now_ += kHeardWithin;
  EXPECT_THAT(disagreementsWithPicks(4), testing::IsEmpty());
  seed();
  EXPECT_THAT(disagreementsWithPicks(4), testing::SizeIs(1)) << "a seed well after tells the game of the pick";
  EXPECT_THAT(disagreementsWithPicks(5), testing::IsEmpty());
}

}  // namespace
}  // namespace realm
