// Alliance points by the realm's rules: levels, the daily limits of donations, what a purchase brings, and buffs.
#include "realm/features/AlliancePoints.h"

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "realm/Console.h"
#include "realm/Realm.h"
#include "realm/World.h"
#include "realm/features/AllianceBuffs.h"

namespace realm {
namespace {

constexpr int kAlliance = 7;
// The clock stands here until a test moves it, so the daily limits cannot start afresh in the
// middle of a test.
constexpr Time kStart = 1'800'000'000;

/// A realm with one alliance of a chancellor and a member.
class AllianceAccounts : public testing::Test {
 protected:
  // The first ruler made finds the member list empty and becomes type 1, the chancellor; the
  // second becomes type 6. The type is written both in the ruler's own seed and in the alliance's
  // record, which have to agree.
  AllianceAccounts() {
    play([](World& world) {
      Json members = Json::object();
      for (const char* device : {"one", "two"}) {
        Player& ruler = world.createPlayer(Scenario::Established, 1, device, device);
        const int type = members.empty() ? 1 : 6;
        ruler.seed()["player"]["allianceId"] = kAlliance;
        ruler.seed()["player"]["officerType"] = type;
        members[std::to_string(ruler.id())] = {{"type", type}};
      }
      world.shared("alliances") = {
          {"list", {{keyOf("a", kAlliance), {{"allianceId", kAlliance}, {"level", 1}, {"members", members}}}}}};
    });
  }

  void play(const std::function<void(World&)>& work) { realm_.console().transact(work); }
  // The device must be one of the two that the constructor signed up, as the pointer is used
  // without a check.
  static Player& ruler(World& world, const char* device) { return *world.playerOfDevice(device); }
  Json record(const char* device) {
    Json answer;
    play([&](World& world) { answer = alliancePoints::pointRecord(ruler(world, device)); });
    return answer;
  }
  /// The refusal's code, or 0 when the donation was counted; its points go to `points`.
  int donate(const char* device, const std::string& key, Amount amount, Amount* points = nullptr) {
    // The refusal is caught inside the transaction's work, so it reaches the test as a code rather
    // than as an exception. The throw skips the assignment, and `points` keeps its former value.
    int code = 0;
    play([&](World& world) {
      try {
        const Amount earned = alliancePoints::donate(ruler(world, device), key, amount);
        if (points) *points = earned;
      } catch (const Refusal& refusal) {
        code = refusal.code();
      }
    });
    return code;
  }

  // Declared before realm_, whose clock reads it: members are built in this order and destroyed in
  // reverse, so the clock never reads a value that is not there.
  std::atomic<Time> now_ = kStart;

 private:
  // Any problem that the realm reports fails the running test, even if no expectation looks for
  // it.
  Realm realm_{{.contentDir = engine::resources::root(),
                .clock = [this] { return now_.load(); },
                .onProblem = [](const std::string& problem) { ADD_FAILURE() << problem; }}};
};

TEST_F(AllianceAccounts, PointsRaiseTheLevelAtItsThresholdAndTheRecordShowsTheProgress) {
  // Gives the points to the member and tells whether this one call raised the level.
  const auto earn = [&](Amount points) {
    bool rose = false;
    play([&](World& world) { rose = alliancePoints::earn(ruler(world, "two"), points); });
    return rose;
  };
  // 999 points fall one short of level 2, and the next single point completes the 1,000. The 7,500
  // that follow make 8,500, which is exactly where level 4 begins: overPoint is 0.
  EXPECT_FALSE(earn(999));
  EXPECT_EQ(record("one")["ali"]["cLevel"], 1);
  EXPECT_TRUE(earn(1)) << "1,000 points reach level 2";
  EXPECT_TRUE(earn(2'500 + 5'000)) << "two levels at once";
  const Json ali = record("two")["ali"];
  EXPECT_EQ(ali["cLevel"], 4);
  EXPECT_EQ(ali["clPoint"], 8'500);
  EXPECT_EQ(ali["fullPoint"], 9'000);
  EXPECT_EQ(ali["overPoint"], 0);
  EXPECT_EQ(ali["pep"], 8'500) << "the member's loyalty";
  EXPECT_EQ(record("one")["ali"]["pep"], 0) << "not the chancellor's";
  // Nothing is added, so nothing rises, though the alliance stands right on a threshold.
  EXPECT_FALSE(earn(0));
}

TEST_F(AllianceAccounts, DonationsConvertByTheRulesWithinTodaysLimits) {
  Amount points = 0;
  // 1,000 / 300 gives 3 points and leaves 100 gold that earn nothing.
  EXPECT_EQ(donate("two", "gold", 1'000, &points), 0);
  EXPECT_EQ(points, 3) << "300 gold a point, truncated";
  // Level 1 allows 150 points of gold a day: 3 so far.
  EXPECT_EQ(donate("two", "gold", 147 * 300, &points), 0);
  EXPECT_EQ(points, 147);
  EXPECT_NE(donate("two", "gold", 300), 0) << "one point past the limit";
  EXPECT_EQ(record("two")["dr"]["limited"]["gold"]["ar"], 0);
  EXPECT_EQ(donate("two", "r1", 300), 0) << "each rule has its own limit";
  EXPECT_NE(donate("two", "i1", 5), 0) << "items go in whole bundles";
  // A bundle of this item is ten pieces; five of them use up the day's count, and nr falls to 0.
  for (int time = 0; time < 5; ++time) EXPECT_EQ(donate("two", "i1", 10), 0);
  EXPECT_NE(donate("two", "i1", 10), 0) << "five bundles a day";
  EXPECT_EQ(record("two")["dr"]["limited"]["i1"]["nr"], 0);
  EXPECT_NE(donate("two", "i9", 10), 0) << "no rule";
  // Moves the clock by exactly one day. The count of i1 is back at 5 without a donation of that
  // item, so the record itself is read by the day.
  now_ = kStart + 86'400;
  EXPECT_EQ(donate("two", "gold", 300), 0) << "a new day";
  EXPECT_EQ(record("two")["dr"]["limited"]["i1"]["nr"], 5);
}

TEST_F(AllianceAccounts, APurchaseEarnsTheBuyerAndTheAllianceAndLeavesPointsToClaimForTheOthers) {
  Json answer;
  // For a purchase of 4,500 the buyer and the alliance each get a tenth, 450, and every other
  // member may claim 90, a fifth of that. The figures are written into the answer passed in.
  play([&](World& world) { alliancePoints::purchased(ruler(world, "one"), 4'500, answer); });
  EXPECT_EQ(answer["a_pap"], 450);
  EXPECT_EQ(answer["own_pap"], 450);
  EXPECT_EQ(answer["mb_pap"], 90);
  EXPECT_EQ(record("one")["ali"]["aep"], 450);
  EXPECT_EQ(record("one")["ownpay_ap"], 450);
  EXPECT_EQ(record("two")["paymentPoint"], 90);
  EXPECT_EQ(record("one")["paymentPoint"], 0);
}

TEST_F(AllianceAccounts, BuffsCountByLevelAndATemporaryOneOnlyWhileItRuns) {
  // The buffs are written and read within one transaction. The clock stands at kStart, the very
  // second t7 begins, so it is running and its end is the end of the protection.
  play([&](World& world) {
    Json& alliance = world.shared("alliances")["list"][keyOf("a", kAlliance)];
    alliance["buffs"] = {{"t1", {{"level", 2}}}, {"t7", {{"level", 1}, {"bTS", kStart}, {"eTS", kStart + 100}}}};
    Player& member = ruler(world, "two");
    EXPECT_FLOAT_EQ(alliancePoints::buffShare(member, "t1"), 0.06f);
    EXPECT_FLOAT_EQ(alliancePoints::buffShare(member, "t3"), 0.0f);
    EXPECT_FLOAT_EQ(alliancePoints::buffShare(member, "t5"), 0.0f) << "a buff that the realm does not sell";
    EXPECT_EQ(alliancePoints::protectionEnd(member), kStart + 100);
    const Json buffs = alliancePoints::buffRecord(world, kAlliance);
    // With t1 at level 2 the next level costs 300 tripled twice, which is 2,700.
    EXPECT_EQ(buffs["permanent"]["t1"]["upgradeCost"], 300 * 3 * 3);
    EXPECT_EQ(buffs["permanent"]["t6"]["deps"]["bTypes"]["t3"], 1);
    EXPECT_EQ(buffs["temporary"]["t7"]["cEffects"], "4,24");
  });
}

}  // namespace
}  // namespace realm
