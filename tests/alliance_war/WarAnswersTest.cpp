// The alliance war's answers as the requester reads them: incoming attacks, the player's reward and the honour
// ranking.
#include <gtest/gtest.h>

#include "alliance_war/AllianceWarNetRequest.h"
#include "core/JSONParse.h"

namespace vellgard {
namespace {

using AlliWarDataClass::RewardData;

Hash json(const std::string& text) { return JSONParse::Parse(text); }

// An attack names its attacker's research by "t" and its troops by "u", each followed by the id, in groups of troops.
TEST(WarAnswersTest, AnAttackReadsItsResearchTroopsAndCastle) {
  // The arrival time of 5000000000 lies above the 32-bit limit of 2147483647, so reading it
  // through a narrower integer would fail the first check.
  const auto attack = AllianceWarNetRequest::attackOf(json(R"({
      "arrivalTime": 5000000000, "marchType": 13, "attackerUserName": "Bert", "fromAllianceLv": 4, "troop_sum": 150,
      "fromRace": 2, "tech": {"t12": 3, "t7": 1},
      "troop": {"a0": {"u6": 100, "u11": 40}, "a1": {"u6": 10}}})"));
  EXPECT_EQ(attack.arrivalTime, 5'000'000'000);
  EXPECT_EQ(attack.attackerUserName, "Bert");
  EXPECT_EQ(attack.fromAllianceLev, 4);
  EXPECT_EQ(attack.troopSum, 150);
  EXPECT_EQ(attack.fromAlliCastleLev, 0) << "no castle named";
  ASSERT_EQ(attack.research.size(), 2u);
  // Looked up by id, so the test does not depend on the order in which the research keys are read.
  const auto t12 = std::ranges::find(attack.research, 12, &AlliWarDataClass::ResearchData::researchId);
  ASSERT_NE(t12, attack.research.end());
  EXPECT_EQ(t12->researchLev, 3);
  // Group a0 gives u6 and u11 and group a1 gives u6 again: 2 + 1 = 3 entries. The same kind in two
  // groups stays two entries of 100 and 10 and is not merged into one of 110.
  ASSERT_EQ(attack.troops.size(), 3u) << "every group's every kind";
  for (const auto& troop : attack.troops) {
    // The race comes from the attack's "fromRace", since the troop entries carry none, while the
    // type is the letter in front of the id: "u6" reads as type "u" and id 6.
    EXPECT_EQ(troop.raceId, 2);
    EXPECT_EQ(troop.troopType, "u");
  }
  // Kind 11 stands in one group only, so the search has a single match; kind 6 would match twice.
  const auto u11 = std::ranges::find(attack.troops, 11, &AlliWarDataClass::TroopData::troopId);
  ASSERT_NE(u11, attack.troops.end());
  EXPECT_EQ(u11->amount, 40);

  EXPECT_EQ(AllianceWarNetRequest::attackOf(json(R"({"castle": {"lv": 3}})")).fromAlliCastleLev, 3);
  // A castle without a level reads as 0, just as a missing castle does above. Missing "tech" and
  // "troop" leave empty lists.
  const auto bare = AllianceWarNetRequest::attackOf(json(R"({"castle": {}})"));
  EXPECT_EQ(bare.fromAlliCastleLev, 0);
  EXPECT_TRUE(bare.research.empty());
  EXPECT_TRUE(bare.troops.empty());
}

// While the realm still counts, what else the answer holds is not the player's yet.
TEST(WarAnswersTest, ARewardStillCountedShowsNothingOfItsPrize) {
  // Status 1 comes with the same prize flag and honour as the counted answer below, so the zero
  // honour and empty lists follow from the status alone.
  const auto counting = AllianceWarNetRequest::rewardOf(
      json(R"({"status": 1, "prize": 1, "honor2ap": {"hp": 500, "ap": 50}, "rewards": {"1001": 3}})"));
  EXPECT_EQ(counting->awardState, RewardData::AwardState::calculating);
  EXPECT_EQ(counting->totalHonor, 0);
  EXPECT_TRUE(counting->allianceBonus.empty());
  EXPECT_TRUE(counting->additionalBonus.empty());

  // Under "honor2ap", "hp" becomes the total honour and "ap" the converted points. Each key of
  // "rewards" is an item id and its value the number, so two keys give two entries.
  const auto counted = AllianceWarNetRequest::rewardOf(
      json(R"({"status": 2, "prize": 1, "honor2ap": {"hp": 500, "ap": 50}, "rewards": {"1001": 3, "7003": 1}})"));
  EXPECT_EQ(counted->awardState, RewardData::AwardState::notClaimed);
  EXPECT_EQ(counted->totalHonor, 500);
  EXPECT_EQ(counted->convertedAP, 50);
  ASSERT_EQ(counted->allianceBonus.size(), 2u);
  const auto items = std::ranges::find(counted->allianceBonus, 1001, &AlliWarDataClass::ItemRewardData::iconId);
  ASSERT_NE(items, counted->allianceBonus.end());
  EXPECT_EQ(items->num, 3);

  // Status 3 with prize 0 reads as no award, and the absent "rewards" leaves the bonus list empty.
  const auto none = AllianceWarNetRequest::rewardOf(json(R"({"status": 3, "prize": 0})"));
  EXPECT_EQ(none->awardState, RewardData::AwardState::noAward);
  EXPECT_TRUE(none->allianceBonus.empty());
}

TEST(WarAnswersTest, ARankingPageReadsItsRowsRewardsAndTheOwnAlliance) {
  // The rows are given with rank 12 ahead of rank 11, so that the checks on data[0] and data[1]
  // show they keep the answer's order and are not sorted by rank.
  const auto page = AllianceWarNetRequest::rankingOf(json(R"({"page": 2, "total": 5, "ranks": {
      "a0": {"rank": 12, "name": "Elmhearts", "score": 900,
             "reward": {"alliance": {"a0": {"id": 1001, "num": 2}}, "user": {"a0": {"id": 7003, "num": 1}}}},
      "a1": {"rank": 11, "name": "Oakhearts", "score": 1200}}})"));
  EXPECT_EQ(page->curPage, 2);
  EXPECT_EQ(page->maxPage, 5);
  ASSERT_EQ(page->data.size(), 2u);
  EXPECT_EQ(page->data[0].allianceName, "Elmhearts");
  ASSERT_EQ(page->data[0].rewards.alliReward.size(), 1u);
  EXPECT_EQ(page->data[0].rewards.alliReward[0].iconId, 1001);
  // The "user" group of a row's reward goes to the personal list, the "alliance" group to the
  // alliance's.
  EXPECT_EQ(page->data[0].rewards.personalReward[0].num, 1);
  EXPECT_TRUE(page->data[1].rewards.alliReward.empty()) << "a row without rewards";
  // The own row is a pointer that stays null without "myScore", so a reader has to test it before
  // use.
  EXPECT_EQ(page->myData, nullptr) << "no row of the own alliance";

  // The own row is read even when the answer has no "ranks" and no page numbers.
  const auto mine =
      AllianceWarNetRequest::rankingOf(json(R"({"myScore": {"rank": 3, "name": "Ashford", "score": 7}})"));
  ASSERT_NE(mine->myData, nullptr);
  EXPECT_EQ(mine->myData->rank, 3);
  EXPECT_EQ(mine->myData->score, 7);
}

}  // namespace
}  // namespace vellgard
