// The wheel by the realm's rules: spins are counted, the fifth key opens the chest, tokens cost gems, exchanges run
// out, the bonus chest waits for its spins, and nothing is played once the wheel has ended.
#include <gtest/gtest.h>

#include "tests/realm/RuleBook.h"

namespace realm {
namespace {

// Plays the wheel as one fresh ruler and compares each answer with the wheel kept in his seed and
// with his bag. Requests go through call() or refused(), which put the running wheel's id in
// front. change() writes spins, progress or gems straight into the player, so that a test can
// begin at the state it needs. The checks follow the sums: spins spent, keys gathered, tokens paid
// and progress used up.
constexpr int kKey = 2401, kToken = 600, kJackpot = 10030;

class Fortune : public RuleBook {
 protected:
  Fortune() { join(Scenario::Fresh); }

  /// Of the wheel that the realm runs.
  Json call(const std::string& endpoint, const std::string& fields) {
    return RuleBook::call(endpoint, "wheelid=7&" + fields);
  }
  bool refused(const std::string& endpoint, const std::string& fields) {
    return RuleBook::refused(endpoint, "wheelid=7&" + fields);
  }
  // Copies the node out, so it can be read after the transaction but does not follow later
  // changes. Call it again after each request.
  Json wheel() {
    Json node;
    play([&](World& world) { node = world.playerOfDevice("one")->seed()["wheelgame"]; });
    return node;
  }
  void change(const std::function<void(Player&)>& edit) {
    play([&](World& world) { edit(*world.playerOfDevice("one")); });
  }
};

TEST_F(Fortune, SpinsAreCountedAndKeysFillTheHolesUntilTheChestOpens) {
  // A fresh ruler holds three spins. The test rolls ten times ten, so it needs a larger stock and
  // a limit of ten for one roll.
  change([](Player& player) {
    player.seed()["wheelgame"]["spinTimes"] = 200;
    player.seed()["wheelgame"]["multiLuckyDrawLimit"] = 10;
  });
  Amount keys = 0, jackpots = 0;
  for (int roll = 0; roll < 10; ++roll) {
    const Json answer = call("wheelGameRoll.php", "action=getMultiReward&amount=10");
    for (const auto& [key, row] : answer["reward"].items())
      if (integer(row, "itemid") == kKey) keys += integer(row, "count");
    for (const auto& [key, row] : answer["prize"].items()) jackpots += integer(row, "count");
    // The count left falls by ten a roll: 190 after the first, 100 after the last.
    EXPECT_EQ(integer(answer, "spinTime"), 200 - 10 * (roll + 1));
    int filled = 0;
    for (const auto& [hole, full] : answer["keyslot"].items()) filled += integer(full) == 1;
    EXPECT_EQ(filled, integer(answer, "keynumber"));
    // The keys drawn so far decide the holes. After 7 keys one chest has opened and 7 % 5 = 2
    // holes are full.
    EXPECT_EQ(filled, keys % 5) << "every fifth key empties the holes";
  }
  EXPECT_EQ(jackpots, keys / 5);
  EXPECT_EQ(items(kJackpot), jackpots);
  EXPECT_EQ(items(kKey), 0) << "keys go into the holes, not into the bag";
  // Progress grows by one a spin, so 100 spins give 100.
  EXPECT_EQ(integer(wheel(), "rewardProgress"), 100);
}

TEST_F(Fortune, RefusesMoreSpinsThanHeldOrAllowedAndAnEndedWheel) {
  EXPECT_TRUE(refused("wheelGameRoll.php", "action=getMultiReward&amount=4"));  // a new player holds three
  EXPECT_TRUE(refused("wheelGameRoll.php", "action=getMultiReward&amount=0"));
  // The form now holds wheelid twice, 7 from the helper and 8 from here. The test relies on the
  // later one being read, since the same request without it succeeds on the next line.
  EXPECT_TRUE(refused("wheelGameRoll.php", "action=getMultiReward&amount=3&wheelid=8"));
  EXPECT_FALSE(refused("wheelGameRoll.php", "action=getMultiReward&amount=3"));
  EXPECT_TRUE(refused("wheelGameRoll.php", "action=getMultiReward&amount=1"));
  // After three days the wheel has ended, and even asking for the offer is refused.
  now_ += 3 * 86400;
  EXPECT_TRUE(refused("wheelGameGetSpin.php", "action=getSpin"));
}

TEST_F(Fortune, TokensCostGemsAndExchangesRunOut) {
  change([](Player& player) { player.addGems(1000); });
  const Json bought = call("wheelGameBuyToken.php", "action=buyToken&iid=600&amount=30");
  EXPECT_EQ(integer(bought, "gems"), 300);
  EXPECT_EQ(items(kToken), 30);
  EXPECT_TRUE(refused("wheelGameBuyToken.php", "action=buyToken&iid=599&amount=1"));

  const Amount spins = integer(wheel(), "spinTimes");
  const Json exchanged = call("wheelGameExchangeSpin.php", "action=exchangeSpin&amount=2&exchange_id=2");
  // Two exchanges give 10 spins, 5 each, and cost 8 of the 30 tokens, 4 each.
  EXPECT_EQ(integer(exchanged, "spinTime"), spins + 10);
  EXPECT_EQ(integer(exchanged, "tokenNum"), 22);
  EXPECT_EQ(integer(exchanged, "leftSpinTime"), 18);
  // The exchange has 18 left, so its limit would allow six. Only the tokens fall short.
  EXPECT_TRUE(refused("wheelGameExchangeSpin.php", "action=exchangeSpin&amount=6&exchange_id=2"))
      << "six more would cost 24 tokens of the 22 held";
  EXPECT_TRUE(refused("wheelGameExchangeSpin.php", "action=exchangeSpin&amount=11&exchange_id=3"))
      << "more than the exchange's limit";
  EXPECT_TRUE(refused("wheelGameExchangeSpin.php", "action=exchangeSpin&amount=1&exchange_id=9"));
  const Json offer = call("wheelGameGetSpin.php", "action=getSpin");
  // Still 18 and 22 after three refusals: a refused exchange takes neither tokens nor tries.
  EXPECT_EQ(integer(offer, "spinConfig.a1.limit"), 18);
  EXPECT_EQ(integer(offer, "spinConfig.a1.ownedNum"), 22);
}

TEST_F(Fortune, TheBonusChestWaitsForItsSpins) {
  EXPECT_TRUE(refused("wheelGameClaimBonusReward.php", "action=claimReward"));
  // A claim uses up 10 of the progress, so 12 leaves 2. The next claim is refused for want of
  // progress, although two claims remain.
  change([](Player& player) { player.seed()["wheelgame"]["rewardProgress"] = 12; });
  const Json claimed = call("wheelGameClaimBonusReward.php", "action=claimReward");
  EXPECT_EQ(integer(claimed, "rewardProgress"), 2);
  EXPECT_EQ(integer(claimed, "rewardLeftClaimTime"), 2);
  EXPECT_EQ(items(integer(claimed, "rewardId")), 1);
  EXPECT_TRUE(refused("wheelGameClaimBonusReward.php", "action=claimReward"));
}

}  // namespace
}  // namespace realm
