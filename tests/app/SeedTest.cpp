/*
 * Checks how answers from the realm are merged into the seed, the tree of game data, and how the
 * game day, the restart and the server clock behave. The SeedParts tests share one path: given()
 * parses a seed and passes it to UpdateSeed, an update_ or delete_ call applies a JSON answer, and
 * the test reads the result back from its own handle to the same tree. The clock is game-wide, so
 * a test that sets it first keeps the old time and puts it back at the end.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/GameMain.h"
#include "app/LocalTime.h"
#include "app/UpdateSeed.h"
#include "core/JSONParse.h"
#include "core/RestartEventTrigger.h"
#include "march/March.h"
#include "march/MarchVO.h"
#include "tests/support/ScratchDevice.h"
#include "troops/GDS_Troop.h"
#include "ui/menus/UIWinMgr.h"

namespace vellgard {
namespace {

Hash json(std::string_view text) { return JSONParse::Parse(text); }

// Four o'clock starts a game day: 23h to 3h the next morning is still one day, 23h to 4h is two.
// On a single date, 1h to 5h crosses the line but 4h to 23h does not. A new month counts even
// before four, as on 1 February at 1h, and so does the same date a year later.
TEST(LocalTime, TheGameDayTurnsAtFourOrWithTheMonth) {
  using namespace std::chrono;
  const struct {
    LocalTime signIn, now;
    bool turned;
  } cases[]{
      {{2026y / 3 / 5, 23}, {2026y / 3 / 6, 3}, false}, {{2026y / 3 / 5, 23}, {2026y / 3 / 6, 4}, true},
      {{2026y / 3 / 5, 1}, {2026y / 3 / 5, 5}, true},   {{2026y / 3 / 5, 4}, {2026y / 3 / 5, 23}, false},
      {{2026y / 1 / 31, 23}, {2026y / 2 / 1, 1}, true}, {{2026y / 3 / 5, 9}, {2027y / 3 / 5, 2}, true},
  };
  for (const auto& [signIn, now, turned] : cases) EXPECT_EQ(now.isNewGameDaySince(signIn), turned) << now.hour;

  // Ticks are 100 ns long and count from the year 1. This value lies 216,000,000,000 ticks past
  // midnight of 1 January 2000, which is 21,600 seconds or six hours.
  const LocalTime known = LocalTime::fromTicks(630823032000000000);
  EXPECT_EQ(known.date, 2000y / 1 / 1);
  EXPECT_EQ(known.hour, 6);
}

// The functions run in the reverse of the order they were registered in. The second restart adds
// no letters, so a function is dropped once it has run and must be registered again for a later
// restart.
TEST(Restart, RunsBothListsOnceAndLastFirst) {
  std::string ran;
  GameMain::resgisterRestartFunction([&] { ran += 'c'; });
  GameMain::resgisterRestartFunc([&] { ran += 'b'; });
  GameMain::resgisterRestartFunc([&] { ran += 'a'; });
  GameMain::restartFromAnywhere();
  GameMain::restartFromAnywhere();
  engine::scene::clear();
  EXPECT_EQ(ran, "abc");
}

/// A screen of the old game that waits for the next frame, or for a bundle, is not answered in the new one.
TEST(Restart, DropsTheHandlersThatWaitForTheNextFrame) {
  struct Handler : IMsgHandler {
    explicit Handler(bool& ran) : ran(ran) {}
    std::string MsgType() const override { return "OldGamesScreen"; }
    void Handle() override { ran = true; }
    bool& ran;
  };
  bool ran = false;
  UIWinMgr::Instance().RegisterHandler(std::make_shared<Handler>(ran));
  GameMain::restartFromAnywhere();
  engine::scene::clear();
  // This is the frame that would call Handle() if the handler were still waiting.
  UIWinMgr::Instance().Update();
  EXPECT_FALSE(ran);
}

// A fraction is cut off, so 1700000000.25 gives 1700000000. A number too large for a date, a
// negative one, an object or an absent value leaves the clock as it was, here at 5.
TEST(GameClock, TakesOnlyTimesThatAreDates) {
  const std::int64_t before = GameMain::unixtime();
  const std::pair<const char*, std::int64_t> cases[]{{R"({"t":"1700000000.25"})", 1700000000},
                                                     {R"({"t":1e300})", 5},
                                                     {R"({"t":"9223372036854775807"})", 5},
                                                     {R"({"t":-1})", 5},
                                                     {R"({"t":{}})", 5},
                                                     {"{}", 5}};
  for (const auto& [answer, expected] : cases) {
    // Each case starts from 5 again, so that a refused time cannot be confused with one accepted
    // in the case before.
    GameMain::adjustUnixtime(5);
    GameMain::takeServerTime(json(answer)["t"]);
    EXPECT_EQ(GameMain::unixtime(), expected) << answer;
  }
  GameMain::adjustUnixtime(before);
}

/// The distributor alone, over a seed of the test's making.
class SeedParts : public ScratchDevice {
 protected:
  // The test's seed and the one inside updates are the same tree, because a copied Hash shares its
  // contents. The checks can therefore read seed directly after an update.
  void given(std::string_view text) { updates.init(seed = json(text)); }
  void TearDown() override { RestartEventTrigger::OnRestart(); }

  Hash seed;
  UpdateSeed updates;
};

// In pop, index 1 takes populationCap, 2 happiness and 3 laborPopulation, while index 0 keeps its
// 1. In rec2 the order is amount, cap, productivity, upkeep. City 9 is not in the seed and is
// skipped, and resource1 adds no rec1 because the city holds none.
TEST_F(SeedParts, ProductionReplacesLeavesInPlaceAndSkipsUnknownCities) {
  given(R"({"citystats":{"city7":{"pop":[1,2,3,4],"gold":[5,6]}},"resources":{"city7":{"rec2":[0,0,0,0]}}})");
  // Taken before the update, to prove that the leaf itself is changed. Replacing the array would
  // leave a holder of the old leaf with 0.
  const Hash heldByAModel = seed.at("resources.city7.rec2.a0");
  updates.update_seed(json(R"({"city":{"9":{"production":{"gold":1}},"7":{"production":{"populationCap":20,
      "laborPopulation":40,"gold":"9007199254740993","happiness":55.5,"happiness_2":1,"resource1x3600":8,
      "resource2x3600":7200,"resource2Capx3600":9000,"resource2Productivity":30,"resource2Upkeep":4}}}})"));
  EXPECT_EQ(seed.at("citystats.city7.pop").toJson(), "[1,20,55.5,40]");
  // This is 2^53 + 1, which a double cannot hold, so the number must travel from its string as a
  // whole integer.
  EXPECT_EQ(seed.at("citystats.city7.gold.a0").toLong(), 9007199254740993);
  EXPECT_EQ(seed.at("resources.city7").toJson(), R"({"rec2":[7200,9000,30,4]})");
  EXPECT_EQ(heldByAModel.toInt(), 7200);
}

// Both calls return whether anything changed. The first replaces s0, adds s2 and creates c2; the
// delete removes s1 and passes over c5, which is unknown. Repeating the same data then gives
// false.
TEST_F(SeedParts, SlotsTakeTheRealmsOrdersNewCitiesGetTheirsAndBadOnesGo) {
  given(R"({"training_queue":{"c1":{"s0":{"n":1},"s1":{"n":2}}}})");
  // Another device's order fills a slot that this one holds empty.
  EXPECT_TRUE(updates.update_trainslots(json(R"({"c1":{"s0":{"n":9},"s2":{"n":3}},"c2":{"s0":{"n":4}}})")));
  EXPECT_TRUE(updates.delete_trainslots(json(R"({"c1":"s1","c5":"s0"})")));
  EXPECT_EQ(seed["training_queue"].toJson(), R"({"c1":{"s0":{"n":9},"s2":{"n":3}},"c2":{"s0":{"n":4}}})");
  EXPECT_FALSE(updates.update_trainslots(json(R"({"c1":{"s0":{"n":9}}})")));
  EXPECT_FALSE(updates.delete_trainslots(json(R"({"c1":"s1"})")));
}

// gearStamp orders the answers. Stamp 5 against a held 6 leaves gearAttack, gearLife and the stamp
// alone but still raises knightLevel to 6; stamp 8 replaces the gear values too. A knight not held
// yet, like knt9, is filed as it comes.
TEST_F(SeedParts, AKnightsGearValuesFromAnEarlierAnswerDoNotReplaceALaterOnes) {
  given(R"({"knights":{"city1":{"knt7":{"knightId":7,"knightLevel":5,"gearAttack":900,"gearLife":400,
      "gearStamp":6}}}})");
  // The answer to the save before the last comes late: the gear values stay, the rest is taken.
  updates.addKnights(json(R"({"city1":{"knt7":{"knightId":7,"knightLevel":6,"gearAttack":300,"gearLife":100,
      "gearStamp":5}}})"));
  EXPECT_EQ(seed.at("knights.city1.knt7").toJson(),
            R"({"knightId":7,"knightLevel":6,"gearAttack":900,"gearLife":400,"gearStamp":6})");
  updates.addKnights(json(R"({"city1":{"knt7":{"knightId":7,"knightLevel":6,"gearAttack":1200,"gearLife":500,
      "gearStamp":8}},"city2":{"knt9":{"knightId":9,"gearAttack":50,"gearStamp":2}}})"));
  EXPECT_EQ(seed.at("knights.city1.knt7.gearAttack").toInt(), 1200);
  EXPECT_EQ(seed.at("knights.city1.knt7.gearStamp").toInt(), 8);
  EXPECT_EQ(seed.at("knights.city2.knt9.gearAttack").toInt(), 50);
}

// The protection time falls from 50 to 0 although the update itself carries 70 for it. The
// displayName of the answer is stored as the player's name.
TEST_F(SeedParts, ATruceEndsTheBeginnersProtection) {
  given(R"({"player":{"beginnerProtectionExpireUnixTime":50,"truceExpireUnixTime":0,"officerType":1}})");
  updates.update_player(
      json(R"({"warStatus":3,"truceExpireUnixTime":900,"beginproExpireUnixTime":70,"displayName":"Ada"})"));
  EXPECT_EQ(seed.at("player.truceExpireUnixTime").toInt(), 900);
  EXPECT_EQ(seed.at("player.beginnerProtectionExpireUnixTime").toInt(), 0);
  EXPECT_EQ(seed.at("player.name").toText(), "Ada");
}

// An expiry and its percent are copied only as a pair: atkSkillExpire comes without a percent and
// is left out, while both defStackUp values arrive. atkExpirePer50 stands alone and needs no
// partner.
TEST_F(SeedParts, HalfABuffIsNotCopied) {
  given(R"({"buffEvent":{"flashOfGlory":{"timeExpire":5,"percent":10}}})");
  const Hash answer = json(R"({"buffEvent":{"flashOfGlory":{"percent":20}},
      "playerEffects":{"atkSkillExpire":9,"defStackUpExpire":8,"defStackUpPercent":20,"atkExpirePer50":7,"other":1}})");
  updates.update_playerEffects(answer);
  updates.update_buffEvent(answer);
  EXPECT_EQ(seed["playerEffects"].toJson(), R"({"defStackUpExpire":8,"defStackUpPercent":20,"atkExpirePer50":7})");
  // The old pair is emptied rather than mixed, which would have joined the old expiry 5 to the new
  // percent 20.
  EXPECT_EQ(seed.at("buffEvent.flashOfGlory").size(), 0);
}

// March m3 is not in the seed, so its troops are taken from the fight report. The second number of
// each pair is the survivors: 100 + 20 gives 120 for unt1, and 0 + 4 gives 4 for unt9.
TEST_F(SeedParts, SurvivorsOfAForgottenMarchJoinTheirCity) {
  given(R"({"outgoing_marches":{"c7":{}},"units":{"city7":{"unt1":100,"unt9":0}}})");
  updates.update_march(
      json(R"({"c7":{"m3":{"marchStatus":8,"fght":{"s1":{"r4":{"u1":[50,20]},"r5":{"u9":[5,4]}}}}}})"));
  EXPECT_EQ(seed.at("units.city7").toJson(), R"({"unt1":120,"unt9":4})");
}

TEST_F(SeedParts, AFightCountsOnlyTheSurvivorsItNames) {
  GDS_Troop::instance().SetTroopData(R"({"ok": true, "ver": 1, "data": {"unit": {"u1": {}, "u2": {}}}})", true, false);
  const struct {
    const char *side, *returns;
    std::int64_t left;
  } cases[]{
      {R"({"r4":{"u1":[50,20]}})", R"({"unit1Return":20,"unit2Return":0})", 20},
      {R"({"r4":{}})", R"({"unit1Return":0,"unit2Return":0})", 0},
  };
  for (const auto& [side, returns, left] : cases) {
    // unit2Return starts at 10 and must drop to 0, because the fight does not name u2. What is
    // left is then 20 + 0 in the first case and nothing in the second.
    given(R"({"outgoing_marches":{"c7":{"m3":{"marchType":4,"marchStatus":1,"unit1Count":50,"unit2Count":10,
        "unit2Return":10}}}})");
    updates.update_march(Hash{{"c7", Hash{{"m3", Hash{{"fght", Hash{{"s1", json(side)}}}}}}}});
    const Hash march = seed.at("outgoing_marches.c7.m3");
    const Hash counted{{"unit1Return", march["unit1Return"]}, {"unit2Return", march["unit2Return"]}};
    EXPECT_EQ(counted.toJson(), returns) << side;
    MarchVO record;
    record.mergeDataFrom(march);
    EXPECT_EQ(totalOf(record.troopsLeft()), left) << side;
  }
  GDS_Troop::free();
}

// The expected text is status, march, destination and return time, starting from 100, 400 and 700.
// A returningTime of 1000 becomes the destination, with the 300 of a leg on either side: 700 and
// 1300. A newArrivalTime of 450 moves the start to 150 but keeps the return. A conquering march
// gets status 2 instead of 8, and the last update, for type 10, changes nothing.
TEST_F(SeedParts, MarchUpdatesMoveStatusAndTimes) {
  const struct {
    int type, status;
    const char *update, *expected;
  } cases[]{
      {2, 2, R"({"marchStatus":8,"returningTime":1000})", "8 700 1000 1300"},
      {4, 10, R"({"marchStatus":8,"returningTime":1000})", "8 700 1000 1300"},
      {4, 1, R"({"newArrivalTime":450})", "1 150 450 700"},
      {4, 1, R"({"marchStatus":7,"destinationUnixTime":200,"returnUnixTime":300})", "7 100 200 300"},
      {4, 1, R"({"marchStatus":8,"conquered":1})", "2 100 400 700"},
      {24, 211, R"({"marchStatus":8,"returnEta":900,"destinationUnixTime":500})", "8 100 500 900"},
      {10, 1, R"({"marchStatus":8,"marchType":10})", "1 100 400 700"},
  };
  for (const auto& [type, status, update, expected] : cases) {
    given(R"({"outgoing_marches":{"c7":{"m3":{"marchUnixTime":100,"destinationUnixTime":400,"returnUnixTime":700}}}})");
    // A handle into the seed, so the type and status set here are what the updater sees, and its
    // changes show here afterwards.
    const Hash march = seed.at("outgoing_marches.c7.m3");
    march.set("marchType", type);
    march.set("marchStatus", status);
    updates.update_march(Hash{{"c7", Hash{{"m3", json(update)}}}});
    EXPECT_EQ(fmt::format("{} {} {} {}", march["marchStatus"].toInt(), march["marchUnixTime"].toInt(),
                          march["destinationUnixTime"].toInt(), march["returnUnixTime"].toInt()),
              expected)
        << update;
  }
}

// The realm's keys a, b and c do not matter: a march is filed under m and its marchId. With the
// clock at 1000, march 4 is returning and due at 1000, so it is already home and is not filed.
TEST_F(SeedParts, AMarchSentFromAnotherDeviceIsFiledOnceAndOneOverStaysOver) {
  given(R"({"outgoing_marches":{"c7":{"m2":{"marchId":2,"marchStatus":1,"marchType":4,"returnUnixTime":9000}}}})");
  March& marches = March::instance();
  // March works on the same seed, so a march filed by updates must be found both in the tree and
  // in March.
  marches.init(seed);
  const std::int64_t clock = GameMain::unixtime();
  GameMain::adjustUnixtime(1000);
  const auto listed = [&](int id) { return seed.at(fmt::format("outgoing_marches.c7.m{}", id)); };
  const Hash realm = json(R"({"c7":{"a":{"marchId":2,"marchStatus":1,"marchType":4,"returnUnixTime":9000,"x":1},
      "b":{"marchId":3,"marchStatus":1,"marchType":4,"returnUnixTime":5000},
      "c":{"marchId":4,"marchStatus":8,"marchType":4,"returnUnixTime":1000}}})");
  updates.updateMarchId(realm);
  EXPECT_FALSE(listed(2).child("x")) << "a march held here stays as this game has it";
  ASSERT_TRUE(listed(3));
  EXPECT_TRUE(marches.getMarchInTotalCitites(3));
  EXPECT_FALSE(listed(4)) << "home already";

  // Over here, while an answer asked for before the realm ended it still lists it.
  marches.finish(marches.getMarchInTotalCitites(3));
  updates.updateMarchId(realm);
  EXPECT_FALSE(listed(3));
  EXPECT_FALSE(marches.getMarchInTotalCitites(3));
  GameMain::adjustUnixtime(clock);
}

// An incoming march goes to queue_atkinc, and the players it brings join the seed's own. A later
// update with marchStatus 0 takes it off the list.
TEST_F(SeedParts, AnIncomingMarchIsListedUntilItEnds) {
  given(R"({"outgoing_marches":{"c7":{}},"queue_atkinc":{},"players":{}})");
  updates.update_march(json(R"({"c7":{"m3":{"score":1,"marchType":3,"players":{"u8":{"n":"Foe"}}}}})"));
  EXPECT_TRUE(seed.at("queue_atkinc.m3"));
  EXPECT_EQ(seed.at("players.u8.n").toText(), "Foe");
  updates.update_march(json(R"({"c7":{"m3":{"marchStatus":0}}})"));
  EXPECT_EQ(seed["queue_atkinc"].size(), 0);
}

}  // namespace
}  // namespace vellgard
