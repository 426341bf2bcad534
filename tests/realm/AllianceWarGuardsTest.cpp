// The guards of an alliance's castle in the war: they meet an attack or a siege before the wall, and go home with a
// member who leaves.
#include <gtest/gtest.h>

#include "realm/features/AllianceWarState.h"
#include "realm/features/Alliances.h"
#include "realm/features/March.h"
#include "tests/realm/AllianceWarRealm.h"

namespace realm {
namespace {

TEST_F(War, GuardsMeetAnAttackBeforeTheWall) {
  ASSERT_EQ(build("ann", 5'001), "ok");
  ASSERT_EQ(build("cora", 5'002), "ok");
  EXPECT_EQ(toCastle("bert", 15, 300), "9401") << "only in the war";
  openWar();
  EXPECT_EQ(toCastle("cora", 15, 300), "9410") << "not another alliance's castle";
  ASSERT_EQ(toCastle("bert", 15, 300), "ok");
  now_ += 20 * 3'600;  // the castle lies far from the cities
  const auto killed = [&](const char* device) {
    Amount all = 0;
    play([&](World& world) { all = integer(world.playerOfDevice(device)->own("rankings"), "killed.all"); });
    return all;
  };
  const Amount attackerKilled = killed("cora"), guardKilled = killed("bert");
  ASSERT_EQ(toCastle("cora", 14, 1'000), "ok");
  EXPECT_EQ(integer(seed("cora"), "awVehicleInfo.pVehicleInfo.num"), 2) << "an attack spends a chance";
  now_ += 20 * 3'600;
  // What falls of the castle's side counts for the rulers' troops killed, as a war day ranks them, as in a siege: the
  // 300 guards, and the 28 archers of 800 who fell as the wall lost 700 of its 20,000. The guards count theirs too.
  EXPECT_EQ(killed("cora") - attackerKilled, 300 + 28);
  EXPECT_EQ(killed("bert") - guardKilled, 150);
  const Json castle = at(postFrom("ann", "allianceCastle.php", "_ac=castleInfo"), "data.currentInfo");
  EXPECT_EQ(integer(castle, "hp"), 20'000 - 700) << "the guards stopped 300 of them";
  EXPECT_EQ(integer(postFrom("cora", "allianceHonor.php", "_ac=privateStat"), "data.p_hattack"), 70);

  // Each side reads the battle once, from its own troops.
  const std::vector<Json> guard = reportsOfKind("bert", allianceWar::kAttackCastle),
                          attacker = reportsOfKind("cora", allianceWar::kAttackCastle);
  for (const char* device : {"ann", "bert", "cora"})
    EXPECT_EQ(text(at(postFrom(device, "getReport.php", "maxMailId=0"), "arAllianceNames.a" + std::to_string(oak_))),
              "Oakhearts")
        << "the castle's alliance is named for the report";
  ASSERT_EQ(guard.size(), 1U);
  ASSERT_EQ(attacker.size(), 1U);
  EXPECT_EQ(text(guard[0]["side0PlayerId"]), idOf("bert"));
  EXPECT_EQ(text(guard[0]["side1PlayerId"]), idOf("cora"));
  EXPECT_EQ(integer(guard[0], "boxContent.side"), 0);
  EXPECT_EQ(integer(guard[0], "boxContent.side0_hp.a0"), 300);
  EXPECT_EQ(integer(guard[0], "boxContent.side0_hp.a1"), 0) << "they fell before the wall";
  EXPECT_EQ(integer(guard[0], "boxContent.a_point"), 0) << "honour is the attacker's";
  EXPECT_EQ(text(guard[0]["boxContent"]["anima_id"]), text(attacker[0]["boxContent"]["anima_id"])) << "one replay";
  EXPECT_EQ(integer(attacker[0], "boxContent.side"), 1);
  EXPECT_EQ(integer(attacker[0], "boxContent.side0_hp.a0") - integer(attacker[0], "boxContent.side0_hp.a1"), 300 + 28)
      << "the attacker's report tells the guards and the archers he destroyed, as a siege's does";
  // Both read the troops that fought, as every battle report lists them: by side, race and kind, before and after,
  // and the fallen between them.
  const auto fought = [](const Json& report, const char* side) {
    std::pair<Amount, Amount> sum;
    for (const auto& [race, kinds] : report["boxContent"]["fght"][side].items())
      for (const auto& [kind, counts] : kinds.items()) {
        sum.first += integer(counts, "a0");
        sum.second += integer(counts, "a1");
        EXPECT_EQ(integer(counts, "a2"), integer(counts, "a0") - integer(counts, "a1")) << side << " " << kind;
      }
    return sum;
  };
  for (const Json& report : {guard[0], attacker[0]}) {
    EXPECT_EQ(text(report["s0AlcName"]), "Oakhearts") << "the castle's alliance defends it";
    EXPECT_EQ(integer(report, "boxContent.awar.wall_hp.a1"), 20'000 - 700);
    EXPECT_EQ(fought(report, "s1"), (std::pair<Amount, Amount>(1'000, 850)));
    // The guards, and the castle's 800 archers, who lose as the wall does.
    EXPECT_EQ(fought(report, "s0"), (std::pair<Amount, Amount>(300 + 800, 800 * (20'000 - 700) / 20'000)));
  }
  // The chancellor sent no guards, but it is her alliance's castle: she reads the same battle, with all its guards.
  const std::vector<Json> chancellor = reportsOfKind("ann", allianceWar::kAttackCastle);
  ASSERT_EQ(chancellor.size(), 1U);
  EXPECT_EQ(text(chancellor[0]["side0PlayerId"]), idOf("ann"));
  EXPECT_EQ(integer(chancellor[0], "boxContent.side"), 0);
  EXPECT_EQ(integer(chancellor[0], "boxContent.side0_hp.a0"), 300 + 800) << "the guards and the archers";
  EXPECT_EQ(integer(chancellor[0], "boxContent.p_point"), 0);
  EXPECT_EQ(integer(chancellor[0], "marchReportId"), integer(guard[0], "marchReportId"))
      << "one battle, one report of the castle's side, which the alliance's list shows once";
  play([&](World& world) {
    for (const March& guard : March::encampedAt(world, {kOakKeep % 100, kOakKeep / 100}))
      ADD_FAILURE() << "a guard without troops still holds the castle: march " << guard.id();
  });
}

// A siege meets the guards of the castle that it besieges as a lone attack does: they fight it before the wall, which
// takes only those whom they did not hold, and the archers thin what is left of the siege.
TEST_F(War, GuardsMeetASiegeBeforeTheWall) {
  constexpr int kElmKeep = 5'002;
  ASSERT_EQ(build("ann", kOakKeep), "ok");
  ASSERT_EQ(build("cora", kElmKeep), "ok");
  openWar();
  ASSERT_EQ(toCastle("cora", allianceWar::kReinforceCastle, 60, kElmKeep), "ok");
  now_ += 20 * 3'600;  // the castle lies far from the cities
  const auto killed = [&](const char* device) {
    return ask(device, [](Player& player) { return integer(player.own("rankings"), "killed.all"); });
  };
  const Amount guardKilled = killed("cora"), besiegerKilled = killed("bert");
  ASSERT_EQ(refusal(postFrom("ann", "allianceSiege.php", "_ac=start&toAllianceId=" + std::to_string(elm_))), "ok");
  const Json row = siege("bert").at("siege");
  ASSERT_EQ(join(row), "ok");
  now_ = integer(row, "marchedEtaTS") + 1;
  ASSERT_TRUE(siege("bert").at("siege").empty()) << "the battle has been fought";
  // 60 guards meet the siege's 100 and fall, taking 30 with them; the archers take a fifth of the 70 left.
  const std::vector<Json> besieger = reportsOfKind("bert", kSiegeBattle), guard = reportsOfKind("cora", kSiegeBattle);
  ASSERT_EQ(besieger.size(), 1U);
  ASSERT_EQ(guard.size(), 1U);
  EXPECT_EQ(integer(besieger[0], "boxContent.side1_hp.a0"), 100);
  EXPECT_EQ(integer(besieger[0], "boxContent.side1_hp.a1"), 56);
  EXPECT_EQ(integer(besieger[0], "boxContent.side0_hp.a0"), 60 + 800) << "the guards and the archers";
  EXPECT_EQ(integer(besieger[0], "boxContent.wall_hp.a0") - integer(besieger[0], "boxContent.wall_hp.a1"), 40)
      << "the wall takes those whom the guards did not hold";
  EXPECT_EQ(integer(guard[0], "boxContent.side0_hp.a0"), 60) << "she reads what she lost of her own";
  EXPECT_EQ(integer(guard[0], "boxContent.side0_hp.a1"), 0);
  EXPECT_EQ(guard[0]["boxContent"]["fght"], besieger[0]["boxContent"]["fght"]) << "one battle";
  Amount guardsInReport = 0;
  for (const auto& [race, kinds] : guard[0]["boxContent"]["fght"]["s0"].items())
    for (const auto& [kind, counts] : kinds.items()) guardsInReport += integer(counts, "a0");
  EXPECT_EQ(guardsInReport, 60 + 800);
  EXPECT_EQ(killed("cora") - guardKilled, 30);
  // The besieger killed the 60 guards, and the one archer of 800 who fell as the wall lost 40 of its 20,000.
  EXPECT_EQ(integer(besieger[0], "boxContent.side0_hp.a0") - integer(besieger[0], "boxContent.side0_hp.a1"), 60 + 1);
  EXPECT_EQ(killed("bert") - besiegerKilled, 60 + 1);
  // Both walls tell it, with the guards among the castle's troops.
  const Json wall = postFrom("cora", "alliancewall.php", "type=view");
  bool told = false;
  for (const auto& [key, message] : wall.at("messages").items())
    if (integer(message, "type") == 3) {
      told = true;
      EXPECT_EQ(integer(message, "extra.side0_troop.a0"), 60 + 800);
    }
  EXPECT_TRUE(told) << "the besieged read the battle on their wall";
  play([&](World& world) {
    for (const March& left : March::encampedAt(world, {kElmKeep % 100, kElmKeep / 100}))
      ADD_FAILURE() << "a guard without troops still holds the castle: march " << left.id();
  });
}

// An attack that meets no guards strikes the wall alone, and every member of the castle's alliance reads of it from
// the castle's side; nobody else does.
TEST_F(War, EveryMemberReadsOfAnAttackOnAnUnguardedCastle) {
  ASSERT_EQ(build("ann", 5'001), "ok");
  ASSERT_EQ(build("cora", 5'002), "ok");
  openWar();
  ASSERT_EQ(toCastle("cora", 14, 1'000), "ok");
  now_ += 20 * 3'600;
  ASSERT_EQ(integer(at(postFrom("ann", "allianceCastle.php", "_ac=castleInfo"), "data.currentInfo"), "hp"), 19'000);
  for (const char* member : {"ann", "bert"}) {
    const std::vector<Json> read = reportsOfKind(member, allianceWar::kAttackCastle);
    ASSERT_EQ(read.size(), 1U) << member;
    EXPECT_EQ(text(read[0]["side0PlayerId"]), idOf(member));
    EXPECT_EQ(text(read[0]["side1PlayerId"]), idOf("cora"));
    EXPECT_EQ(integer(read[0], "boxContent.side"), 0) << member;
    // No guards stood at the wall: its 800 archers are all the castle's side lost, 40 of them as it lost 1,000.
    EXPECT_EQ(integer(read[0], "boxContent.side0_hp.a0"), 800) << member;
    EXPECT_EQ(integer(read[0], "boxContent.side0_hp.a1"), 760) << member;
    EXPECT_EQ(integer(read[0], "boxContent.awar.wall_hp.a1"), 19'000);
    EXPECT_EQ(integer(read[0], "boxContent.a_point"), 0) << "the honour is the attacker's";
  }
  EXPECT_EQ(reportsOfKind("cora", allianceWar::kAttackCastle).size(), 1U) << "the attacker reads his own, once";
  // The alliance's list of attacks on it shows the battle once.
  const Json listed = postFrom("bert", "listReports.php", "group=a&pageNo=1&filterType=2");
  EXPECT_EQ(listed.at("arReports").size(), 1U);
}

// A wall that an attack leaves a stone high still holds: its replay ends with an archer on it, as the report that the
// castle held.
TEST_F(War, AWallLeftAStoneHighKeepsAnArcherInItsReplay) {
  ASSERT_EQ(build("ann", 5'001), "ok");
  ASSERT_EQ(build("cora", 5'002), "ok");
  openWar();
  play([&](World& world) { (*allianceWar::castleOf(world, oak_))["hp"] = 1'000; });
  ASSERT_EQ(toCastle("cora", 14, 999), "ok");
  now_ += 20 * 3'600;
  EXPECT_EQ(integer(at(postFrom("ann", "allianceCastle.php", "_ac=castleInfo"), "data.currentInfo"), "hp"), 1);
  const std::vector<Json> attacks = reportsOfKind("cora", allianceWar::kAttackCastle);
  ASSERT_FALSE(attacks.empty());
  const std::string replay = text(attacks.back()["boxContent"]["anima_id"]);
  ASSERT_FALSE(replay.empty());
  const Json record = postFrom("cora", "getAnimation.php", "anid=" + replay).at("data");
  const Json& last = record["roundsdata"].back();
  const auto standing = [&](const char* id) {
    return std::ranges::any_of(last, [&](const Json& entry) { return text(entry["id"]) == id; });
  };
  EXPECT_TRUE(standing("wall"));
  EXPECT_TRUE(standing("archers")) << "the castle's side is not wiped out while its wall stands";
}

// A wall brought down lies in ruins for its rebuild time, then stands whole again for the map, the castle pane and
// the next attack; a wall only struck keeps what it has left.
TEST_F(War, AFallenWallStandsWholeAgainAtItsRebuildTime) {
  ASSERT_EQ(build("ann", 5'001), "ok");
  ASSERT_EQ(build("cora", 5'002), "ok");
  openWar();
  play([&](World& world) {
    Json& castle = *allianceWar::castleOf(world, oak_);
    castle["hp"] = 0;
    castle["rebuildTime"] = now_ + 3'600;
  });
  const auto wall = [&] {
    return integer(at(postFrom("ann", "allianceCastle.php", "_ac=castleInfo"), "data.currentInfo"), "hp");
  };
  EXPECT_EQ(wall(), 0);
  EXPECT_EQ(toCastle("cora", 14, 999), "9403") << "the castle lies in ruins";
  now_ += 3'600;
  EXPECT_EQ(wall(), 20'000) << "whole at its rebuild time";
  ASSERT_EQ(toCastle("cora", 14, 999), "ok");
  now_ += 20 * 3'600;
  EXPECT_EQ(wall(), 20'000 - 999) << "the next attack strikes the whole wall";
  EXPECT_EQ(integer(postFrom("cora", "allianceHonor.php", "_ac=privateStat"), "data.p_hattack"), 99);
  now_ += 5 * 24 * 3'600;
  EXPECT_EQ(wall(), 20'000 - 999) << "a wall left standing mends by no time";
}

TEST_F(War, GuardsWhoOutnumberAnAttackHoldTheCastleAndHearWhatIsLeft) {
  ASSERT_EQ(build("ann", 5'001), "ok");
  ASSERT_EQ(build("cora", 5'002), "ok");
  openWar();
  ASSERT_EQ(toCastle("bert", 15, 300), "ok");
  now_ += 20 * 3'600;
  ASSERT_EQ(toCastle("cora", 14, 100), "ok");
  now_ += 20 * 3'600;
  EXPECT_EQ(integer(at(postFrom("ann", "allianceCastle.php", "_ac=castleInfo"), "data.currentInfo"), "hp"), 20'000);
  play([&](World& world) {
    const std::vector<March> guards = March::encampedAt(world, {kOakKeep % 100, kOakKeep / 100});
    ASSERT_EQ(guards.size(), 1U);
    EXPECT_EQ(guards[0].troops().at(kArchers), 200);
    const std::string news = keyOf("updateMarch.c", guards[0].home().id()) + keyOf(".m", guards[0].id()) +
                             keyOf(".unit", kArchers) + "Return";
    EXPECT_EQ(integer(at(guards[0].owner().news(), news)), 200) << "his next refresh tells him";
  });
}

TEST_F(War, AMemberWhoLeavesCallsHisGuardsHomeFromTheCastle) {
  ASSERT_EQ(build("ann", kOakKeep), "ok");
  openWar();
  ASSERT_EQ(toCastle("bert", 15, 300), "ok");
  now_ += 20 * 3'600;  // the castle lies far from the cities
  const auto guards = [&] {
    std::size_t count = 0;
    play([&](World& world) { count = March::encampedAt(world, {kOakKeep % 100, kOakKeep / 100}).size(); });
    return count;
  };
  ASSERT_EQ(guards(), 1U);
  ASSERT_EQ(refusal(postFrom("bert", "allianceLeave.php", "")), "ok");
  EXPECT_EQ(guards(), 0U) << "the castle is no longer his to hold";
}

/// What a war march was sent to do may no longer stand when it arrives: it turns home and fights nowhere.
TEST_F(War, AMarchThatNoLongerBelongsAtTheCastleTurnsHome) {
  ASSERT_EQ(build("ann", kOakKeep), "ok");
  ASSERT_EQ(build("cora", 5'002), "ok");
  openWar();
  const auto guards = [&] {
    std::size_t count = 0;
    play([&](World& world) { count = March::encampedAt(world, {kOakKeep % 100, kOakKeep / 100}).size(); });
    return count;
  };
  const auto wall = [&] {
    return integer(at(postFrom("ann", "allianceCastle.php", "_ac=castleInfo"), "data.currentInfo"), "hp");
  };
  // A member who leaves while his guards are on their way has no castle left to hold.
  ASSERT_EQ(toCastle("bert", allianceWar::kReinforceCastle, 300), "ok");
  ASSERT_EQ(refusal(postFrom("bert", "allianceLeave.php", "")), "ok");
  now_ += 20 * 3'600;  // the castle lies far from the cities
  EXPECT_EQ(guards(), 0U) << "he guards no castle of another alliance";
  // He reads why, as of any reinforcement that finds nobody to help.
  EXPECT_EQ(turnedBack("bert", March::Reinforce), 1U);
  // Nor does a ruler who leaves his alliance while his attack is on its way fight for it.
  ASSERT_EQ(toCastle("cora", allianceWar::kAttackCastle, 500), "ok");
  ASSERT_EQ(refusal(postFrom("cora", "allianceLeave.php", "")), "ok");
  now_ += 20 * 3'600;
  EXPECT_EQ(wall(), 20'000) << "an attack of nobody's alliance";
  EXPECT_EQ(integer(postFrom("cora", "allianceHonor.php", "_ac=privateStat"), "data.p_hattack"), 0);
  EXPECT_EQ(turnedBack("cora", March::Attack), 1U);
  EXPECT_EQ(turnedBack("ann", March::Attack), 0U) << "the castle's side hears of no attack that never came";
}

TEST_F(War, AnAttackThatArrivesAfterTheWarStrikesNoWall) {
  ASSERT_EQ(build("ann", kOakKeep), "ok");
  ASSERT_EQ(build("cora", 5'002), "ok");
  openWar();
  play([&](World& world) { now_ = allianceWar::seasonAt(world).end - 60; });  // the war's last minute
  ASSERT_EQ(toCastle("cora", allianceWar::kAttackCastle, 500), "ok");
  now_ += 20 * 3'600;
  EXPECT_EQ(integer(at(postFrom("ann", "allianceCastle.php", "_ac=castleInfo"), "data.currentInfo"), "hp"), 20'000);
  EXPECT_EQ(integer(postFrom("cora", "allianceHonor.php", "_ac=privateStat"), "data.p_hattack"), 0);
  EXPECT_EQ(turnedBack("cora", March::Attack), 1U) << "she reads why they came back";
}

// An attack that turns home without a fight gives back its chance as if it had never set out: one that the clock has
// given back meanwhile counts as it, and one bought beyond the chances that the clock gives back comes back whatever
// the clock did. An attack that fought keeps its chance spent.
TEST_F(War, AnAttackThatNeverFoughtGivesItsChanceBack) {
  ASSERT_EQ(build("ann", kOakKeep), "ok");
  ASSERT_EQ(build("cora", 5'002), "ok");
  openWar();
  const auto chances = [&] {
    const Json info = at(seed("cora"), "awVehicleInfo.pVehicleInfo");
    return std::pair(integer(info, "num"), integer(info, "nextUT"));
  };
  const auto ruin = [&] {
    play([&](World& world) {
      Json& castle = *allianceWar::castleOf(world, oak_);
      castle["hp"] = 0;
      castle["rebuildTime"] = now_ + 30 * 3'600;
    });
  };
  // The castle falls to somebody else while the attack is on its way, which takes longer than a chance to come back.
  ASSERT_EQ(toCastle("cora", allianceWar::kAttackCastle, 500), "ok");
  EXPECT_EQ(chances().first, 2);
  ruin();
  now_ += 20 * 3'600;
  EXPECT_EQ(chances(), (std::pair<Amount, Amount>(3, 0))) << "the clock gave it back already: no fourth";
  EXPECT_EQ(turnedBack("cora", March::Attack), 1U);

  // A bought chance is hers beyond the three.
  now_ += 30 * 3'600;
  ASSERT_EQ(refusal(postFrom("cora", "allianceWar.php", "_ac=buyVehicle")), "ok");
  EXPECT_EQ(chances().first, 4);
  ASSERT_EQ(toCastle("cora", allianceWar::kAttackCastle, 500), "ok");
  ruin();
  now_ += 20 * 3'600;
  EXPECT_EQ(chances(), (std::pair<Amount, Amount>(4, 0)));

  // One that fought spends its chance.
  now_ += 30 * 3'600;
  ASSERT_EQ(toCastle("cora", allianceWar::kAttackCastle, 500), "ok");
  now_ += 20 * 3'600;
  EXPECT_EQ(chances().first, 3);
  EXPECT_LT(integer(at(postFrom("ann", "allianceCastle.php", "_ac=castleInfo"), "data.currentInfo"), "hp"), 20'000);
}

// A siege laid in the war's last minute reaches the castle after the war: the ranks that the rewards follow stay.
TEST_F(War, ASiegeThatArrivesAfterTheWarStrikesNoWall) {
  ASSERT_EQ(build("ann", kOakKeep), "ok");
  ASSERT_EQ(build("cora", 5'002), "ok");
  openWar();
  Time end = 0;
  play([&](World& world) { end = allianceWar::seasonAt(world).end; });
  now_ = end - 60;
  ASSERT_EQ(refusal(postFrom("ann", "allianceSiege.php", "_ac=start&toAllianceId=" + std::to_string(elm_))), "ok");
  const Json row = siege("bert").at("siege");
  const auto archers = [&](const char* device) {
    return ask(device, [](Player& player) { return player.capital().troops(kArchers); });
  };
  const Amount before = archers("bert");
  ASSERT_EQ(join(row), "ok");
  now_ = end;
  // The gathering outlasts the war by some minutes; once the war is over, nobody joins it.
  int knight = 0;
  play([&](World& world) {
    City home = world.playerOfDevice("ann")->capital();
    home.addTroops(kArchers, 100);
    for (const auto& [key, entry] : home.seed("knights").items()) {
      knight = static_cast<int>(integer(entry, "knightId"));
      break;
    }
  });
  EXPECT_EQ(refusal(postFrom("ann", "march.php",
                             fmt::format("cid={}&type=1001&xcoord={}&ycoord={}&u{}=100&kid={}", cityOf("ann"),
                                         integer(row, "toXCoord"), integer(row, "toYCoord"), kArchers, knight))),
            "9401");
  now_ += 20 * 3'600;
  EXPECT_EQ(integer(at(postFrom("cora", "allianceCastle.php", "_ac=castleInfo"), "data.currentInfo"), "hp"), 20'000);
  EXPECT_EQ(integer(postFrom("bert", "allianceHonor.php", "_ac=privateStat"), "data.p_hsiege"), 0);
  EXPECT_EQ(archers("bert"), before) << "his troops came home whole";
  EXPECT_EQ(turnedBack("bert", March::Attack), 1U) << "he reads why they came back";
}

// The war's reward is paid at the place of the alliance that a ruler won his honour for: leaving it for the first
// alliance once the war is over does not buy him the first prize.
TEST_F(War, ARewardFollowsTheAllianceThatTheHonourWasWonFor) {
  ASSERT_EQ(build("ann", kOakKeep), "ok");
  ASSERT_EQ(build("cora", 5'002), "ok");
  openWar();
  ASSERT_EQ(toCastle("cora", allianceWar::kAttackCastle, 1'000), "ok");
  ASSERT_EQ(refusal(postFrom("bert", "allianceWar.php",
                             fmt::format("_ac=march&cid={}&xcoord={}&ycoord={}&u{}=100&kid={}", cityOf("bert"),
                                         5'002 % 100, 5'002 / 100, kArchers, knight_))),
            "ok");
  now_ += 20 * 3'600;
  play([&](World& world) { now_ = allianceWar::seasonAt(world).end + 60; });
  ASSERT_EQ(refusal(postFrom("bert", "allianceLeave.php")), "ok");
  ASSERT_EQ(refusal(postFrom("bert", "allianceJoinRequest.php", "requestToAllianceId=" + std::to_string(elm_))), "ok");
  ASSERT_EQ(refusal(postFrom("cora", "alliancePendingAction.php", "actionType=approve&targetUserIds=" + idOf("bert"))),
            "ok");
  const auto prize = [&](const char* device) {
    const Json answer = postFrom(device, "allianceWarEvent.php", "type=playerReward&eventId=5");
    return integer(answer, "rewards.1001");
  };
  EXPECT_EQ(prize("cora"), 3) << "Elmhearts came first";
  EXPECT_EQ(prize("bert"), 2) << "he fought for Oakhearts, who came second";
}

}  // namespace
}  // namespace realm
