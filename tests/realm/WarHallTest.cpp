// The war hall by the realm's rules: what a summon check answers, and how a rally team gathers, sets out together,
// fights and goes home, or is turned down, called off and left.
#include <gtest/gtest.h>

#include "realm/features/Alliances.h"
#include "realm/features/Bosses.h"
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

// Plays rallies through the game's own requests, then checks both the answers and the marches that
// the realm keeps. The fixture puts two rulers with archers into alliance 77 and finds the rally
// boss that belongs to the leader. A test calls the rally at the lair, sends the ally to the
// leader's castle, moves now_ past a departure, an arrival or a fight, and reads the march status
// again: -99 while the ally waits, 211 on the road, 8 after the fight. The last test leaves
// marches aside and asks only what the summon check answers.
constexpr int kArchers = 6, kGreyHorn = 81100, kRallyMarch = 24, kJoinMarch = 25, kWaiting = -99;

// Device "one" is the leader and "two" the ally. The ids and spots that SetUp finds are shared by
// the helpers, which build their requests from them.
class WarHall : public RealmClient {
 protected:
  void SetUp() override {
    // The base goes first: playerId_, realm_ and now_ are used from here on.
    RealmClient::SetUp();
    allyId_ = signUp("two");
    realm_->console().transact([&](World& world) {
      for (const int id : {playerId_, allyId_}) {
        Player& player = world.player(id);
        player.capital().addTroops(kArchers, 50'000);
        // The alliance is written straight into the seed, so no test depends on how rulers join
        // one. The leaving hooks are later called with the same 77.
        player.seed()["player"]["allianceId"] = 77;
      }
      Player& leader = world.player(playerId_);
      leaderCity_ = leader.capital().id();
      castle_ = Spot::of(leader.capital());
      allyCity_ = world.player(allyId_).capital().id();
      // Only a boss owned by the leader will do. Without one bossId_ keeps its 0, which the
      // assertion below catches.
      for (const Json& boss : bosses::bossesOf(world, bosses::Kind::Rally))
        if (integer(boss, "owner") == playerId_) {
          bossId_ = static_cast<int>(integer(boss, "bossId"));
          lair_ = {static_cast<int>(integer(boss, "x")), static_cast<int>(integer(boss, "y"))};
        }
    });
    // A fatal failure in SetUp keeps the test body from running, so no request goes out for boss
    // 0.
    ASSERT_NE(bossId_, 0);
  }

  // Sends 1000 archers from a city to a spot. Both march types carry the boss's id, and extra is
  // appended as it stands, so it must begin with "&".
  Json march(const std::string& device, int city, int type, Spot to, const std::string& extra = {}) {
    const std::string form = fmt::format("mobileid={}&cid={}&type={}&xcoord={}&ycoord={}&u{}=1000&rallyBossId={}{}",
                                         device, city, type, to.x, to.y, kArchers, bossId_, extra);
    // A march goes as a signed envelope, unlike the plain forms that manage() posts.
    return send("march.php", envelopeOf(form, content_.key("signingKey"), false));
  }
  // The team gathers for 1800 seconds. The target is the lair, although the leader's troops stay
  // at home until the departure.
  Json callRally() { return march("one", leaderCity_, kRallyMarch, lair_, "&rallyType=1&rallyTime=1800"); }
  // The ally's target is the leader's castle, not the lair: he marches to the gathering place
  // first and goes on from there with the team.
  Json join() { return march("two", allyCity_, kJoinMarch, castle_, "&rallyType=2"); }
  /// The leader's rally, called, and the ally's march that joined it.
  struct Gathered {
    Json rally;
    Amount allyMarch = 0;
  };
  // A function that returns a value cannot use ASSERT, so a failure here does not stop the test.
  // Callers therefore check HasFailure() before they use the result.
  Gathered gather() {
    Gathered gathered{callRally()};
    EXPECT_EQ(gathered.rally["ok"], true) << gathered.rally.dump();
    const Json joined = join();
    EXPECT_EQ(joined["ok"], true) << joined.dump();
    gathered.allyMarch = integer(joined, "march.marchId");
    return gathered;
  }

  // Sends one action on the rally, such as troop_details, dismiss or cancel_rally. The device
  // decides who asks, and so whether the answer is a refusal.
  Json manage(const std::string& device, const std::string& action, const std::string& extra = {}) {
    return post("rallyBoss/manage.php",
                fmt::format("mobileid={}&action={}&bossId={}{}", device, action, bossId_, extra));
  }

  // Reads one field of a march from its owner's seed, at a path such as
  // outgoing_marches.c5.m12.marchStatus. Tests move now_ and read here with no request in between,
  // so they count on the transaction to show the marches as they stand at the new time.
  Amount fieldOf(int player, int city, Amount marchId, const char* key) {
    Amount value = 0;
    realm_->console().transact([&](World& world) {
      value = integer(world.player(player).seed(), fmt::format("outgoing_marches.c{}.m{}.{}", city, marchId, key));
    });
    return value;
  }
  Amount statusOf(int player, int city, Amount marchId) { return fieldOf(player, city, marchId, "marchStatus"); }

  // Counts the reports filed under the rally's type, 24. An ally's report counts as well, although
  // his own march was of type 25.
  int rallyReports(int player) {
    int count = 0;
    realm_->console().transact([&](World& world) {
      for (const Json& entry : at(world.player(player).own("mail"), "report"))
        if (integer(entry, "marchType") == kRallyMarch) ++count;
    });
    return count;
  }

  int allyId_ = 0, leaderCity_ = 0, allyCity_ = 0, bossId_ = 0;
  Spot castle_, lair_;
};

TEST_F(WarHall, AlliesGatherAtTheLeadersCastleSetOutTogetherAndEachGetsAReport) {
  const Json rally = callRally();
  ASSERT_EQ(rally["ok"], true) << rally.dump();
  const Amount leaderMarch = integer(rally, "march.marchId");
  // The leader waits at home, and his leg ends when the rally sets out.
  EXPECT_EQ(integer(rally, "march.marchUnixTime"), now_);
  // The leader's destination time is the departure for now. Once the team is on the road, the same
  // field holds the time of the fight.
  const Time setsOut = integer(rally, "march.destinationUnixTime");

  // The ally asks before he joins, so the team is the leader alone: 1 of 5.
  const Json team = manage("two", "troop_details");
  ASSERT_EQ(team["ok"], true) << team.dump();
  EXPECT_EQ(integer(team, "data.info.join"), 1);
  EXPECT_EQ(integer(team, "data.info.teamNum"), 1);
  EXPECT_EQ(integer(team, "data.info.teamMaxNum"), 5);

  const Json joined = join();
  ASSERT_EQ(joined["ok"], true) << joined.dump();
  const Amount allyMarch = integer(joined, "march.marchId");
  // The second join must leave the team as it was, which the list of two below confirms.
  EXPECT_EQ(join()["error_code"], "4293") << "a ruler joins a rally once";
  EXPECT_EQ(manage("one", "troop_details")["data"]["info"]["teamList"].size(), 2u);

  // One second past the ally's arrival and still before the departure, so he must be waiting at
  // the castle.
  now_ = integer(joined, "march.destinationUnixTime") + 1;
  EXPECT_EQ(statusOf(allyId_, allyCity_, allyMarch), kWaiting);
  const Json hall = post("warHall/warHall.php", fmt::format("mobileid=two&action=rally_hall&cid={}", allyCity_));
  EXPECT_EQ(integer(hall, "data.list.0.joined"), 1);
  EXPECT_EQ(integer(hall, "data.list.0.teamNum"), 2);
  // The countdown is the time left until setsOut, and both the hall and the team's details must
  // give the same one.
  EXPECT_EQ(integer(hall, "data.list.0.rallyCountdown"), setsOut - now_) << "the hall counts to the leader's departure";
  EXPECT_EQ(integer(manage("one", "troop_details"), "data.info.rallyCountdown"), setsOut - now_);

  // Nobody sends a request at the departure. The time alone must turn both marches to 211.
  now_ = setsOut + 1;
  EXPECT_EQ(statusOf(playerId_, leaderCity_, leaderMarch), 211);
  EXPECT_EQ(statusOf(allyId_, allyCity_, allyMarch), 211);
  // Out on the road, the leader's leg runs from the departure to the fight, and his ally's with it.
  EXPECT_EQ(fieldOf(playerId_, leaderCity_, leaderMarch, "marchUnixTime"), setsOut);
  const Time fight = fieldOf(playerId_, leaderCity_, leaderMarch, "destinationUnixTime");
  // The return time in the first answer covers the way there and back, counted from the departure,
  // so the fight lies halfway. A return 600 seconds after the departure would put the fight at
  // 300.
  EXPECT_EQ(fight - setsOut, (integer(rally, "march.returnUnixTime") - setsOut) / 2);
  EXPECT_EQ(fieldOf(allyId_, allyCity_, allyMarch, "destinationUnixTime"), fight);

  // One second before the fight and one after it bracket the moment, so a report filed at the
  // departure would be caught.
  now_ = fight - 1;
  EXPECT_EQ(rallyReports(playerId_), 0);
  now_ = fight + 1;
  EXPECT_EQ(statusOf(playerId_, leaderCity_, leaderMarch), 8);
  EXPECT_EQ(statusOf(allyId_, allyCity_, allyMarch), 8);
  EXPECT_EQ(rallyReports(playerId_), 1);
  EXPECT_EQ(rallyReports(allyId_), 1);
}

TEST_F(WarHall, AJoinIsTurnedDownWithTheWarHallsTipOrRefused) {
  // A join that is turned down names its tip at data.tips.type, while a refusal carries an
  // error_code. The two kinds are checked apart.
  const auto tipOf = [](const Json& answer) { return text(at(answer, "data.tips.type")); };
  EXPECT_EQ(tipOf(join()), "WarHall^Tips_Text7") << "no rally gathers yet";
  ASSERT_EQ(callRally()["ok"], true);

  // Four made-up members, m91 to m94, fill the team without signing anyone up. The leader is not
  // among the members, so 1 + 4 reaches the limit of 5.
  realm_->console().transact([&](World& world) {
    for (Json& boss : bosses::bossesOf(world, bosses::Kind::Rally))
      if (integer(boss, "bossId") == bossId_)
        for (int fake = 1; fake <= 4; ++fake) boss["rally"]["members"][fmt::format("m9{}", fake)] = Json::object();
  });
  EXPECT_EQ(tipOf(join()), "WarHall^Tips_Text8") << "the team is full";
  // The made-up members go first. Otherwise the full team could be what turns the ally down, and
  // not his new alliance 78.
  realm_->console().transact([&](World& world) {
    for (Json& boss : bosses::bossesOf(world, bosses::Kind::Rally))
      if (integer(boss, "bossId") == bossId_) boss["rally"].erase("members");
    world.player(allyId_).seed()["player"]["allianceId"] = 78;
  });
  EXPECT_EQ(join()["error_code"], "4292") << "a stranger may not join";

  realm_->console().transact([&](World& world) { world.player(allyId_).seed()["player"]["allianceId"] = 77; });
  // Of the 1800 seconds, 1790 are gone. The rally still gathers, but the ally's way to the castle
  // takes longer than the 10 that are left.
  now_ = now_ + 1790;
  EXPECT_EQ(tipOf(join()), "WarHall^Tips_Text7") << "too late to arrive before it sets out";
  EXPECT_EQ(manage("two", "cancel_rally")["error_code"], "4294") << "only its leader calls it off";
}

// Calling off sends both marches back while the clock stands still, so nobody has any way to
// cover.
TEST_F(WarHall, ACalledOffRallySendsEveryoneHome) {
  const auto [rally, allyMarch] = gather();
  ASSERT_FALSE(HasFailure());
  // Counted after the leader's 1000 archers were taken for the rally, so calling it off must bring
  // the number up by exactly 1000.
  const Amount troops = ask([&](Player& player) { return integer(player.capital().seed("units"), "unt6"); });

  ASSERT_EQ(manage("one", "cancel_rally")["ok"], true);
  EXPECT_EQ(statusOf(playerId_, leaderCity_, integer(rally, "march.marchId")), 0) << "the leader never left";
  EXPECT_EQ(ask([&](Player& player) { return integer(player.capital().seed("units"), "unt6"); }), troops + 1000);
  // Called back as it set out, the ally's march is home at once.
  EXPECT_EQ(statusOf(allyId_, allyCity_, allyMarch), 0);
  // With the rally gone, the ally's question about the team is refused and not answered with an
  // empty list.
  EXPECT_EQ(manage("two", "troop_details")["error_code"], "4295");
}

TEST_F(WarHall, TroopsThatHaveLeftTheRallyAreSaidToHaveLeftIt) {
  const auto [rally, allyMarch] = gather();
  ASSERT_FALSE(HasFailure());
  const std::string march = fmt::format("&marchId={}", allyMarch);
  // The leader sends the ally away while the ally, on his own screen, is about to take his troops out himself.
  ASSERT_EQ(manage("one", "dismiss", march)["ok"], true);
  EXPECT_EQ(manage("two", "recall", march)["error_code"], "4296");
  EXPECT_EQ(manage("one", "dismiss", march)["error_code"], "4296") << "a second dismissal finds nobody to send away";
  // A march id that was never in the team gets the same answer as one that has just left it.
  EXPECT_EQ(manage("one", "dismiss", "&marchId=999")["error_code"], "4296");
  EXPECT_EQ(manage("one", "troop_details")["data"]["info"]["teamList"].size(), 1u);
}

TEST_F(WarHall, AnAllyWhoLeavesTheAllianceLeavesItsRallies) {
  const auto [rally, allyMarch] = gather();
  ASSERT_FALSE(HasFailure());
  // Runs the hooks that other features hang on a departure, with alliance 77 and the ruler's id.
  // The allianceId in the seed stays 77, which is why the ally can join again further down.
  const auto leaves = [&](int userId) {
    realm_->console().transact([&](World& world) {
      for (const auto& hook : onLeaving()) hook(world, 77, userId);
    });
  };
  leaves(allyId_);
  EXPECT_EQ(manage("one", "troop_details")["data"]["info"]["teamList"].size(), 1u) << "only the leader is left";
  EXPECT_NE(statusOf(allyId_, allyCity_, allyMarch), kWaiting) << "his march no longer waits for the rally";
  // Leaving is no fight, so no report may come of it.
  EXPECT_EQ(rallyReports(allyId_), 0);

  // The leader who leaves keeps his rally, but his former allies do not march with him.
  ASSERT_EQ(join()["ok"], true);
  leaves(playerId_);
  EXPECT_EQ(manage("one", "troop_details")["data"]["info"]["teamList"].size(), 1u);
  // By the time that he would be home, he has fought.
  now_ = integer(rally, "march.returnUnixTime");
  EXPECT_EQ(rallyReports(playerId_), 1);
  EXPECT_EQ(rallyReports(allyId_), 0) << "the ally fought in no rally";
}

TEST_F(WarHall, AnHourglassBringsARallyOnTheRoadToItsFightSooner) {
  constexpr int kMinuteGlass = 1;
  // Only the leader's march needs to be known for the speed-up. The ally's is watched to see that
  // it follows.
  const auto [rally, allyMarch] = gather();
  ASSERT_FALSE(HasFailure());
  const Amount leaderMarch = integer(rally, "march.marchId");
  now_ = integer(rally, "march.destinationUnixTime") + 1;
  ASSERT_EQ(statusOf(playerId_, leaderCity_, leaderMarch), 211);
  const Time fight = fieldOf(playerId_, leaderCity_, leaderMarch, "destinationUnixTime");
  const Time home = fieldOf(playerId_, leaderCity_, leaderMarch, "returnUnixTime");
  // The glass takes a whole minute off the way. With less than that left, the sums with 60 below
  // would not hold.
  ASSERT_GT(fight - now_, 60);
  realm_->console().transact([&](World& world) { world.player(playerId_).addItems(kMinuteGlass, 1); });

  const Json sped = post("speedupMarch.php",
                         fmt::format("mobileid=one&cid={}&mid={}&iid={}", leaderCity_, leaderMarch, kMinuteGlass));
  ASSERT_EQ(sped["ok"], true) << sped.dump();
  EXPECT_EQ(integer(sped, "neweta"), fight - 60) << "the hourglass shortens the way to the fight";
  EXPECT_EQ(fieldOf(playerId_, leaderCity_, leaderMarch, "destinationUnixTime"), fight - 60);
  // The return moves by the same 60 seconds as the fight, so the way home keeps its length.
  EXPECT_EQ(fieldOf(playerId_, leaderCity_, leaderMarch, "returnUnixTime"), home - 60);
  // The ally goes with him, and his next refresh moves the arrival as the march updates tell it.
  EXPECT_EQ(fieldOf(allyId_, allyCity_, allyMarch, "destinationUnixTime"), fight - 60);
  // Read after the speed-up and before the fight, to show later that the fight itself does not
  // move the ally's return.
  const Time allyHome = fieldOf(allyId_, allyCity_, allyMarch, "returnUnixTime");
  // The ally did nothing himself, so his client learns of the new arrival only from this refresh.
  const Json refresh = post("updateSeed.php", "mobileid=two");
  const Json& update = at(refresh, fmt::format("updateMarch.c{}.m{}", allyCity_, allyMarch));
  EXPECT_EQ(integer(update, "newArrivalTime"), fight - 60) << refresh.dump();
  EXPECT_EQ(integer(update, "marchStatus"), 211);
  // The fight now falls at fight - 60, so this is one second after it and 59 seconds before the
  // old time.
  now_ = fight - 59;
  EXPECT_EQ(statusOf(playerId_, leaderCity_, leaderMarch), 8) << "and the team fights when the leader gets there";
  EXPECT_EQ(statusOf(allyId_, allyCity_, allyMarch), 8);
  EXPECT_EQ(fieldOf(allyId_, allyCity_, allyMarch, "returnUnixTime"), allyHome) << "the ally comes home when due";
  EXPECT_EQ(rallyReports(playerId_), 1);
}

TEST_F(WarHall, AFullTeamSetsOutAsSoonAsEveryoneHasArrived) {
  const Json rally = callRally();
  ASSERT_EQ(rally["ok"], true);
  const Amount leaderMarch = integer(rally, "march.marchId");
  // Four allies and the leader make the full team of five. "two" is signed up in SetUp and the
  // others here, with 5,000 archers each, of which 1000 march.
  std::vector<std::pair<std::string, int>> allies{{"two", allyId_}};
  for (const char* device : {"three", "four", "five"}) {
    const int id = signUp(device);
    realm_->console().transact([&](World& world) {
      Player& ally = world.player(id);
      ally.capital().addTroops(kArchers, 5'000);
      ally.seed()["player"]["allianceId"] = 77;
    });
    allies.emplace_back(device, id);
  }
  Time lastArrival = 0;
  for (const auto& [device, id] : allies) {
    int city = 0;
    // A lambda may not capture a structured binding in C++17, so id is copied into a variable of
    // its own.
    realm_->console().transact([&, id = id](World& world) { city = world.player(id).capital().id(); });
    const Json joined = march(device, city, kJoinMarch, castle_, "&rallyType=2");
    ASSERT_EQ(joined["ok"], true) << device << joined.dump();
    // The team is complete only when the slowest ally is there, so the latest arrival counts.
    lastArrival = std::max<Time>(lastArrival, integer(joined, "march.destinationUnixTime"));
  }
  const Time departs = integer(rally, "march.destinationUnixTime");
  // Without this gap, setting out early could not be told from setting out when the time runs out.
  ASSERT_LT(lastArrival + 1, departs);
  now_ = lastArrival + 1;
  post("warHall/warHall.php", fmt::format("mobileid=one&action=rally_hall&cid={}", leaderCity_));
  EXPECT_EQ(statusOf(playerId_, leaderCity_, leaderMarch), 211) << "no need to wait for the time to run out";
  // It sets out as the last ally arrives, on the way that it would have taken at the departure.
  EXPECT_EQ(fieldOf(playerId_, leaderCity_, leaderMarch, "marchUnixTime"), lastArrival);
  const Time fight = fieldOf(playerId_, leaderCity_, leaderMarch, "destinationUnixTime");
  EXPECT_EQ(fight - lastArrival, (integer(rally, "march.returnUnixTime") - departs) / 2);
  now_ = fight + 1;
  EXPECT_EQ(statusOf(playerId_, leaderCity_, leaderMarch), 8) << "and it fights when it gets there";
  EXPECT_EQ(rallyReports(playerId_), 1);
}

TEST_F(WarHall, TheSummonCheckTellsWhetherTheLureIsOwnedOrMustBeBought) {
  // Asks as the leader and returns the data part, where tips is 0 for a lure that is held and 1
  // for one that must be bought.
  const auto check = [&](int item) {
    return post("rallyBoss/summonTips.php", fmt::format("mobileid=one&cid={}&iid={}", leaderCity_, item))["data"];
  };
  realm_->console().transact([&](World& world) { world.player(playerId_).addItems(kGreyHorn, 1); });
  EXPECT_EQ(integer(check(kGreyHorn), "tips"), 0);
  // No 81101 was given, so the answer must name the price in gems and how many may still be
  // bought.
  const Json buy = check(81101);
  EXPECT_EQ(integer(buy, "tips"), 1);
  EXPECT_EQ(integer(buy, "gems"), 180);
  EXPECT_EQ(integer(buy, "remainBuyNumber"), 3);

  // The horn is still in the bag, so only the missing alliance can change the answer.
  realm_->console().transact([&](World& world) { world.player(playerId_).seed()["player"]["allianceId"] = 0; });
  EXPECT_EQ(integer(check(kGreyHorn), "summonTips.type"), 4) << "a rally boss is for an alliance";
  EXPECT_EQ(post("rallyBoss/summonTips.php", fmt::format("mobileid=one&cid={}&iid=81003", leaderCity_))["error_code"],
            "9002");
}

}  // namespace
}  // namespace realm
