// The alliance's campaign bosses by the realm's rules: found by a member, struck by instant marches with a rest
// between two attacks, felled once for all, and their rewards claimed once.
#include <gtest/gtest.h>

#include <algorithm>

#include "realm/features/Campaign.h"
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

constexpr int kArchers = 6;

/// An established ruler leads an alliance, which has found a boss on the campaign's first map.
class AllianceBossRules : public RealmClient {
 protected:
  // The base comes first, since armCapital needs the realm and the ruler that it sets up.
  void SetUp() override {
    RealmClient::SetUp();
    city_ = armCapital(kArchers, 200'000, 1000);
  }

  // The chapter and the map are the leading digits of the level: 1001999 gives chapter 1 and map
  // 1001. The default level is the one where the boss of that map stands.
  Json attack(Amount archers, long long levelId = 1001999) {
    return post("marchAlliance.php", fmt::format("mobileid=one&type=11&cid={}&mid=1&levelId={}&chapterId={}&mapId={}"
                                                 "&u{}={}",
                                                 city_, levelId, levelId / 1000000, levelId / 1000, kArchers, archers));
  }
  Json list() { return post("allianceBoss.php", "mobileid=one&type=bossList"); }
  int city_ = 0;
};

// Takes one boss through a strike that does not fell it, then through the rest: activeAtkTime is 0
// when the troops may strike and above 0 while they rest.
TEST_F(AllianceBossRules, AStrikeWearsTheBossDownAndTheTroopsRestUntilTheRestIsBought) {
  const Json before = list();
  ASSERT_EQ(before["data"].size(), 1u) << before.dump();
  // The bosses come as an object under keys of their own, so the only one is reached through
  // begin.
  const Json boss = before["data"].begin().value();
  EXPECT_EQ(integer(boss, "mapId"), 1001);
  EXPECT_EQ(integer(boss, "status"), 1);
  const Amount life = integer(boss, "hp");
  EXPECT_GT(life, 0);
  EXPECT_EQ(integer(before, "activeAtkTime"), 0);

  // The level of the map's own comes first: no boss stands there.
  EXPECT_EQ(attack(100, 1001001)["ok"], false);
  // Goes through at once, so the refused attack before it has started no rest.
  const Json struck = attack(5000);
  ASSERT_EQ(struck["ok"], true) << struck.dump();
  EXPECT_EQ(struck["winner"], 0);
  const Json after = list();
  const Json worn = after["data"].begin().value();
  EXPECT_LT(integer(worn, "hp"), life);
  EXPECT_EQ(integer(worn, "atk_cnt"), 1);
  EXPECT_GT(integer(after, "activeAtkTime"), 0);

  EXPECT_EQ(attack(100)["ok"], false);  // still resting
  // Buying off the rest costs 100 gems. The second reset is refused and must cost nothing, so the
  // balance stays 100 below this one.
  const Amount gemsBefore = gems();
  const Json reset = post("allianceBoss.php", "mobileid=one&type=resetCD");
  ASSERT_EQ(reset["ok"], true) << reset.dump();
  EXPECT_EQ(gems(), gemsBefore - 100);
  EXPECT_EQ(integer(list(), "activeAtkTime"), 0);
  EXPECT_EQ(post("allianceBoss.php", "mobileid=one&type=resetCD")["ok"], false);  // nothing left to buy off
  EXPECT_EQ(gems(), gemsBefore - 100);
}

// The limit is exact: 80'001 archers are refused and 80'000 march. The refusal starts no rest, or
// the strike after it would fail.
TEST_F(AllianceBossRules, TheFellerAndEveryAttackerClaimTheirRewardsOnce) {
  EXPECT_EQ(attack(80'001)["ok"], false) << "more than the rally point has room for";
  const Json felled = attack(80'000);
  ASSERT_EQ(felled["ok"], true) << felled.dump();
  EXPECT_EQ(felled["winner"], 1);
  // A fallen boss stays on the list, with status 0 and the name of its killer.
  const Json gone = list()["data"].begin().value();
  EXPECT_EQ(integer(gone, "status"), 0);
  EXPECT_FALSE(text(gone["killer"]).empty());

  const Json rewards = post("allianceBoss.php", "mobileid=one&type=rewardList");
  // One ruler has both felled the boss and attacked it, so two rewards wait for him.
  ASSERT_EQ(rewards["data"].size(), 2u) << rewards.dump();
  const Amount lesser = ask([](Player& player) { return player.items(10005); });
  const Amount better = ask([](Player& player) { return player.items(10006); });
  const Json claimed = post("allianceBoss.php", "mobileid=one&type=claimReward");
  EXPECT_EQ(integer(claimed, "data.10005"), 1);
  EXPECT_EQ(integer(claimed, "data.10006"), 1);
  EXPECT_EQ(ask([](Player& player) { return player.items(10005); }), lesser + 1);
  EXPECT_EQ(ask([](Player& player) { return player.items(10006); }), better + 1);
  // A second claim hands out nothing: its data is empty.
  EXPECT_EQ(post("allianceBoss.php", "mobileid=one&type=claimReward")["data"].size(), 0u);
  EXPECT_EQ(attack(100)["ok"], false);  // a fallen boss is fought no more
}

TEST_F(AllianceBossRules, TheListNamesTheBossesInTheOrderTheyWereFound) {
  // Eleven more maps join the boss already found on map 1001, which makes twelve. Ids that start
  // at 1 then reach two digits, where an order by text would put 10 before 2.
  realm_->console().transact([&](World& world) {
    for (int mapId = 1002; mapId <= 1012; ++mapId)
      campaign::callUpAllianceBoss(world.player(playerId_), campaign::Normal, mapId);
  });
  const Json answer = list();
  std::vector<Amount> ids;
  for (const auto& [key, boss] : answer["data"].items()) ids.push_back(integer(boss, "id"));
  ASSERT_EQ(ids.size(), 12u) << answer.dump();
  EXPECT_TRUE(std::ranges::is_sorted(ids)) << fmt::format("{}", fmt::join(ids, " "));
}

TEST_F(AllianceBossRules, TheAlliancePageCountsTheBossesStandingAndTheRewardsWaiting) {
  // In this order: bosses standing, elite bosses standing, rewards waiting, elite rewards waiting.
  // The elite counts must stay 0, as only a normal boss is fought here.
  const auto counts = [&] {
    const Json info = post("allianceGetInfo.php", "mobileid=one");
    return std::vector<Amount>{integer(info, "pveBossCnt"), integer(info, "pveEliteBossCnt"),
                               integer(info, "pveRewardAvaliabeCnt"), integer(info, "pveEliteRewardAvaliabeCnt")};
  };
  EXPECT_EQ(counts(), (std::vector<Amount>{1, 0, 0, 0}));
  ASSERT_EQ(attack(80'000)["winner"], 1);
  EXPECT_EQ(counts(), (std::vector<Amount>{0, 0, 2, 0})) << "a fallen boss stands no more; its two rewards wait";
  post("allianceBoss.php", "mobileid=one&type=claimReward");
  EXPECT_EQ(counts(), (std::vector<Amount>{0, 0, 0, 0}));
}

TEST_F(AllianceBossRules, AStrikeTellsItsMarchAndFilesTheStrikersReport) {
  const Json struck = attack(5000);
  ASSERT_EQ(struck["ok"], true) << struck.dump();
  // The answer files the march under its city, as the letter c and the city's id.
  const Json& marches = struck["updateMarch"][keyOf("c", city_)];
  ASSERT_EQ(marches.size(), 1u) << struck.dump();
  const Json& march = marches.begin().value();
  EXPECT_EQ(integer(march, "marchType"), 11);
  EXPECT_EQ(integer(march, "winner"), 0);
  EXPECT_EQ(integer(march, "eliteAlliance"), 0);
  EXPECT_EQ(integer(march, "boss_type"), 1);
  EXPECT_TRUE(march.contains("fght"));

  const Json reports = send(
      "getReport.php", envelopeOf("mobileid=one&maxMailId=0&fetchLadderReport=0", content_.key("signingKey"), false));
  int bossReports = 0;
  // An answer without reports gives an empty object, so the loop is skipped and the count of 0
  // fails at the end.
  for (const Json& entry : reports.value("arReports", Json::object())) {
    // Other reports may lie in the same mail; only those of this kind of march and this level
    // count.
    if (integer(entry, "marchType") != 11 || integer(entry, "boxContent.lid") != 1001999) continue;
    ++bossReports;
    // The striker fights from his own city, for his alliance; the boss has no player behind it.
    EXPECT_EQ(integer(entry, "side1CityId"), city_);
    EXPECT_GT(integer(entry, "side1AllianceId"), 0);
    EXPECT_EQ(integer(entry, "side0PlayerId"), 0);
    // The boss's troops that fell win him glory, as against a place that nobody holds, and both tell it alike.
    EXPECT_GT(integer(entry, "boxContent.gloryResult.glory"), 0);
    EXPECT_EQ(at(entry, "boxContent.gloryResult"), struck["gloryResult"]);
  }
  // The day's limit is 20 battles, as for places that nobody holds, and not the 5 against one
  // ruler.
  EXPECT_EQ(integer(struck, "gloryResult.limit"), 20);
  EXPECT_EQ(bossReports, 1) << reports.dump();
}

}  // namespace
}  // namespace realm
