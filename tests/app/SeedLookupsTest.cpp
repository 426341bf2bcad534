/*
 * Feeds small hand-written seeds to the one GameMain and checks what its lookups answer, above all
 * when an entry is missing, malformed or unknown. Each test hands its seed to given(), which puts
 * it into the shared game, and then asks the getters. The clock is set to 1000 in the fixture, and
 * the event times are chosen around that.
 */
#include <gtest/gtest.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "core/RestartEventTrigger.h"
#include "engine/runtime/Scene.h"
#include "tests/support/IdleGame.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr std::int64_t now = 1000;

/// A game root that holds a seed and never starts signing in. The HUD picks its icons by these exact answers.
class SeedLookups : public IdleGame {
 protected:
  SeedLookups() { GameMain::adjustUnixtime(now); }

  // Returns the same game each time, so a later call also changes what an earlier reference sees.
  // Finish the checks on one seed before giving the next.
  static GameMain& given(std::string_view seed) {
    GameMain& game = GameMain::instance();
    game.adoptSeed(JSONParse::Parse(seed));
    return game;
  }
};

// Doubled braces are how fmt writes a single one. The key decides which list the events go into,
// so the same rows can serve both the event centre and the cross-world events.
std::string events(std::string_view key, std::string_view list) {
  return fmt::format(R"({{"cities":[[7,"Home",1,1,0,0,1]],"geEvent":{{"{}":{}}}}})", key, list);
}

TEST_F(SeedLookups, PrizeAndTimeStatusesKeepTheirOwnDefaults) {
  // The two prize lookups weigh a list differently. A 2 followed by a 0 gives 0 for the event
  // centre but 2 across worlds, and an empty list gives -1 and 0. For the time, 1 means running
  // and 2 still to come, and an event that is over does not undo a 2 found before it.
  const struct {
    const char* list;
    int eventCentrePrize, crossWorldPrize, time;
  } cases[]{
      {R"([{"prize":1},{"prize":0}])", 1, 1, 0},
      {R"([{"prize":0},{"prize":2}])", 2, 2, 0},
      {R"([{"prize":2},{"prize":0}])", 0, 2, 0},
      {"[]", -1, 0, 0},
      // Neither running nor to come while the clock stands on its start.
      {R"([{"startTime":1000,"endTime":2000}])", 0, 0, 0},
      {R"([{"startTime":999,"endTime":1001}])", 0, 0, 1},
      {R"([{"startTime":1001,"endTime":2000},{"startTime":1,"endTime":2}])", 0, 0, 2},
  };
  for (const auto& [list, eventCentrePrize, crossWorldPrize, time] : cases) {
    SCOPED_TRACE(list);
    const GameMain& centre = given(events("events", list));
    EXPECT_EQ(centre.GetEventCenterPrizeStatus(), eventCentrePrize);
    EXPECT_EQ(centre.GetEventCenterTimeStatus(), time);
    const GameMain& crossWorld = given(events("crossWorldEvents", list));
    EXPECT_EQ(crossWorld.GetCrossWorldPrizeStatus(), crossWorldPrize);
    EXPECT_EQ(crossWorld.GetCrossWorldTimeStatus(), time);
    EXPECT_EQ(crossWorld.GetEventCenterPrizeStatus(), -1);
  }
  // A list that is missing altogether gives -1, whereas an empty one gives 0 across worlds.
  EXPECT_EQ(given(events("other", "[]")).GetCrossWorldPrizeStatus(), -1);
}

TEST_F(SeedLookups, RatesSwitchesAndBossesFallBackToFixedValues) {
  // A rate needs exactly two parts: "1:3" is taken, while "1:3:5" and "3" fall back to 1 in 2. The
  // text "false" counts as not paid, just like a missing switch.
  const struct {
    const char* extra;
    int numerator, denominator;
    bool freeAssignment;
  } cases[]{
      {R"("trianRefundTroopRate":"1:3","isPaidAssign":"false")", 1, 3, true},
      {R"("trianRefundTroopRate":"1:3:5","isPaidAssign":"1")", 1, 2, false},
      {R"("trianRefundTroopRate":"3","isPaidAssign":true)", 1, 2, false},
      {R"("other":0)", 1, 2, true},
  };
  for (const auto& [extra, numerator, denominator, freeAssignment] : cases) {
    SCOPED_TRACE(extra);
    const GameMain& game = given(fmt::format(R"({{"cities":[[7,"Home",1,1,0,0,1]],{}}})", extra));
    EXPECT_EQ(game.getTrainRefundTroopRate_Numerator(), numerator);
    EXPECT_EQ(game.getTrainRefundTroopRate_Denominator(), denominator);
    EXPECT_EQ(game.CheckIsFreeAssignGeneral(), freeAssignment);
  }

  const GameMain& game = given(R"({"cities":[[7,"Home",1,1,0,0,1]],
      "gdsAdjustment":{"troop":{"unit":{"u1":{"u":80,"c":{"a2":50}}},"fort":{"f1":{"c":{}}}}},
      "geEvent":{"events":[{"eventId":"9","bossInfo":{"tiles":[]}},{"eventId":9,"bossInfo":{"tiles":[{"x":4,"y":5}]}}]}})");
  EXPECT_FALSE(game.getTroopSaleDataFromSeed("x", 1));
  // Type and level join to form the key "u1", and the rate is given out of 100. For resources the
  // number makes a key too: 2 finds "a2" with 50, and 3 finds nothing.
  EXPECT_EQ(game.getTroopSaleForTrainTroop("u", 1).toJson(), R"({"Numerator":80,"Denominator":100})");
  EXPECT_EQ(game.getResSaleForTrainTroop("u", 1, 2).toJson(), R"({"Numerator":50,"Denominator":100})");
  EXPECT_FALSE(game.getResSaleForTrainTroop("u", 1, 3));
  EXPECT_FALSE(game.getTroopSaleForTrainTroop("f", 1));
  // The first event 9 has no tiles and is passed over for the second, whose id is a number and
  // still matches the text "9".
  EXPECT_EQ(game.getBossCoord("9"), Vec2(4, 5));
  EXPECT_EQ(game.getBossCoord("8"), Vec2());
}

TEST_F(SeedLookups, CitiesThatTheSeedDoesNotListGiveFixedAnswers) {
  GameMain& game = given(R"({"cities":[[7,"Home",10,20,0,0,1],[8,"Reedmere",30,40,0,0,99]]})");
  EXPECT_EQ(game.getCitiesNumber(), 2);
  EXPECT_EQ(game.getCityOrderWithCityId(8), 99);
  EXPECT_EQ(game.getCityOrderWithCityId(9), game.getCurCityOrder());
  EXPECT_EQ(game.GetReedMereCityId(), 8);
  EXPECT_EQ(game.GetHollowpeaksCityId(), -1);
  EXPECT_EQ(game.getCurCityCoor(8), Vec2(30, 40));
  EXPECT_EQ(game.getCurCityCoor(9), Vec2());
  // A lookup that succeeds also stores its result here. The failed one for city 9 returned zeros
  // but left the stored place of city 8 alone.
  EXPECT_EQ(game.curCityCoor, Vec2(30, 40));
  EXPECT_TRUE(game.IsMyCity(10, 20));
  // Takes x from one city and y from the other, so both must belong to the same city.
  EXPECT_FALSE(game.IsMyCity(10, 40));
  EXPECT_EQ(game.getCityNameByXY(30, 40), "Reedmere");
  EXPECT_EQ(game.getCityNameById(9), Datas::getArString("ModalMessagesViewReports.NoCityName"));
  // An unknown id gives the first city of the list.
  EXPECT_EQ(game.GetCityInfo(9)[0].toInt(), 7);
}

TEST_F(SeedLookups, TheTranslationSwitchStaysWhenAnAnswerLeavesItOut) {
  GameMain& game = given(R"({"cities":[[7,"Home",1,1,0,0,1]],"chatRranslateSwitch":1})");
  game.IsTranslate(game.getSeed());
  EXPECT_TRUE(game.CurTranslate());
  // This answer does not name the switch, so the earlier 1 must hold; 2 then turns it off.
  game.IsTranslate(JSONParse::Parse(R"({"ok":true})"));
  EXPECT_TRUE(game.CurTranslate());
  game.IsTranslate(JSONParse::Parse(R"({"chatRranslateSwitch":2})"));
  EXPECT_FALSE(game.CurTranslate());
}

}  // namespace
}  // namespace vellgard
