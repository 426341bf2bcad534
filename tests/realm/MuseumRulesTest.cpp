// The museum and the moon runes by the realm's rules: exchanges take their pieces and keep to their limits, a series
// opens phase by phase, the arms given in exchange leave the player and only spare ones are taken, artifacts run
// out, relics kept under their old numbers move to the new ones, and the moon's rewards wait for their time.
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

// Speaks to the realm through the game's own endpoints and compares the player's bag and arms
// before and after each exchange. Most tests first send requests that must be refused and then one
// that must succeed, so the final counts also show that the refusals took nothing. Amounts are
// mostly checked as differences, because the player starts with a stock of his own. Where a rule
// needs a state that no request here brings about, such as a set jewel or relics under old
// numbers, it is written straight into the player's data.
class MuseumRules : public RealmClient {
 protected:
  // An answer without an "ok" counts as refused too. The device is put in front here, so callers
  // pass only the remaining fields. A request that is not refused really takes effect and changes
  // later counts.
  bool refused(const std::string& endpoint, const std::string& fields) {
    return !post(endpoint, "mobileid=one&" + fields).value("ok", false);
  }
  Amount items(int id) {
    return ask([id](Player& player) { return player.items(id); });
  }
  /// The uids of the player's stored arms of one gear.
  std::vector<Amount> arms(int gearId) {
    // Status 0 is an arm in store and 1 one that a knight wears, so worn arms never get into this
    // list.
    std::vector<Amount> found;
    const Json answer = post("knightGears.php");
    for (const auto& [key, arm] : answer.at("gearList").items())
      if (arm.at("gid") == gearId && arm.at("status") == 0) found.push_back(arm.at("uid"));
    return found;
  }
};

TEST_F(MuseumRules, AnExchangeTakesItsPiecesAndKeepsToTheWeeksLimit) {
  const Json list = post("getRoundTowerEvents.php", "mobileid=one&towerType=20");
  ASSERT_EQ(list.at("data").at("events").at(0).at("eventId"), 101);
  // One exchange takes three of 20414 and one of 20415 and gives one of 2101, so a batch of two
  // takes six and two.
  const Amount coins = items(20414), pearls = items(20415), gems = items(2101);
  const Json answer = post("batchClaimEventReward.php", "mobileid=one&eventId=101&batchCount=2");
  EXPECT_EQ(answer.at("reward").at("2101"), 2);
  EXPECT_EQ(answer.at("batchCount"), 2);
  EXPECT_EQ(items(20414), coins - 6);
  EXPECT_EQ(items(20415), pearls - 2);
  EXPECT_EQ(items(2101), gems + 2);
  // Two of the week's five are used, and four more would make six. The batch is refused whole
  // rather than cut down to the three that are left.
  EXPECT_TRUE(refused("batchClaimEventReward.php", "eventId=101&batchCount=4"));  // the limit is five
  EXPECT_TRUE(refused("batchClaimEventReward.php", "eventId=101&batchCount=0"));
  EXPECT_TRUE(refused("batchClaimEventReward.php", "eventId=999&batchCount=1"));
  EXPECT_TRUE(refused("batchClaimEventReward.php", "eventId=102&batchCount=1"));  // it takes gear
  const Json again = post("getRoundTowerEvents.php", "mobileid=one&towerType=20");
  // Still two: the refused batches did not count towards the limit.
  EXPECT_EQ(again.at("data").at("events").at(0).at("rewardCount"), 2);
}

TEST_F(MuseumRules, ASeriesOpensItsNextPhaseOnceThePhaseBeforeIsDone) {
  // Phase two is refused while phase one is undone, and the very same request passes right after
  // it.
  EXPECT_TRUE(refused("batchClaimEventReward.php", "eventId=112&batchCount=1"));
  EXPECT_TRUE(post("batchClaimEventReward.php", "mobileid=one&eventId=111&batchCount=1").value("ok", false));
  EXPECT_TRUE(post("batchClaimEventReward.php", "mobileid=one&eventId=112&batchCount=1").value("ok", false));
  // Phase two has been done once out of the two times that phase three asks for.
  EXPECT_TRUE(refused("batchClaimEventReward.php", "eventId=113&batchCount=1"));  // phase two needs two
}

TEST_F(MuseumRules, GearGivenInExchangeLeavesThePlayerAndOnlySpareArmsAreTaken) {
  const std::vector<Amount> swords = arms(11001);
  ASSERT_FALSE(swords.empty());
  const std::string sword = std::to_string(swords.front());
  EXPECT_TRUE(refused("claimEventReward.php", "eventId=102"));                           // no gear named
  EXPECT_TRUE(refused("claimEventReward.php", "eventId=102&consumeGear_11001=999999"));  // not his
  // One sword named twice must not pass for two.
  EXPECT_TRUE(refused("claimEventReward.php", "eventId=102&consumeGear_11001=" + sword + "," + sword));
  post("knightGearLock.php", "mobileid=one&uniqId=" + sword + "&lock=1");
  EXPECT_TRUE(refused("claimEventReward.php", "eventId=102&consumeGear_11001=" + sword));  // locked
  // Unlocked again so that the same sword can be given below, which shows that the lock alone
  // stood in the way.
  post("knightGearLock.php", "mobileid=one&uniqId=" + sword + "&lock=0");

  const Json answer = post("claimEventReward.php", "mobileid=one&eventId=102&consumeGear_11001=" + sword);
  ASSERT_TRUE(answer.value("ok", false));
  EXPECT_EQ(answer.at("consumeGear").at("11001").at(0), swords.front());
  // Exactly one sword is gone after all these requests, so none of the refused ones took any.
  EXPECT_EQ(arms(11001).size(), swords.size() - 1);
}

TEST_F(MuseumRules, AnArmWithAJewelOrOnAKnightIsNotTaken) {
  Amount worn = 0;
  const Json list = post("knightGears.php");
  for (const auto& [key, arm] : list.at("gearList").items())
    if (arm.at("status") == 1) worn = arm.at("uid");
  ASSERT_GT(worn, 0);
  EXPECT_TRUE(refused("claimEventReward.php", "type=artifact&eventId=205&consumeGear_11001=" + std::to_string(worn)));
  const std::string sword = std::to_string(arms(11001).front());
  ask([&](Player& player) {
    // The sword comes from the stored arms, so it is on no knight, and the jewel in its first
    // place is the only thing that sets it apart.
    player.own("jewels")[keyOf("g", std::stoll(sword))] = Json::array({3101, 0, 0, 0, 0, 0});
    return 0;
  });
  EXPECT_TRUE(refused("claimEventReward.php", "type=artifact&eventId=205&consumeGear_11001=" + sword));
}

TEST_F(MuseumRules, AnArtifactRunsOutAfterWhatTheMuseumOffers) {
  const Json list = post("getRoundTowerEvents.php", "mobileid=one&towerType=20&type=artifact");
  EXPECT_EQ(list.at("data").at("categoryOrder").at("c2"), 2);
  const Amount relics = items(6506);
  const Json answer = post("batchClaimEventReward.php", "mobileid=one&type=artifact&eventId=207&batchCount=1");
  ASSERT_TRUE(answer.value("ok", false));
  // The museum offers a single piece of this artifact, so the first exchange leaves none and the
  // same request is then refused.
  EXPECT_EQ(answer.at("available"), 0);
  EXPECT_EQ(items(6506), relics + 1);
  EXPECT_TRUE(refused("batchClaimEventReward.php", "type=artifact&eventId=207&batchCount=1"));
}

TEST_F(MuseumRules, RelicsSavedUnderTheirOldNumbersMoveToTheNewOnesAtSignIn) {
  play([&](World& world) {
    Json& seed = world.player(playerId_).seed();
    // One relic lies under both numbers, the old with two and the new with one, so the move has to
    // add them up to three instead of overwriting. The other is held under its old number only.
    seed["items"]["i20501"] = 2;
    seed["items"]["i20506"] = 1;
    seed["items"]["i6501"] = 1;
    seed["items_order"]["i20501"] = 5;
  });
  const Amount coins = items(20414), gemsBefore = gems();
  // Signing in again is what moves the relics.
  signUp("one");
  EXPECT_EQ(items(6501), 3);
  EXPECT_EQ(items(6506), 1);
  // Coins and gems stay as they were: the move touches only the relics and pays nothing out.
  EXPECT_EQ(items(20414), coins);
  EXPECT_EQ(gems(), gemsBefore);
  const Json seed = post("getSeed.php", fmt::format("mobileid=one&tvuid={}", playerId_)).at("seed");
  for (const char* old : {"i20501", "i20506"}) {
    EXPECT_FALSE(seed.at("items").contains(old)) << old;
    // The order of the bag may be absent altogether, which is as good as holding no old number.
    EXPECT_FALSE(seed.value("items_order", Json::object()).contains(old)) << old;
  }
  signUp("one");
  EXPECT_EQ(items(6501), 3);  // once moved, they stay as they are
}

TEST_F(MuseumRules, TheMoonsRewardWaitsForItsTaskAndARuneIsUsedUp) {
  const Json seed = post("getSeed.php", fmt::format("mobileid=one&tvuid={}", playerId_));
  const Json task = seed.at("seed").at("moon_runes").at("m1");
  ASSERT_EQ(task.at("inProc"), 1);
  // The ids are taken from the task under way, and this copy keeps them after the realm has gone
  // on to the next one.
  const std::string fields = fmt::format("_ac=timedReward&moonType=1&tierId={}&taskId={}&ptId={}",
                                         Amount(task.at("tierId")), Amount(task.at("taskId")), Amount(task.at("ptId")));
  EXPECT_TRUE(refused("claimMoonReward.php", fields));
  // 21 minutes, or 1,260 seconds, see the task through. The same fields that were refused a moment
  // ago are now accepted.
  now_ += 21 * 60;
  const Amount hourglasses = items(3), hares = items(6601);
  const Json claimed = post("claimMoonReward.php", "mobileid=one&" + fields);
  ASSERT_TRUE(claimed.value("ok", false));
  EXPECT_EQ(items(3), hourglasses + 2);
  EXPECT_EQ(items(6601), hares + 1);  // the full moon leaves a rune to trace
  EXPECT_EQ(claimed.at("m1").at("inProc"), 1);
  // The next task starts at once, with the following id, so the old fields no longer name the one
  // under way and cannot be claimed twice.
  EXPECT_EQ(claimed.at("m1").at("taskId"), Amount(task.at("taskId")) + 1);
  EXPECT_TRUE(refused("claimMoonReward.php", fields));  // that task is done

  // Counted anew, since the reward above has just added a rune of this kind.
  const Amount runes = items(6601);
  const Json traced = post("claimMoonReward.php", "mobileid=one&_ac=itemdReward&moonType=2&eventId=301&itemType=6601");
  ASSERT_TRUE(traced.value("ok", false));
  EXPECT_EQ(traced.at("itemType"), 6601);
  EXPECT_EQ(items(6601), runes - 1);
  EXPECT_TRUE(refused("claimMoonReward.php", "_ac=itemdReward&moonType=2&eventId=303&itemType=6603"));  // not open
  EXPECT_TRUE(refused("claimMoonReward.php", "_ac=itemdReward&moonType=2&eventId=304&itemType=6604"));  // none owned
}

}  // namespace
}  // namespace realm
