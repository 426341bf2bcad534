/*
 * Checks the ladder war's model against records written into the seed, and the deployment panel's
 * data against the model. A record is put into the seed and read into a shared LadderWar object,
 * which keeps some values when a later record lacks them; several tests read twice to show which.
 * The phases follow from the game clock, which tests set by hand. LadderWarUIData combines the
 * deployed knight with the temporary pick into the fields to send, and writes the realm's answer
 * back into the model, so tests free it to begin with a fresh panel.
 */
#include <gtest/gtest.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "core/RestartEventTrigger.h"
#include "core/ServiceLocator.h"
#include "engine/runtime/Scene.h"
#include "knights/General.h"
#include "quests/LadderWar.h"
#include "quests/LadderWarUIData.h"
#include "tests/support/IdleGame.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

namespace Reward = Constant::LadderWarRewardStatus;

/// A game root whose seed holds the ladder war's record, and a clock that the test sets.
class LadderWarModel : public IdleGame {
 protected:
  LadderWarModel() { GameMain::instance().adoptSeed(JSONParse::Parse(R"({"cities":[[7,"Home",1,1,0,0,1]]})")); }

  // Replaces the whole record in the seed and has the model read it. The returned object is the
  // shared instance, so a reference taken from an earlier call sees the new values too.
  static LadderWar& read(std::string_view record) {
    GameMain::getSeed().set("LadderWar", JSONParse::Parse(record));
    LadderWar& war = LadderWar::instance();
    war.getDataFromSeed();
    return war;
  }

  // `more` goes inside the event and `outside` beside it in the record; each must begin with its
  // own comma, or the text is not valid JSON. The times 100, 200, 300 and 400 bound the three
  // phases in turn.
  static std::string event(std::string_view more, std::string_view outside = "") {
    return fmt::format(R"({{"currentingoladderWar":{{"eventId":"12","notifyTime":100,"startTime":200,"endTime":300,
        "rewardEndTime":400,"isCrossWorld":0,"isTroopLoss":0,"isChangeDefTroop":1,"isChangeDeploy":0,
        "des2":"rules"{}}}{}}})",
                       more, outside);
  }
};

// City and knight form one pair, the two troop counts the other. The second record names city 8
// without a knight and one count without its partner, so neither pair is taken and 7, 3 and 500
// remain.
TEST_F(LadderWarModel, TheDeploymentIsReadByWholePairsOnly) {
  LadderWar& war = read(R"({"cityId":7,"knightId":3,"troopNum":"500","tacticsTroopNum":20})");
  EXPECT_EQ(LadderWar::CityId(), 7);
  EXPECT_EQ(war.KnightId(), 3);
  EXPECT_EQ(war.TroopNum(), 500);
  EXPECT_EQ(war.TacticsTroopNum(), 20);
  read(R"({"cityId":8,"troopNum":1})");
  EXPECT_EQ(LadderWar::CityId(), 7);
  EXPECT_EQ(war.KnightId(), 3);
  EXPECT_EQ(war.TroopNum(), 500);
  // A seed without the record leaves everything as it was.
  GameMain::getSeed().remove("LadderWar");
  war.getDataFromSeed();
  EXPECT_EQ(war.KnightId(), 3);
}

TEST_F(LadderWarModel, TheRewardStateFollowsThePrizeOnlyWhileAPrizeIsAvailable) {
  // The order of the rows matters, because the model keeps its state between them: prize 5 leaves
  // the NOREWARD that the row before it had set. In states 3 and 1 the prize is ignored.
  const struct {
    int state, prize, expected;
  } cases[]{{2, 2, Reward::REWARD_CLAIMED},  {2, 1, Reward::REWARD_AVAILABLE},  {2, 0, Reward::REWARD_NOREWARD},
            {2, 5, Reward::REWARD_NOREWARD},  // an unknown prize keeps the state before
            {3, 1, Reward::REWARD_NOREWARD}, {1, 2, Reward::REWARD_CALCULATING}};
  for (const auto& test : cases) {
    SCOPED_TRACE(fmt::format("{} {}", test.state, test.prize));
    const LadderWar& war = read(event(fmt::format(R"(,"rewardState":{},"prize":{})", test.state, test.prize)));
    EXPECT_EQ(war.RewardState(), test.expected);
  }
}

TEST_F(LadderWarModel, PricesOutliveAnEventWithoutThemAndRulesFallBackWhenTheEventGoes) {
  LadderWar& war = read(event(R"(,"ladderinfo":{"scoutCost":40,"resumeAttackCost":"90","attackInterval":5})",
                              R"(,"cityId":7,"knightId":3)"));
  EXPECT_EQ(war.LadderWarEventId(), 12);
  EXPECT_EQ(war.Des2(), "rules");
  EXPECT_EQ(war.IsChangeDefTroop(), 1);
  // This event has no "ladderinfo", so the three figures from the first one must still stand. Only
  // the empty record further down sets them to 0.
  read(event(""));
  EXPECT_EQ(war.ScoutGems(), 40);
  EXPECT_EQ(war.ResetAttackGems(), 90);
  EXPECT_EQ(war.AttackInterval(), 5);

  // Neither value comes from the record. They are set by hand to show that losing the event clears
  // its prices and times but not the player's rank, next attack or deployed knight.
  war.setNextAttackTime(999);
  war.setMyRank(4);
  read(R"({})");
  EXPECT_EQ(war.LadderWarEventId(), 0);
  EXPECT_EQ(war.ScoutGems(), 0);
  EXPECT_EQ(war.AttackInterval(), 0);
  EXPECT_EQ(war.StartTime(), 0);
  // Without an event these two flags fall back to -1, which differs from an event's 0 or 1, while
  // IsChangeDeploy falls back to 1.
  EXPECT_EQ(war.IsTroopLoss(), -1);
  EXPECT_EQ(war.IsChangeDefTroop(), -1);
  EXPECT_EQ(war.IsChangeDeploy(), 1);
  EXPECT_EQ(war.Des2(), "");
  EXPECT_EQ(war.KnightId(), 3);
  EXPECT_EQ(war.NextAttackTime(), 999);
  EXPECT_EQ(war.MyRank(), 4);
}

// Both ends of each phase are excluded. At 200 preparation is over and the war has not begun, so
// all three answers are false; code that takes "not preparing" to mean "running" would be wrong
// for that second.
TEST_F(LadderWarModel, NoPhaseHoldsAtTheExactSecondOfABoundary) {
  const LadderWar& war = read(event(""));
  const struct {
    std::int64_t now;
    bool prepare, running, prizes;
  } cases[]{{100, false, false, false}, {150, true, false, false},  {200, false, false, false},
            {250, false, true, false},  {300, false, false, false}, {350, false, false, true},
            {400, false, false, false}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.now);
    // The record is read once and only the clock moves: the phases are worked out at the time of
    // the call and not stored while reading.
    GameMain::adjustUnixtime(test.now);
    EXPECT_EQ(war.IsEventPrepare(), test.prepare);
    EXPECT_EQ(war.IsEventStart(), test.running);
    EXPECT_EQ(war.IsEventReward(), test.prizes);
  }
}

TEST_F(LadderWarModel, APickIsAReplacementOnlyWhenItDiffersFromTheDeployment) {
  LadderWar& war = read(R"({"cityId":0,"knightId":0})");
  war.setTempCityId(7);
  war.setTempKnightId(3);
  EXPECT_TRUE(war.IsAppointmentKnight());
  EXPECT_TRUE(war.IsReplaceKnight());
  // Reading a record changes the deployment and leaves the temporary pick alone. The pick 7 and 3
  // now equals what is deployed, so it is neither an appointment nor a replacement.
  read(R"({"cityId":7,"knightId":3})");
  EXPECT_FALSE(war.IsAppointmentKnight());
  EXPECT_FALSE(war.IsReplaceKnight());
  war.setTempKnightId(4);
  EXPECT_TRUE(war.IsReplaceKnight());
  // A pick needs its city: with city 0 it is no replacement, although knight 4 still differs from
  // the deployed 3.
  war.setTempCityId(0);
  EXPECT_FALSE(war.IsReplaceKnight());
}

TEST_F(LadderWarModel, TheWritingSettersCreateTheirKeysInTheSeed) {
  LadderWar& war = read(R"({})");
  // A 0 is written as a value and does not remove the key, which is why the test asks for the key
  // itself; reading a missing key as a number could not tell the two apart.
  war.setKnightId(0);
  war.setTroopNum(250);
  EXPECT_TRUE(GameMain::getSeed().at("LadderWar").has("knightId"));
  EXPECT_EQ(GameMain::getSeed().at("LadderWar.knightId").toInt(), 0);
  EXPECT_EQ(GameMain::getSeed().at("LadderWar.troopNum").toInt(), 250);
  EXPECT_EQ(war.TroopNum(), 250);
}

TEST_F(LadderWarModel, ADeploymentNamesItsKindAndSendsOnlyTheChosenTroops) {
  // Nobody deployed makes the pick an appointment, and a different knight makes it a replacement.
  // The same knight or no pick sends troops alone, and then "kid" is left out.
  const struct {
    const char* deployed;
    int pickedCity, pickedKnight;
    const char* type;
    bool sendsKnight;
  } cases[]{{R"(,"cityId":0,"knightId":0)", 7, 3, "appointmentKnight", true},
            {R"(,"cityId":7,"knightId":3)", 7, 4, "replaceKnight", true},
            {R"(,"cityId":7,"knightId":3)", 7, 3, "troops", false},  // the same knight again changes troops only
            {R"(,"cityId":7,"knightId":3)", 0, 0, "troops", false}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.type);
    LadderWar& war = read(event("", test.deployed));
    war.setTempCityId(test.pickedCity);
    war.setTempKnightId(test.pickedKnight);
    LadderWarUIData& data = LadderWarUIData::instance();
    data.cityID = 7;
    // Both kinds are in the list, but only the first has a number selected. It is sent as "u5",
    // the letter followed by its typeId, while the kind with nothing selected gives no "u6".
    auto chosen = makeShared<TroopInfo>(), idle = makeShared<TroopInfo>();
    chosen->typeId = 5;
    chosen->selectNum = 1200;
    idle->typeId = 6;
    data.troopList = {chosen, idle};
    const Hash fields = data.marchFields();
    EXPECT_EQ(fields.child("type").toText(), test.type);
    EXPECT_EQ(fields.has("kid"), test.sendsKnight);
    EXPECT_EQ(fields.child("cid").toText(), "7");
    EXPECT_EQ(fields.child("eventId").toText(), "12");
    EXPECT_EQ(fields.child("u5").toText(), "1200");
    EXPECT_FALSE(fields.has("u6"));
    EXPECT_FALSE(fields.has("ladderType"));            // this event's defence may be changed
    EXPECT_EQ(war.TempKnightId(), test.pickedKnight);  // the pick stays until the realm has taken it
    // The panel's data is shared as well. Freeing it keeps the city and troops of one row out of
    // the next.
    LadderWarUIData::Free();
  }
  // An event whose defence may not be changed adds "ladderType" to the fields, even without a pick
  // or troops.
  read(R"({"currentingoladderWar":{"eventId":12,"isTroopLoss":0,"isChangeDefTroop":0}})");
  EXPECT_EQ(LadderWarUIData::instance().marchFields().child("ladderType").toText(), "1");
  LadderWarUIData::Free();
}

// Where the rules keep the defence from being changed, the realm takes one deployment: once it has, the panel sends no
// other until the next sign-up, which starts the panel afresh. Elsewhere a deployment may be changed again, and one
// that keeps the deployed knight leaves every knight's status as it stood.
TEST_F(LadderWarModel, ADefenceThatMayNotBeChangedIsDeployedOnceUntilTheNextSignUp) {
  const auto knights = std::make_shared<General>();
  ServiceLocator::RegisterGeneral(knights);
  const auto status = [&](int knight) { return knights->getGeneralStatus(7, knight); };
  const auto deployed = [](int knight, int troops) {
    return JSONParse::Parse(fmt::format(R"({{"ok":true,"cityId":7,"knightId":{},"ladderwartroop":{{}},
        "troopsinfo":{{"tacticsTroopNum":0,"troopNum":{}}}}})",
                                        knight, troops));
  };
  for (const bool changeable : {false, true}) {
    SCOPED_TRACE(changeable ? "the defence may be changed" : "deployed once");
    // The knights are set anew in each pass, since the one before may have changed their status;
    // both must start at 1 for the checks below to mean anything.
    GameMain::getSeed().set("knights", JSONParse::Parse(R"({"city7":{"knt3":{"knightId":3,"knightStatus":1},
        "knt4":{"knightId":4,"knightStatus":1}}})"));
    knights->init(GameMain::getSeed());
    LadderWar& war = read(fmt::format(R"({{"cityId":0,"knightId":0,"currentingoladderWar":{{"eventId":12,
        "isTroopLoss":0,"isChangeDefTroop":{},"isChangeDeploy":1}}}})",
                                      changeable ? 1 : 0));
    LadderWarUIData& panel = LadderWarUIData::instance();
    EXPECT_TRUE(war.mayChangeDeployment(panel.getChangeDepoly()));
    war.setTempCityId(7);
    war.setTempKnightId(3);
    panel.applyAnswer(deployed(3, 100));
    EXPECT_EQ(LadderWar::CityId(), 7);
    EXPECT_EQ(war.KnightId(), 3);
    EXPECT_EQ(war.TroopNum(), 100);
    // An accepted answer moves the pick into the deployment and clears it; the deployed knight's
    // status goes from 1 to 11.
    EXPECT_EQ(war.TempKnightId(), 0);
    EXPECT_EQ(status(3), 11);
    EXPECT_EQ(war.mayChangeDeployment(panel.getChangeDepoly()), changeable);
    // A refusal leaves the panel as it stood.
    panel.applyAnswer(JSONParse::Parse(R"({"ok":false})"));
    EXPECT_EQ(war.mayChangeDeployment(panel.getChangeDepoly()), changeable);
    // More troops behind the same knight: nobody's status changes, though the game had marked him idle meanwhile.
    knights->setGeneralStatus(7, 3, 1);
    panel.applyAnswer(deployed(3, 250));
    EXPECT_EQ(war.TroopNum(), 250);
    EXPECT_EQ(status(3), 1);
    EXPECT_EQ(status(4), 1);
    LadderWarUIData::Free();  // a sign-up
    EXPECT_TRUE(war.mayChangeDeployment(LadderWarUIData::instance().getChangeDepoly()));
    LadderWarUIData::Free();
  }
  // The registration outlives this test, so it is withdrawn before the local knights go out of
  // use.
  ServiceLocator::RegisterGeneral(nullptr);
}

}  // namespace
}  // namespace vellgard
