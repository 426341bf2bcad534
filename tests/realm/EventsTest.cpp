// The event center's contests by the realm's rules: scored by what the rulers do while they run, ranked over every
// ruler, their prizes, goals and milestones claimed once and refused before they are won.
#include "realm/features/AllianceMembers.h"
#include "realm/features/Rankings.h"
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

/// A Wednesday morning, 3 hours into the day.
constexpr Time kWednesday = 4 * kDay + 2976 * 7 * kDay + 2 * kDay + 3 * kHour;

class EventRules : public RealmClient {
 protected:
  void SetUp() override {
    now_ = kWednesday;
    RealmClient::SetUp();
  }
  Json events() { return post("eventcenter.php", "mobileid=one&type=list&lang=en")["events"]; }
  Amount items(int id) {
    return ask([id](Player& player) { return player.items(id); });
  }
  Amount chests() { return items(10007); }
  /// This week's contest of that kind, or of that kind and name.
  Json latest(int eventType, const std::string& name = {}) {
    Json found;
    for (const Json& event : events())
      if (integer(event, "eventType") == eventType && (name.empty() || text(event["name"]) == name) &&
          (found.is_null() || event["endTime"] > found["endTime"]))
        found = event;
    return found;
  }
  Json detailOf(const std::string& id) {
    return post("eventcenter.php", "mobileid=one&type=detail&lang=en&eventId=" + id)["event"];
  }
  Json claim(const std::string& id, const std::string& more = "") {
    return post("eventcenter.php", "mobileid=one&type=claim&eventId=" + id + more);
  }
  void score(Tally board, Amount amount) {
    ask([board, amount](Player& player) {
      tally(player, board, amount);
      return 0;
    });
  }
};

TEST_F(EventRules, MightGainedWhileItRunsRanksTheRulerAndWinsAPrizeClaimedOnce) {
  Json list = events();
  // This week's eight contests, last week's tournament while its prizes are claimed, and the day's world boss.
  ASSERT_EQ(list.size(), 10U);
  const Json running = latest(8);
  const std::string id = std::to_string(integer(running, "eventId"));
  EXPECT_LT(integer(running, "startTime"), now_.load());
  EXPECT_GT(integer(running, "endTime"), now_.load());
  EXPECT_EQ(integer(running, "prize"), 0);

  ask([](Player& player) {
    tally(player, Tally::MightGained, 1'000'000'000'000);
    return 0;
  });
  const Json detail = post("eventcenter.php", "mobileid=one&type=detail&lang=en&eventId=" + id)["event"];
  EXPECT_GE(integer(detail, "ranking.myScore.score"), 1'000'000'000'000);
  EXPECT_EQ(integer(detail, "ranking.myScore.rank"), 1);  // with what it gained since Monday
  EXPECT_EQ(integer(detail, "ranking.page"), 1);
  ASSERT_FALSE(at(detail, "ranking.ranks").empty());
  EXPECT_EQ(integer(at(detail, "ranking.ranks")[0], "userId"), playerId_);
  EXPECT_EQ(integer(at(detail, "ranking.ranks")[0], "rank"), 1);

  // Before its end the prize is refused and nothing is given.
  EXPECT_EQ(post("eventcenter.php", "mobileid=one&type=claim&eventId=" + id)["ok"], false);
  const Amount before = chests();

  now_ += 7 * kDay;
  list = events();
  const auto ended =
      std::ranges::find_if(list, [&](const Json& event) { return integer(event, "eventId") == std::stoll(id); });
  ASSERT_NE(ended, list.end());
  EXPECT_EQ(integer(*ended, "status"), 2);
  EXPECT_EQ(integer(*ended, "prize"), 1);

  const Json prize = post("eventcenter.php", "mobileid=one&type=claim&eventId=" + id);
  ASSERT_EQ(prize["ok"], true);
  EXPECT_EQ(integer(prize, "prize"), 2);
  EXPECT_EQ(integer(prize, "glory"), 300);
  EXPECT_EQ(chests(), before + 2);
  EXPECT_EQ(post("eventcenter.php", "mobileid=one&type=claim&eventId=" + id)["ok"], false);
  EXPECT_EQ(chests(), before + 2);
  for (const Json& event : events())
    if (integer(event, "eventId") == std::stoll(id)) EXPECT_EQ(integer(event, "prize"), 2);
}

TEST_F(EventRules, TheTourneyOfTheWorldsIsListedAtTheGateAndRanksEachRulerUnderHisWorld) {
  const int elsewhere = post("signup.php", "race=1&mobileid=two&worldid=2&switchworld=1").at("tvuid");
  // A device id of the player's own choosing that looks like a world's mark names no world.
  const int odd = signUp("odd@wxyz");
  realm_->console().transact([&](World& world) {
    tally(world.player(playerId_), Tally::MightGained, 2'000'000'000'000);
    tally(world.player(elsewhere), Tally::MightGained, 3'000'000'000'000);
    tally(world.player(odd), Tally::MightGained, 1'000'000'000'000);
  });
  for (const Json& event : events()) EXPECT_NE(event["isCrossWorld"], true) << event.dump();
  Json running;
  const Json gate = post("crossworld.php", "mobileid=one&type=list&lang=en");
  for (const Json& event : gate["events"]) {
    EXPECT_EQ(event["isCrossWorld"], true);
    if (integer(event, "endTime") > now_.load()) running = event;
  }
  ASSERT_FALSE(running.is_null()) << gate.dump();
  const std::string id = std::to_string(integer(running, "eventId"));
  const Json detail = post("crossworld.php", "mobileid=one&type=detail&lang=en&eventId=" + id)["event"];
  const Json& ranks = at(detail, "ranking.ranks");
  ASSERT_GE(ranks.size(), 2U);
  EXPECT_EQ(integer(ranks[0], "userId"), elsewhere);
  EXPECT_EQ(ranks[0]["serverName"], "Brightwater");
  EXPECT_EQ(integer(ranks[1], "userId"), playerId_);
  EXPECT_EQ(ranks[1]["serverName"], "Ashgrove");
  ASSERT_GE(ranks.size(), 3U);
  EXPECT_EQ(integer(ranks[2], "userId"), odd);
  EXPECT_EQ(ranks[2]["serverName"], "Ashgrove");
  EXPECT_EQ(integer(detail, "ranking.myScore.rank"), 2);
}

/// Last week's edition of a contest is listed beside this week's while its prizes wait, and its name says which it is.
TEST_F(EventRules, LastWeeksEditionOfAContestIsNamedSo) {
  const Json gate = post("crossworld.php", "mobileid=one&type=list&lang=en");
  std::vector<std::string> names;
  for (const Json& event : gate["events"])
    names.push_back(text(event["name"]) + (integer(event, "endTime") > now_.load() ? ", running" : ", ended"));
  std::ranges::sort(names);
  EXPECT_EQ(names,
            (std::vector<std::string>{"Tourney of the Worlds (last week), ended", "Tourney of the Worlds, running"}));
}

TEST_F(EventRules, TheDrillsGoalsPayEveryGoalReachedOnceAfterTheDrillEnds) {
  // Wednesday's week began two days ago: the drill of this week is over, so the test waits for next Monday.
  now_ += 5 * kDay;
  const std::string id = std::to_string(integer(latest(4, "Drill Day"), "eventId"));
  const Json goals = at(detailOf(id), "ranking.scoreReward");
  ASSERT_EQ(goals.size(), 3U);
  score(Tally::TroopsTrained, 1'500);  // past the first two goals
  EXPECT_EQ(integer(detailOf(id), "ranking.myScore.score"), 1'500);
  EXPECT_EQ(claim(id)["ok"], false);  // it still runs

  now_ += kDay;
  EXPECT_EQ(integer(latest(4, "Drill Day"), "prize"), 1);
  const Amount purses = items(501), supplies = items(10005), builders = items(10006);
  const Json prize = claim(id);
  ASSERT_EQ(prize["ok"], true);
  EXPECT_EQ(prize["reward"].size(), 3U);
  EXPECT_EQ(items(501), purses + 2);
  EXPECT_EQ(items(10005), supplies + 1);
  EXPECT_EQ(items(10006), builders);  // the third goal was not reached
  EXPECT_EQ(claim(id)["ok"], false);
  EXPECT_EQ(items(501), purses + 2);
  EXPECT_EQ(integer(latest(4, "Drill Day"), "prize"), 2);
}

TEST_F(EventRules, SpendingGemsOpensMilestonesThatAreClaimedOncePerRound) {
  const std::string id = std::to_string(integer(latest(12), "eventId"));
  const auto spend = [this](Amount gems) {
    ask([gems](Player& player) {
      add(player.seed()["player"]["gems"], gems);
      player.spendGems(gems);
      return 0;
    });
  };
  const auto openClaims = [this, &id](int index) {
    return integer(detailOf(id), "rewards.a" + std::to_string(index) + ".claimCount");
  };
  spend(380 - integer(detailOf(id), "spendGems"));  // past 50, 150 and 300, short of 500
  EXPECT_EQ(openClaims(1), 1);
  EXPECT_EQ(openClaims(3), 0);
  EXPECT_EQ(integer(latest(12), "prize"), 1);

  const Amount purses = items(501);
  ASSERT_EQ(claim(id, "&rewardIndex=1")["ok"], true);
  EXPECT_EQ(items(501), purses + 1);
  EXPECT_EQ(claim(id, "&rewardIndex=1")["ok"], false);
  EXPECT_EQ(claim(id, "&rewardIndex=3")["ok"], false);
  EXPECT_EQ(items(501), purses + 1);

  spend(200);  // a second round has begun, 80 into it
  EXPECT_EQ(openClaims(0), 2);
  EXPECT_EQ(openClaims(1), 0);
  EXPECT_EQ(openClaims(3), 1);

  // A milestone reached in two rounds and not claimed in between pays both at once, and holds none after.
  const Amount gifts = items(527);
  ASSERT_EQ(claim(id, "&rewardIndex=0")["ok"], true);
  EXPECT_EQ(items(527), gifts + 2);
  EXPECT_EQ(openClaims(0), 0);
  EXPECT_EQ(claim(id, "&rewardIndex=0")["ok"], false);
}

TEST_F(EventRules, ThePeopleThatGainsMoreMightWinsTheClashAndOnlyItsRulersArePaid) {
  const std::string id = std::to_string(integer(latest(24), "eventId"));
  score(Tally::MightGained, 1'000'000'000'000);
  Json clash = detailOf(id);
  EXPECT_GE(integer(clash, "rankingRace.1"), 1'000'000'000'000);    // this ruler is a dwarf
  EXPECT_EQ(integer(clash, "rankingRace.rankingRacewin.race"), 0);  // undecided while it runs
  EXPECT_EQ(integer(clash, "myScore.rank"), 1);

  now_ += 3 * kDay;  // Saturday: the clash ended on Friday night
  clash = detailOf(id);
  EXPECT_EQ(integer(clash, "rankingRace.rankingRacewin.race"), 1);
  const Json page = post("eventcenter.php", "mobileid=one&type=ranking&eventId=" + id + "&page=1&whichPage=1");
  EXPECT_EQ(integer(at(page, "ranking.rankingRacePersonalWin.ranks")[0], "userId"), playerId_);
  const Amount builders = items(10006);
  ASSERT_EQ(claim(id)["ok"], true);
  EXPECT_EQ(items(10006), builders + 1);
  EXPECT_EQ(claim(id)["ok"], false);
}

TEST_F(EventRules, TheSeriesCountsEachDaysPlacesAsSeriesPoints) {
  const Json series = latest(11);
  ASSERT_EQ(series["subEvent"].size(), 3U);
  const std::string drill = std::to_string(integer(series["subEvent"][1], "eventId"));
  EXPECT_EQ(integer(series["subEvent"][1], "seriesId"), integer(series, "eventId"));
  score(Tally::TroopsTrained, 1'000'000'000);  // Wednesday is the drillers' day
  const Json member = detailOf(drill);
  EXPECT_EQ(integer(member, "ranking.myScore.rank"), 1);
  EXPECT_EQ(integer(member, "ranking.myScore.seriesPoint"), 100);
  EXPECT_GE(integer(detailOf(std::to_string(integer(series, "eventId"))), "ranking.myScore.score"), 100);
}

TEST_F(EventRules, TheLadderWarsRungPrizeIsClaimedOnceAfterTheWarEnds) {
  const Time week = 7 * kDay;
  // The ladder's seasons run from Thursdays: this is the next one's first day of war.
  const Amount season = now_.load() / week + 1;
  now_ = season * week + 2 * kDay;
  ask([season](Player& player) {
    player.world().shared("ladderWar")[std::to_string(season)] = Json::array({player.id()});
    return 0;
  });
  const std::string id = std::to_string(season);
  EXPECT_EQ(claim(id)["ok"], false);  // the war still runs
  now_ = season * week + 6 * kDay + kHour;
  const Amount runes = items(3);
  const Json prize = claim(id);
  ASSERT_EQ(prize["ok"], true);
  EXPECT_EQ(integer(prize, "prize"), 2);
  EXPECT_EQ(items(3), runes + 5);  // the first rung's prize
  EXPECT_EQ(claim(id)["ok"], false);
  EXPECT_EQ(items(3), runes + 5);
}

TEST_F(EventRules, OnlyRulersWhoSignedUpBeforeTheWarDayAreRanked) {
  const auto warDay = [&] {
    for (const Json& event : events())
      if (text(event["name"]) == "War Day") return event;
    return Json();
  };
  const Json open = warDay();
  ASSERT_TRUE(open.is_object());
  EXPECT_EQ(open["joinEvent"], false);
  const std::string id = std::to_string(integer(open, "eventId"));
  const auto join = [&] { return post("joinWarDayEvent.php", "mobileid=one&eventId=" + id); };

  // Saturday's kills of a ruler who did not sign up count for nothing.
  now_ = integer(open, "startTime") + kHour;
  score(Tally::TroopsKilled, 5'000);
  EXPECT_EQ(integer(detailOf(id), "ranking.myScore.score"), 0);
  EXPECT_EQ(join()["error_code"], "1676") << "the lists close when it begins";

  // A week later he signs up in time, once.
  now_ += 7 * kDay - 2 * kDay;
  const Json next = warDay();
  ASSERT_GT(integer(next, "startTime"), now_.load());
  const std::string nextId = std::to_string(integer(next, "eventId"));
  const Json joined = post("joinWarDayEvent.php", "mobileid=one&eventId=" + nextId);
  ASSERT_EQ(joined["ok"], true) << joined.dump();
  EXPECT_EQ(warDay()["joinEvent"], true);
  EXPECT_EQ(post("joinWarDayEvent.php", "mobileid=one&eventId=" + nextId)["error_code"], "1677");
  now_ = integer(next, "startTime") + kHour;
  score(Tally::TroopsKilled, 5'000);
  EXPECT_EQ(integer(detailOf(nextId), "ranking.myScore.score"), 5'000);
  EXPECT_EQ(integer(detailOf(nextId), "ranking.myScore.rank"), 1);

  // Nobody signs up for a contest that takes everybody.
  EXPECT_EQ(post("joinWarDayEvent.php",
                 "mobileid=one&eventId=" + std::to_string(integer(latest(4, "Drill Day"), "eventId")))["ok"],
            false);
}

TEST_F(EventRules, TheMusterRanksAlliancesByTheirMembersTroopsAndPaysThePlacesTheyHeldWhenItEnded) {
  now_ += 5 * kDay;  // next Monday, when the muster opens
  const int two = signUp("two"), three = signUp("three");
  // Each established ruler leads a house of his own; the second leaves his for the first one's.
  const auto move = [this](int who, int to) {
    realm_->console().transact([&](World& world) {
      Player& ruler = world.player(who);
      Json& old = alliance::ownAlliance(ruler);
      const int oldId = allianceOf(ruler);
      alliance::dismiss(world, old, who);
      if (old["members"].empty()) alliance::alliances(world).erase(keyOf("a", oldId));
      alliance::enrol(world, allianceRecord(world, allianceOf(world.player(to))), who, alliance::Member);
    });
  };
  move(two, playerId_);
  // A fourth trains alone: he leaves his house, which is disbanded.
  const int loner = signUp("four");
  realm_->console().transact([&](World& world) {
    Player& ruler = world.player(loner);
    const int house = allianceOf(ruler);
    alliance::dismiss(world, alliance::ownAlliance(ruler), loner);
    alliance::alliances(world).erase(keyOf("a", house));
    tally(world.player(playerId_), Tally::TroopsTrained, 1'000'000);
    tally(world.player(two), Tally::TroopsTrained, 500'000);
    tally(world.player(three), Tally::TroopsTrained, 1'200'000);
    tally(ruler, Tally::TroopsTrained, 2'000'000);
  });
  const Json muster = latest(4, "Alliance Muster");
  ASSERT_TRUE(muster.is_object());
  EXPECT_EQ(integer(muster, "allianceOrIndividual"), 2);
  const std::string id = std::to_string(integer(muster, "eventId"));
  const auto board = [&](const std::string& device, int desc) {
    return post("crossworld.php", "mobileid=" + device + "&type=ranking&eventId=" + id +
                                      "&page=1&desc=" + std::to_string(desc))["ranking"]["ranks"];
  };

  const Json detail = detailOf(id);
  const Json& alliances = at(detail, "ranking.ranks");
  ASSERT_GE(alliances.size(), 5U);  // the two houses and the lords' three alliances
  EXPECT_EQ(integer(alliances[0], "allianceId"), ask([](Player& player) { return allianceOf(player); }));
  EXPECT_GE(integer(alliances[0], "score"), 1'500'000);
  EXPECT_EQ(integer(alliances[0], "high"), 1);
  EXPECT_EQ(integer(alliances[0], "glory"), 150);
  EXPECT_GE(integer(alliances[1], "score"), 1'200'000);
  std::vector<std::string> names;
  for (const Json& row : alliances) names.push_back(text(row["name"]));
  for (const char* lords : {"Greywatch Compact", "Ember Covenant", "Reed Wardens"})
    EXPECT_NE(std::ranges::find(names, lords), names.end()) << lords;
  EXPECT_EQ(integer(detail, "ranking.myScore.rank"), 1);
  EXPECT_EQ(text(at(detail, "ranking.myScore.name")), text(alliances[0]["name"]));
  EXPECT_EQ(board("one", 0), alliances) << "a board never chosen is the first";

  const Json members = board("one", 2);
  ASSERT_EQ(members.size(), 2U);
  EXPECT_EQ(integer(members[0], "userId"), playerId_);
  EXPECT_EQ(integer(members[1], "userId"), two);
  EXPECT_EQ(integer(members[1], "high"), 2);
  EXPECT_EQ(board("three", 2).size(), 1U) << "each ruler sees the members of his own alliance";
  EXPECT_TRUE(board("four", 2).empty());
  // His own line on a board of alliances is no alliance's, and counts none of the troops he trained alone.
  const auto lineOf = [&](const std::string& device) {
    return at(post("eventcenter.php", "mobileid=" + device + "&type=detail&lang=en&eventId=" + id)["event"],
              "ranking.myScore");
  };
  EXPECT_EQ(integer(lineOf("four"), "rank"), 0);
  EXPECT_EQ(text(at(lineOf("four"), "name")), "Not in an alliance");
  EXPECT_EQ(integer(lineOf("four"), "score"), 0);
  EXPECT_EQ(claim(id)["error_code"], "1671");

  // Once it has ended, whoever leaves or joins changes neither the places nor who is paid for them.
  now_ += 2 * kDay;
  move(three, playerId_);
  realm_->console().transact([&](World& world) {
    Player& second = world.player(two);
    alliance::dismiss(world, alliance::ownAlliance(second), two);
  });
  EXPECT_EQ(board("one", 2).size(), 2U);
  const Amount chests = items(10007);
  const Json prize = claim(id);
  ASSERT_EQ(prize["ok"], true) << prize.dump();
  EXPECT_EQ(integer(prize, "glory"), 150);
  EXPECT_EQ(items(10007), chests + 1);
  EXPECT_EQ(claim(id)["error_code"], "1672");
  EXPECT_EQ(integer(post("eventcenter.php", "mobileid=two&type=claim&eventId=" + id), "glory"), 150);
  EXPECT_EQ(integer(post("eventcenter.php", "mobileid=three&type=claim&eventId=" + id), "glory"), 100);
  EXPECT_EQ(post("eventcenter.php", "mobileid=three&type=claim&eventId=" + id)["error_code"], "1672");
  EXPECT_EQ(post("eventcenter.php", "mobileid=four&type=claim&eventId=" + id)["error_code"], "1673");
  // Who joins an alliance once the places are kept reads its place as his own line, and is paid nothing for it.
  realm_->console().transact([&](World& world) {
    alliance::enrol(world, allianceRecord(world, allianceOf(world.player(playerId_))), loner, alliance::Member);
  });
  EXPECT_EQ(integer(lineOf("four"), "rank"), 1);
  EXPECT_EQ(text(at(lineOf("four"), "name")), text(alliances[0]["name"]));
  EXPECT_EQ(post("eventcenter.php", "mobileid=four&type=claim&eventId=" + id)["error_code"], "1673");
}

TEST_F(EventRules, AnUnknownEventIsRefused) {
  EXPECT_EQ(post("eventcenter.php", "mobileid=one&type=detail&lang=en&eventId=77")["ok"], false);
  EXPECT_EQ(post("eventcenter.php", "mobileid=one&type=claim&eventId=77")["ok"], false);
}

TEST_F(EventRules, TheDragonHuntRanksTheLifeTakenFromBossesAllWeekAndIsClaimedOncePerWeek) {
  const Json answer = post("eventcenter.php", "mobileid=one&type=detail&lang=en&eventId=1");
  EXPECT_EQ(answer["ok"], true);
  EXPECT_EQ(integer(answer, "event.eventType"), 27);
  EXPECT_TRUE(at(answer, "event.dragonInfo").contains("forbiddenZoneStatus"));
  score(Tally::BossDamage, 1'000'000'000);
  EXPECT_EQ(integer(detailOf("1"), "ranking.myScore.rank"), 1);
  now_ += 3 * kDay + 22 * kHour;  // Sunday, when the week's hunt pays
  ASSERT_EQ(claim("1")["ok"], true);
  EXPECT_EQ(claim("1")["ok"], false);
  now_ += 4 * kDay;  // next week's hunt keeps the id, and is claimed anew
  score(Tally::BossDamage, 1'000'000'000);
  now_ += 3 * kDay;
  EXPECT_EQ(claim("1")["ok"], true);
}

}  // namespace
}  // namespace realm
