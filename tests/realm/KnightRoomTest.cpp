// How many troops a knight may lead beyond what the rally point allows, by what he wears and rides, and that a march
// takes no more.
#include <gtest/gtest.h>

#include "realm/features/Buildings.h"
#include "realm/features/Gear.h"
#include "tests/realm/RuleBook.h"

namespace realm {
namespace {

constexpr int kArchers = 6, kMarchSize = 8;
// A sword that gives 3 troops at star level 0; a legendary amulet that gives 158, 198 at star level 1, and 198 more to
// the knights it was made for, with a troop-limit skill for every troop in its first slot (26, 57, ... by level).
constexpr int kSword = 11001, kHeroAmulet = 13035;

class KnightRoom : public RuleBook {
 protected:
  KnightRoom() {
    join(Scenario::Established);
    play([&](World& world) {
      Player& player = *world.playerOfDevice("one");
      player.capital().addTroops(kArchers, 100'000);
      // A knight at home who wears nothing yet, named as the legendary amulet's first hero when the race is his.
      for (auto& [key, knight] : player.capital().seed("knights").items())
        if (integer(knight, "knightStatus") == 1 && integer(knight, "isLock") == 0 &&
            gear::knightTroops(player.capital(), integer(knight, "knightId")) == 0)
          knightId_ = integer(knight, "knightId");
      cityId_ = player.capital().id();
      heroRace_ = player.race() == 1 || player.race() == 2;
      heroCity_ = player.capital().order() == 1;
    });
    setName(1);
  }

  /// Puts a new arm of the gear on the knight with these fields.
  Amount wear(int gearId, const Json& fields) {
    Amount uid = 0;
    play([&](World& world) {
      Player& player = *world.playerOfDevice("one");
      Json& arm = player.own("gear")["arms"][keyOf("g", integer(gear::grantArm(player, gearId), "uid"))];
      arm["knight"] = knightId_;
      arm["status"] = 1;
      arm.merge_patch(fields);
      uid = integer(arm, "uid");
    });
    return uid;
  }
  void setName(Amount name) {
    play([&](World& world) {
      world.playerOfDevice("one")->capital().seed("knights")[keyOf("knt", knightId_)]["knightName"] = name;
    });
  }
  Amount room() {
    Amount troops = 0;
    play([&](World& world) { troops = gear::knightTroops(world.playerOfDevice("one")->capital(), knightId_); });
    return troops;
  }
  Amount rallyRoom() {
    Amount troops = 0;
    play([&](World& world) { troops = buildings::totalEffect(world.playerOfDevice("one")->capital(), kMarchSize); });
    return troops;
  }
  std::string attack(Amount archers) {
    return fmt::format("cid={}&type=4&xcoord=408&ycoord=409&u{}={}&kid={}&mid=1", cityId_, kArchers, archers,
                       knightId_);
  }

  Amount knightId_ = 0;
  int cityId_ = 0;
  bool heroRace_ = false, heroCity_ = false;
};

TEST_F(KnightRoom, AKnightLeadsMoreForEachArmAtItsStarLevelAndForTheSkillsOfItsOpenSlots) {
  ASSERT_GT(knightId_, 0);
  ASSERT_TRUE(heroRace_ && heroCity_) << "the amulet's heroes are of races 1 and 2 in the first city";
  EXPECT_EQ(room(), 0);
  wear(kSword, {{"ls", 0}});
  EXPECT_EQ(room(), 3);
  // Star level 1 opens the first skill slot; strengthening level 2 gives the skill its second value.
  const Amount amulet = wear(kHeroAmulet, {{"ls", 1}, {"cl", 2}});
  EXPECT_EQ(room(), 3 + 198 + 198 + 57);
  // A sapphire of the second grade adds its colour's 13 twice.
  play([&](World& world) {
    world.playerOfDevice("one")->own("gear")["arms"][keyOf("g", amulet)]["s"]["s1"]["s"] = 42201;
  });
  EXPECT_EQ(room(), 3 + 198 + 198 + 57 + 26);
  // A knight it was not made for gains no legendary troops; a closed slot's skill counts nothing.
  setName(7);
  EXPECT_EQ(room(), 3 + 198 + 57 + 26);
  play([&](World& world) { world.playerOfDevice("one")->own("gear")["arms"][keyOf("g", amulet)]["ls"] = 0; });
  EXPECT_EQ(room(), 3 + 158);
}

TEST_F(KnightRoom, AFedMountAddsItsLevelsStarsAndGearsTroops) {
  ASSERT_GT(knightId_, 0);
  const auto ride = [&](Time energyEnds) {
    play([&](World& world) {
      Player& player = *world.playerOfDevice("one");
      player.own("mounts") = {{"souls", 0},
                              {"next", 2},
                              {"reshapeAt", 0},
                              {"list",
                               {{"m1",
                                 {{"mountId", 1},
                                  {"mountTypeId", 9001},
                                  {"lv", 2},
                                  {"star", 1},
                                  {"knightId", knightId_},
                                  {"energyTime", {{"a0", player.now() + energyEnds}, {"a1", 0}, {"a2", 0}}},
                                  {"mountgear", {{"a0", {{"mountGearTypeId", 6101}, {"level", 2}}}}}}}}}};
    });
  };
  // Level 2 gives 40, the first star 100 and the gear at level 2 50.
  ride(3600);
  EXPECT_EQ(room(), 40 + 100 + 50);
  // A hungry mount gives nothing.
  ride(-1);
  EXPECT_EQ(room(), 0);
}

TEST_F(KnightRoom, BattlesCountLegendaryGearAndTheAttackSkillsOfOpenSlotsAsTheClientShowsThem) {
  ASSERT_GT(knightId_, 0);
  // A legendary sword at star level 1: 5280 attack and 1980 life, as much again for its hero, and its first slot's
  // skill, 396 attack for every troop at strengthening level 1. Each troop type counts by its best tier (foot 4,
  // archers 5, horse 4, supply 3: 1.0 + 1.3 + 1.0 + 0.7 times 396), and the whole by 1.3: 1218.
  const Amount sword = wear(11035, {{"ls", 1}, {"cl", 1}});
  const auto figures = [&] {
    Json node;
    play([&](World& world) {
      Player& player = *world.playerOfDevice("one");
      gear::redressWearerOf(player, sword);
      node = player.capital().seed("knights")[keyOf("knt", knightId_)];
    });
    return std::pair{integer(node, "gearAttack"), integer(node, "gearLife")};
  };
  EXPECT_EQ(figures(), std::pair(Amount(5280 + 5280 + 1218), Amount(1980 + 1980)));
  setName(7);
  EXPECT_EQ(figures(), std::pair(Amount(5280 + 1218), Amount(1980)));
  // The skill's slot closed, it counts nothing.
  play([&](World& world) { world.playerOfDevice("one")->own("gear")["arms"][keyOf("g", sword)]["ls"] = 0; });
  EXPECT_EQ(figures(), std::pair(Amount(4224), Amount(1584)));
}

TEST_F(KnightRoom, ASuitRaisesEachPiecesTroopsForTheFightsItsActivationNames) {
  ASSERT_GT(knightId_, 0);
  // Three or four pieces add 10 %, five 15 % in all, in fights against anyone but players.
  play([](World& world) {
    std::string suits = "suitid,gearid,Type,base_attack,base_hp,base_limit,c6,c7,c8,c9,c10,c11,c12,c13,c14,c15,act\n";
    for (const int gid : {11045, 12045, 13045, 14045, 15045})
      suits += fmt::format("1,{},Dawnguard,0:0,0:0,10:5,0:0,0:0,0:0,0:0,0:0,0:00,0:00,0:0,0:0,0,2-1:2-1\n", gid);
    world.content().replace("SuitGDSCSV", suits);
  });
  const auto troops = [&](bool againstPlayers) {
    Amount figure = 0;
    play([&](World& world) {
      figure = gear::knightTroops(world.playerOfDevice("one")->capital(), knightId_, againstPlayers, knightId_);
    });
    return figure;
  };
  for (const int gid : {11045, 12045, 13045}) wear(gid, {{"ls", 0}});
  // 38, 57 and 115 troops, each made whole to the nearest: 42 + 63 + 127.
  EXPECT_EQ(troops(false), 42 + 63 + 127);
  EXPECT_EQ(troops(true), 38 + 57 + 115);
  for (const int gid : {14045, 15045}) wear(gid, {{"ls", 0}});
  // With 48 and 76 more, at 115 %: 44 + 66 + 132 + 55 + 87.
  EXPECT_EQ(troops(false), 44 + 66 + 132 + 55 + 87);
}

TEST_F(KnightRoom, AMarchTakesNoMoreThanTheRallyPointAndItsKnightAllow) {
  ASSERT_GT(knightId_, 0);
  wear(kSword, {{"ls", 0}});
  wear(kHeroAmulet, {{"ls", 1}, {"cl", 2}});
  const Amount most = rallyRoom() + room();
  ASSERT_EQ(room(), 3 + 198 + 198 + 57);
  EXPECT_TRUE(refused("march.php", attack(most + 1)));
  EXPECT_FALSE(refused("march.php", attack(most)));
}

TEST_F(KnightRoom, ALadderDefenceKeepsNoMoreThanTheKnightMayLead) {
  ASSERT_GT(knightId_, 0);
  wear(kSword, {{"ls", 0}});
  const Amount most = rallyRoom() + room();
  const auto deploy = [&](Amount archers) {
    return fmt::format("type=appointmentKnight&cid={}&kid={}&u{}={}", cityId_, knightId_, kArchers, archers);
  };
  EXPECT_TRUE(refused("ladderPalyerInfo.php", deploy(most + 1)));
  ASSERT_FALSE(refused("ladderPalyerInfo.php", deploy(most - 10)));
  // Troops sent later join those on the rung, and together they may not pass the knight's room either.
  const auto more = [&](Amount archers) {
    return fmt::format("type=troops&cid={}&u{}={}", cityId_, kArchers, archers);
  };
  EXPECT_TRUE(refused("ladderPalyerInfo.php", more(11)));
  EXPECT_FALSE(refused("ladderPalyerInfo.php", more(10)));
  EXPECT_TRUE(refused("ladderPalyerInfo.php", more(1)));
}

TEST_F(KnightRoom, OnlyARulerWhoHoldsARungMayChallengeTheLadder) {
  ASSERT_GT(knightId_, 0);
  Amount keeper = 0;
  std::vector<int> ladder;
  const auto readLadder = [&] {
    play([&](World& world) {
      ladder.clear();
      for (const auto& [season, rulers] : world.shared("ladderWar").items())
        for (const Json& id : rulers) ladder.push_back(id.get<int>());
    });
  };
  // Another knight at home, free of any post, keeps the defence.
  play([&](World& world) {
    const City city = world.playerOfDevice("one")->capital();
    const Json& leaders = city.seed("leaders");
    for (const auto& [key, knight] : city.seed("knights").items()) {
      const Amount id = integer(knight, "knightId");
      const bool posted =
          std::ranges::any_of(leaders.items(), [&](const auto& post) { return integer(post.value()) == id; });
      if (integer(knight, "knightStatus") == 1 && integer(knight, "isLock") == 0 && id != knightId_ && !posted)
        keeper = id;
    }
  });
  ASSERT_GT(keeper, 0);
  // The ladder's lords stand on it before any ruler joins; the challenge is aimed at the lowest of them.
  ASSERT_FALSE(refused("ladderPalyerInfo.php", "type=leaderboard"));
  readLadder();
  ASSERT_FALSE(ladder.empty());
  const auto challenge = [&](int rank) {
    return fmt::format("cid={}&kid={}&u{}=10&attackUserId={}&rank={}", cityId_, knightId_, kArchers,
                       ladder[std::size_t(rank - 1)], rank);
  };
  const int lowest = int(ladder.size());
  EXPECT_TRUE(refused("marchLadderWarFight.php", challenge(lowest)));
  ASSERT_FALSE(refused("ladderPalyerInfo.php",
                       fmt::format("type=appointmentKnight&cid={}&kid={}&u{}=10", cityId_, keeper, kArchers)));
  EXPECT_FALSE(refused("marchLadderWarFight.php", challenge(lowest)));
}

}  // namespace
}  // namespace realm
