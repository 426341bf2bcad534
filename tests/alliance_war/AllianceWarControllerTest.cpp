// The alliance war's controller: the war's window, the siege's states by the clock, troops that join and leave,
// the hold after a local change, and the seed's parts.
#include <gtest/gtest.h>

#include "alliance/Alliance.h"
#include "alliance_war/AllianceWarController.h"
#include "alliance_war/AllianceWarJSImpl.h"
#include "alliance_war/AllianceWarNetRequest.h"
#include "alliance_war/MsgHandler.h"
#include "alliance_war/panes/AllianceWarPaneBase.h"
#include "alliance_war/panes/HonourPanes.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "engine/device/Preferences.h"
#include "net/proto/wrproto_msg_awsiege.pb.h"
#include "net/proto/wrproto_msg_package.pb.h"
#include "tests/support/Sandbox.h"
#include "troops/GDS_Troop.h"

namespace vellgard {
namespace {

using AlliWarDataClass::SiegeState;
using AlliWarDataClass::SiegeTroopData;

/// Counts what the controller asks of the server.
class CountingRequester : public IAllianceWarNetRequest {
 public:
  explicit CountingRequester(int& sieges) : sieges_(sieges) {}
  void ReqEnforceTroops(int) override {}
  void ReqAttackers(int) override {}
  void ReqCastleInfo() override {}
  void ReqSiegeInfo() override { ++sieges_; }
  void ReqStartSiege(int, const std::string&, Done) override {}
  void ReqAttendSiege(int, const std::vector<int>&) override {}
  void ReqRecallSiegeTroop(const SiegeTroopData&) override {}
  void ReqBuyAlliAttackCnt(Done) override {}
  void ReqAllianceHonorRank(int) override {}
  void ReqPersonalHonor() override {}
  void ReqAllianceWarRewardData() override {}
  void ReqClaimReward() override {}

 private:
  int& sieges_;
};

Hash json(const std::string& text) { return JSONParse::Parse(text); }

class AllianceWarControllerTest : public Sandbox {
 protected:
  void SetUp() override {
    GameMain::adjustUnixtime(900);
    war().SetNetRequester(std::make_unique<CountingRequester>(siegeRequests_));
    war().UIEvtManager().onSiegeStateChange.add(
        {this, "state", [this](SiegeState state) { states_.push_back(state); }});
    war().UIEvtManager().onReqSiegeInfo.add({this, "siege", [this](const auto&) { ++siegeEvents_; }});
  }
  void TearDown() override { AllianceWarController::OnRestart(); }

  static AllianceWarController& war() { return AllianceWarController::Instance(); }

  /// S = 1000, E = 2000, M = 2300, with the troops given.
  static AllianceWarController::Siege siege(int troops, int slots = 5) {
    auto data = makeShared<AlliWarDataClass::SiegeData>();
    data->siegeIsValid = true;
    data->siegeStartTime = 1000;
    data->siegeEndTime = 2000;
    data->siegeMarchEndTime = 2300;
    data->siegeSlot = slots;
    for (int i = 0; i < troops; ++i) data->troops.push_back({.playerId = 30 - i, .knightId = 1});
    return data;
  }

  int siegeRequests_ = 0, siegeEvents_ = 0;
  std::vector<SiegeState> states_;
};

TEST_F(AllianceWarControllerTest, SiegeStateFollowsTheClock) {
  war().OnReqSiegeInfo(siege(1));
  const std::pair<std::int64_t, SiegeState> cases[]{
      {999, SiegeState::SiegeNotStart},  {1000, SiegeState::Sieging},      {1989, SiegeState::Sieging},
      {1990, SiegeState::SiegingEnd},    {1999, SiegeState::SiegingEnd},   {2000, SiegeState::SiegeMarching},
      {2299, SiegeState::SiegeMarching}, {2300, SiegeState::SiegeNotStart}};
  for (const auto& [time, expected] : cases) {
    war().QuerySiegeState(time);
    EXPECT_EQ(war().SiegeState(), expected) << "at " << time;
  }
  EXPECT_EQ(war().JoinSiegeEndTime(), 1990);
}

TEST_F(AllianceWarControllerTest, WithoutTroopsTheSiegeEndsAtItsEnd) {
  war().OnReqSiegeInfo(siege(0));
  war().QuerySiegeState(2000);
  EXPECT_EQ(war().SiegeState(), SiegeState::SiegeNotStart);
}

TEST_F(AllianceWarControllerTest, AStateIsAnnouncedOnlyWhenItChanges) {
  war().OnReqSiegeInfo(siege(1));
  states_.clear();
  war().QuerySiegeState(1500);
  war().QuerySiegeState(1600);
  EXPECT_EQ(states_, std::vector{SiegeState::Sieging});
}

TEST_F(AllianceWarControllerTest, AJoinIsTakenOnceAndALeaveAlwaysRefreshes) {
  war().OnReqSiegeInfo(siege(0, 3));
  siegeEvents_ = 0;
  const SiegeTroopData troop{.playerId = 7, .knightId = 2, .troopAmount = 100};
  war().OnSiegeJoin(troop);
  war().OnSiegeJoin(troop);
  EXPECT_EQ(war().SiegeData()->troops.size(), 1u);
  EXPECT_EQ(war().SiegeData()->siegeSlot, 2);
  EXPECT_EQ(siegeEvents_, 1);

  war().OnSiegeLeft({.playerId = 8, .knightId = 2});
  EXPECT_EQ(war().SiegeData()->troops.size(), 1u);
  EXPECT_EQ(siegeEvents_, 2);
  war().OnSiegeLeft({.playerId = 7, .knightId = 2});
  EXPECT_TRUE(war().SiegeData()->troops.empty());
  EXPECT_EQ(war().SiegeData()->siegeSlot, 3);
  EXPECT_EQ(war().SiegeEmptySlotNum(), 3);
}

// A join that tells of a siege laid meanwhile elsewhere brings the whole siege from the realm, and holds nothing back.
TEST_F(AllianceWarControllerTest, AJoinToAnUnknownSiegeAsksForTheSiege) {
  war().OnSiegeJoin({.playerId = 7, .knightId = 2});
  EXPECT_EQ(siegeRequests_, 1);
  EXPECT_TRUE(war().SiegeData()->troops.empty());
  EXPECT_EQ(siegeEvents_, 0);
  war().OnReqSiegeInfo(siege(1, 4));
  EXPECT_EQ(war().SiegeData()->troops.size(), 1u) << "the answer is not dropped";
  EXPECT_EQ(war().SiegeEmptySlotNum(), 4);
}

TEST_F(AllianceWarControllerTest, TroopsAreListedByPlayer) {
  war().OnReqSiegeInfo(siege(3));
  const auto& troops = war().SiegeData()->troops;
  EXPECT_TRUE(std::ranges::is_sorted(troops, {}, &SiegeTroopData::playerId));
}

TEST_F(AllianceWarControllerTest, AnswersInTheHoldAfterALocalChangeAreDropped) {
  war().OnReqSiegeInfo(siege(0));
  war().OnSiegeJoin({.playerId = 7, .knightId = 2});
  GameMain::adjustUnixtime(904);
  war().OnReqSiegeInfo(siege(0, 9));
  EXPECT_EQ(war().SiegeData()->troops.size(), 1u);
  GameMain::adjustUnixtime(905);
  war().OnReqSiegeInfo(siege(0, 9));
  EXPECT_TRUE(war().SiegeData()->troops.empty());
  EXPECT_EQ(war().SiegeEmptySlotNum(), 9);
}

// A refresh that the state machine asked for and that is dropped must not leave the siege stuck at its end.
TEST_F(AllianceWarControllerTest, ADroppedRefreshIsAskedForAgain) {
  war().OnReqSiegeInfo(siege(1));
  war().UpdateSecondSiege(1995);
  ASSERT_EQ(war().SiegeState(), SiegeState::SiegingEnd);
  war().UpdateSecondSiege(2000);
  EXPECT_EQ(siegeRequests_, 1);
  war().UpdateSecondSiege(2001);
  EXPECT_EQ(siegeRequests_, 1) << "one refresh at a time";

  war().OnSiegeJoin({.playerId = 99, .knightId = 1});  // starts the hold
  war().OnReqSiegeInfo(siege(1));                      // dropped in it
  EXPECT_FALSE(war().IsSiegeStateSyncing());
  war().UpdateSecondSiege(2002);
  EXPECT_EQ(siegeRequests_, 2);
  war().OnReqSiegeInfoFailed();
  war().UpdateSecondSiege(2003);
  EXPECT_EQ(siegeRequests_, 3);
}

TEST_F(AllianceWarControllerTest, ACachedSiegeIsShownWithoutARequest) {
  war().GetSiegeInfo();
  EXPECT_EQ(siegeRequests_, 1);
  war().OnReqSiegeInfo(siege(1));
  siegeEvents_ = 0;
  war().GetSiegeInfo();
  EXPECT_EQ(siegeRequests_, 1);
  EXPECT_EQ(siegeEvents_, 1);
}

// A ruler who goes over to another alliance, whose refresh has not told its siege yet: the siege he knew is his
// former alliance's, so it is neither shown nor weighed, and the realm is asked for the new one's.
TEST_F(AllianceWarControllerTest, ASiegeStoredForAFormerAllianceIsDropped) {
  Alliance& alliance = Alliance::getInstance();
  alliance.SetMyAlliance(7, "Oakhearts", 6);
  war().OnReqSiegeInfo(siege(0, 3));
  war().QuerySiegeState(1500);
  ASSERT_EQ(war().SiegeState(), SiegeState::Sieging);
  alliance.SetMyAlliance(9, "Elmhearts", 6);
  siegeEvents_ = siegeRequests_ = 0;
  war().GetSiegeInfo();
  EXPECT_EQ(siegeRequests_, 1);
  EXPECT_EQ(siegeEvents_, 0);
  EXPECT_FALSE(war().SiegeData()->siegeIsValid);
  EXPECT_EQ(war().SiegeState(), SiegeState::SiegeNotStart);
  // The new alliance's siege is stored for it and shown from then on without asking again.
  war().OnReqSiegeInfo(siege(1));
  war().GetSiegeInfo();
  EXPECT_EQ(siegeRequests_, 1);
  EXPECT_EQ(war().SiegeData()->troops.size(), 1U);
  // Leaving it drops it at the next second's step, before any screen asks.
  alliance.SetMyAlliance(0, {}, 0);
  war().UpdateSecondSiege(1500);
  EXPECT_FALSE(war().SiegeIsValid());
  EXPECT_EQ(war().SiegeState(), SiegeState::SiegeNotStart);
}

// Every field of the stored siege is the former alliance's: each is forgotten, not only those a screen shows. The
// binding names them all, so a field added to the siege must be added here too.
TEST_F(AllianceWarControllerTest, AChangeOfAllianceForgetsEveryFieldOfTheSiege) {
  Alliance& alliance = Alliance::getInstance();
  alliance.SetMyAlliance(7, "Oakhearts", 6);
  auto full = siege(2, 3);
  full->siegeFromXCoord = 11;
  full->siegeFromYCoord = 12;
  full->siegeAttackXCoord = 13;
  full->siegeAttackYCoord = 14;
  full->siegeAttackCityName = "Ashford";
  war().OnReqSiegeInfo(full);
  const auto& [data, valid, fromX, fromY, attackX, attackY, cityName, slots, start, end, marchEnd] =
      war().Model().siege;
  ASSERT_TRUE(valid);
  ASSERT_EQ(cityName, "Ashford");
  ASSERT_EQ(slots, 3);
  alliance.SetMyAlliance(9, "Elmhearts", 6);
  war().UpdateSecondSiege(1500);
  EXPECT_EQ(*data, AlliWarDataClass::SiegeData{});
  EXPECT_FALSE(valid);
  EXPECT_EQ(std::vector({fromX, fromY, attackX, attackY, slots}), std::vector(5, 0));
  EXPECT_EQ(cityName, "");
  EXPECT_EQ(std::vector({start, end, marchEnd}), std::vector<std::int64_t>(3, 0));
}

TEST_F(AllianceWarControllerTest, AnInvalidSiegeRaisesNothingButIsWeighed) {
  war().OnReqSiegeInfo(siege(1));
  war().QuerySiegeState(1500);
  siegeEvents_ = 0;
  GameMain::adjustUnixtime(2400);
  war().OnReqSiegeInfo(makeShared<AlliWarDataClass::SiegeData>());
  EXPECT_EQ(siegeEvents_, 0);
  EXPECT_EQ(war().SiegeState(), SiegeState::SiegeNotStart);
}

TEST_F(AllianceWarControllerTest, TheWarIsOpenFromItsStartUntilItsEnd) {
  war().UpSeedWarInfo(json(R"({"warOpen":"true","warInfo":{"startTime":1000,"endTime":2000}})"));
  for (const auto& [time, open] : {std::pair{999, false}, {1000, true}, {1999, true}, {2000, false}}) {
    GameMain::adjustUnixtime(time);
    EXPECT_EQ(war().IsAllianceWarOpen(), open) << "at " << time;
  }
  war().UpSeedWarInfo(json(R"({"warOpen":1,"warInfo":{}})"));
  EXPECT_EQ(war().AllianceWarStartTime(), 0);
  EXPECT_EQ(war().AllianceWarEndTime(), 0);
  EXPECT_EQ(war().MaxTroopNumConf(), AllianceWarModel::kDefaultMaxTroops);
  war().UpSeedWarInfo(json(R"({"warOpen":0,"conf":{"maxPerTroopCnt":800},"notice":{"underAttk":1}})"));
  EXPECT_FALSE(war().IsAllianceWarSwitchOn());
  EXPECT_EQ(war().MaxTroopNumConf(), 800);
  EXPECT_TRUE(war().IsAllyCityUnderAttack());
}

TEST_F(AllianceWarControllerTest, SiegeChancesComeBackOneAStep) {
  war().UpSeedVehicles(json(R"({"aVehicleInfo":{"num":0,"base":2,"interval":100,"nextUT":1000}})"));
  war().UpdateSecondSiege(1500);
  EXPECT_EQ(war().SiegeCnt(), 1);
  EXPECT_EQ(war().SiegeCntAddTime(), 1100);
  war().UpdateSecondSiege(1500);
  EXPECT_EQ(war().SiegeCnt(), 2);
  war().UpdateSecondSiege(1500);
  EXPECT_EQ(war().SiegeCnt(), 2) << "never above the most";
  EXPECT_EQ(war().SiegeCntAddTime(), 1200);

  war().UpSeedVehicles(json(R"({"aVehicleInfo":{"num":0,"base":2,"interval":100,"nextUT":0}})"));
  war().UpdateSecondSiege(1500);
  EXPECT_EQ(war().SiegeCnt(), 0);
}

// A march against a castle spends a chance as the realm does: the clock towards the next one starts only when the
// store was full, and an empty store stays empty.
TEST_F(AllianceWarControllerTest, ASentAttackSpendsAChance) {
  war().UpSeedVehicles(json(R"({"pVehicleInfo":{"num":2,"base":2,"cost":50,"interval":600,"nextUT":0}})"));
  war().SpendAttackChance();
  EXPECT_EQ(war().AttackCnt(), 1);
  EXPECT_EQ(war().AttackCntAddTime(), 1500);
  GameMain::adjustUnixtime(1000);
  war().SpendAttackChance();
  EXPECT_EQ(war().AttackCnt(), 0);
  EXPECT_EQ(war().AttackCntAddTime(), 1500) << "the clock already runs";
  war().SpendAttackChance();
  EXPECT_EQ(war().AttackCnt(), 0);
}

TEST_F(AllianceWarControllerTest, TheDebugSwitchLeavesTheWarOn) {
  war().SetIsNetDebug(true);
  war().SetIsNetDebug(false);
  EXPECT_TRUE(war().IsAllianceWarSwitchOn());
}

TEST_F(AllianceWarControllerTest, TheSeedsSiegeHasNoNameButItsTroops) {
  const auto parsed = AllianceWarJSImpl::parseSiege(json(
      R"({"detail":{"a":{"fromPlayerId":4,"knightId":2,"unitCount":300},"b":{"fromPlayerId":3,"knightId":1,"unitCount":5}}})"));
  EXPECT_FALSE(parsed->siegeIsValid);
  ASSERT_EQ(parsed->troops.size(), 2u);
  EXPECT_EQ(parsed->troops[0].troopAmount, 300);
}

// A row whose count is missing adds up the soldiers of the kinds that the troop table knows.
TEST_F(AllianceWarControllerTest, ATroopWithoutItsCountIsSummedByKind) {
  GDS_Troop::instance().SetTroopData(R"({"ok": true, "ver": 1, "data": {"unit": {"u1": {}, "u4": {}}}})", true, false);
  const auto troop = AllianceWarNetRequest::troopOf(
      json(R"({"fromPlayerId":4,"knightId":2,"unitCount":0,"unit1Count":10,"unit4Count":5,"unit999Count":7})"));
  EXPECT_EQ(troop.troopAmount, 15);
  EXPECT_EQ(AllianceWarNetRequest::troopOf(json(R"({"unitCount":40,"unit1Count":10})")).troopAmount, 40);
  GDS_Troop::free();
}

// The system connection tells every member of the troops that join and leave the siege.
TEST_F(AllianceWarControllerTest, SiegePushesJoinAndLeaveTheList) {
  war().OnReqSiegeInfo(siege(0, 4));
  siegeEvents_ = 0;
  MsgHandler handler;
  EXPECT_EQ(handler.Opcode(), 8007);
  const auto push = [&](int code, const google::protobuf::MessageLite& body) {
    wrproto_msg_package::msg_package package;
    package.set_msgcode(code);
    package.set_mdata(body.SerializePartialAsString());
    handler.Handle(package.SerializePartialAsString());
  };
  wrproto_msg_awsiege::msg_awsiege_join join;
  join.set_fromplayerid(12);
  join.set_knightid(3);
  join.set_playername("Maud");
  join.set_unitcount(250);
  join.set_knightstar(2);
  push(9001, join);
  push(9001, join);
  ASSERT_EQ(war().SiegeData()->troops.size(), 1u);
  const SiegeTroopData& joined = war().SiegeData()->troops.front();
  EXPECT_EQ(joined.playerName, "Maud");
  EXPECT_EQ(joined.troopAmount, 250);
  EXPECT_EQ(joined.starLev, 2);
  EXPECT_EQ(war().SiegeData()->siegeSlot, 3);
  EXPECT_EQ(siegeEvents_, 1) << "the repeated join changes nothing";

  push(9003, join);
  EXPECT_EQ(siegeEvents_, 1) << "other notices are not the siege's";

  wrproto_msg_awsiege::msg_awsiege_recall recall;
  recall.set_fromplayerid(12);
  recall.set_knightid(3);
  push(9002, recall);
  EXPECT_TRUE(war().SiegeData()->troops.empty());
  EXPECT_EQ(war().SiegeData()->siegeSlot, 4);
  EXPECT_EQ(siegeEvents_, 2);
}

// A refresh during a siege brings the siege in the seed's form, which has neither the besieged castle's name nor the
// alliance's siege chances: the chances stay those of the vehicles, and the name that of the same castle.
TEST_F(AllianceWarControllerTest, ARefreshDuringASiegeKeepsItsChancesAndItsName) {
  auto started = siege(0);
  started->siegeAttackXCoord = 418;
  started->siegeAttackYCoord = 414;
  started->siegeAttackCityName = "Elmkeep";
  started->siegeCnt = 1;
  started->siegeCntAddTime = 5000;
  war().OnReqSiegeInfo(started);
  ASSERT_EQ(war().SiegeAttackCityName(), "Elmkeep");
  const auto refresh = [](int toX) {
    return json(R"({"awVehicleInfo":{"aVehicleInfo":{"num":1,"base":2,"interval":3600,"nextUT":5000}},
        "awarSiegeInfo":{"basic":{"toXCoord":)" +
                std::to_string(toX) + R"(,"toYCoord":414,"siegeBeginTS":1000,
        "siegeEndTS":2000,"marchedEtaTS":2300,"siegeSlot":4},"detail":{}}})");
  };
  war().UpSeed(refresh(418));
  EXPECT_EQ(war().SiegeCnt(), 1);
  EXPECT_EQ(war().SiegeCntAddTime(), 5000);
  EXPECT_EQ(war().SiegeAttackCityName(), "Elmkeep");
  EXPECT_EQ(war().SiegeEmptySlotNum(), 4) << "what the seed does carry is taken";
  war().UpSeed(refresh(420));
  EXPECT_EQ(war().SiegeAttackCityName(), "") << "another castle's name is not known";
  EXPECT_EQ(war().SiegeCnt(), 1);
}

// The lists are built again only when a refresh changes the siege, so that they stay scrolled where the player left
// them between refreshes.
TEST_F(AllianceWarControllerTest, ARefreshThatRepeatsTheSiegeRaisesNothing) {
  const auto refresh = [](int secondTroops) {
    return json(R"({"awarSiegeInfo":{"basic":{"toXCoord":418,"toYCoord":414,"siegeBeginTS":1000,"siegeEndTS":2000,
        "marchedEtaTS":2300,"siegeSlot":4},"detail":{"p9k1":{"fromPlayerId":9,"knightId":1,"unitCount":50},
        "p3k2":{"fromPlayerId":3,"knightId":2,"unitCount":)" +
                std::to_string(secondTroops) + "}}}}");
  };
  war().UpSeed(refresh(20));
  ASSERT_EQ(siegeEvents_, 1);
  war().UpSeed(refresh(20));
  EXPECT_EQ(siegeEvents_, 1);
  war().UpSeed(refresh(25));
  EXPECT_EQ(siegeEvents_, 2) << "a troop that changed is shown";
  ASSERT_EQ(war().SiegeData()->troops.size(), 2u);
  EXPECT_EQ(war().SiegeData()->troops[0].playerId, 3);
}

TEST(WarEventTest, HandlersAreKnownByTargetAndMethod) {
  WarEvent<int> event;
  int calls = 0;
  const int target = 0;
  event.raise(1);
  event.add({&target, "count", [&](int) { ++calls; }});
  event.add({&target, "count", [&](int) { ++calls; }});
  event.raise(1);
  EXPECT_EQ(calls, 2);
  event.remove(&target, "count");
  event.remove(&target, "other");
  event.raise(1);
  EXPECT_EQ(calls, 3);
  // A handler that removes itself still runs in the raise that was under way.
  event.add({&calls, "self", [&](int) { event.remove(&calls, "self"); }});
  event.raise(1);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(event.size(), 1u);
}

TEST(SeigeReportTest, ReadsTheBattleOfOneSide) {
  using AlliWarDataClass::SeigeReport;
  const auto report = [](const std::string& text) { return SeigeReport(JSONParse::Parse(text)); };
  const SeigeReport won =
      report(R"({"a_point":40,"p_point":7,"side":0,"side0_hp":{"a0":1000,"a1":400},"side1_hp":{"a0":800,"a1":800},)"
             R"("wall_hp":{"a0":5000,"a1":0},"anima_id":"77"})");
  EXPECT_EQ(won.TroopCost, 600);
  EXPECT_EQ(won.TroopKilled, 0);
  EXPECT_EQ(won.WallKilled, 5000);
  EXPECT_TRUE(won.IsVictory);
  EXPECT_EQ(won.AnimatorId, "77");
  EXPECT_EQ(won.AllianceHonor, 40);

  EXPECT_FALSE(report(R"({"wall_hp":{"a0":0,"a1":0}})").IsVictory);
  EXPECT_FALSE(report(R"({"wall_hp":{"a0":5000,"a1":10}})").IsVictory);
  const SeigeReport second = report(R"({"side":1,"side0_hp":{"a0":90,"a1":30},"side1_hp":{"a0":50,"a1":45}})");
  EXPECT_EQ(second.TroopCost, 5);
  EXPECT_EQ(second.TroopKilled, 60);
}

}  // namespace
}  // namespace vellgard
