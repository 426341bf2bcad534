// The tester's made-up alliance war: the phases' trees, each change applied once, and the requests answered on the
// device while the debug switch is on.
#include <gtest/gtest.h>

#include "alliance_war/AllianceWarController.h"
#include "app/GameMain.h"
#include "debug/harness/AllianceWar_Debug.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

using State = AllianceWarDebugState;
using Flavour = AllianceWarDebugSeed::Flavour;
// A small fixed clock keeps expected times easy to work out: kNow + 1000 is 51'000.
constexpr std::int64_t kNow = 50'000;

class AllianceWarDebugTest : public Sandbox {
 protected:
  void SetUp() override { GameMain::adjustUnixtime(kNow); }
  // The debug phase and the war live in singletons, so both are reset or the next test would begin
  // in this one's phase.
  void TearDown() override {
    AllianceWar_InGameDebug::OnRestart();
    AllianceWarController::OnRestart();
  }
  static AllianceWarController& war() { return AllianceWarController::Instance(); }
};

TEST_F(AllianceWarDebugTest, EachPhaseHasItsTimesAndAnEmptyTreeIsInvalid) {
  // With the clock at 50'000 the war ended at 49'900 and rewards run until 51'000. In the dotted
  // paths a number such as the 0 in "detail.0" picks an entry of a list.
  const Hash reward = AllianceWarDebugSeed::Build(State::AlliWarReward, kNow, Flavour::Stage);
  EXPECT_EQ(reward.at("allianceWar.warInfo.endTime").toLong(), kNow - 100) << "the war is already over";
  EXPECT_EQ(reward.at("allianceWar.warInfo.rewardEndTime").toLong(), kNow + 1000) << "while rewards are paid";
  EXPECT_EQ(reward.at("awarSiegeInfo.detail.0.playerName").toText(), "sdwe");
  EXPECT_EQ(reward.at("awVehicleInfo.pVehicleInfo.cost").toInt(), 50);
  const Hash sieging = AllianceWarDebugSeed::Build(State::AlliWarSieging, kNow, Flavour::InGame);
  EXPECT_EQ(sieging.at("awarSiegeInfo.basic.siegeEndTS").toLong(), kNow + 2044);
  EXPECT_EQ(sieging.at("awarSiegeInfo.basic.siegeSlot").toInt(), 2);
  EXPECT_EQ(sieging.at("awarSiegeInfo.detail.0.playerName").toText(), "dkke") << "in a game the troop never changes";
  // The cast makes a value that no named phase has; it must give an empty tree just as Invalid
  // does.
  for (const State empty : {State::Invalid, static_cast<State>(9)})
    EXPECT_TRUE(AllianceWarDebugSeed::Build(empty, kNow, Flavour::Stage).keys().empty());
}

TEST_F(AllianceWarDebugTest, PhasesAreNamedOrNumbered) {
  EXPECT_EQ(AllianceWarDebugSeed::Parse("AlliWarSieging"), State::AlliWarSieging);
  EXPECT_EQ(AllianceWarDebugSeed::Parse("4"), State::AlliWarReward);
  // Numbers beyond the last phase, unknown words and empty text give no value, so a typing mistake
  // cannot select a phase.
  for (const char* refused : {"besieged", "6", "", "12"}) EXPECT_FALSE(AllianceWarDebugSeed::Parse(refused)) << refused;
  EXPECT_EQ(AllianceWarDebugSeed::NameOf(State::AlliWarNotice), "AlliWarNotice");
}

// The tester's phase stands over the refreshes that bring the realm's war, until he sets the phase Invalid.
TEST_F(AllianceWarDebugTest, AChangedPhaseIsAppliedOnceAndStandsUntilItIsLetGo) {
  auto& debug = AllianceWar_InGameDebug::Instance();
  // Each change takes two steps: SetState names the phase and the following QueryState applies it
  // to the controller.
  debug.SetState(State::AlliWarSieging);
  debug.QueryState();
  EXPECT_TRUE(war().IsAllianceWarOpen());
  EXPECT_EQ(war().AllianceWarEndTime(), kNow + 1000);
  // Moves the clock so that a second application would show: it would put the end at 51'030
  // instead of the earlier 51'000.
  GameMain::adjustUnixtime(kNow + 30);
  debug.SetState(State::AlliWarSieging);
  debug.QueryState();
  EXPECT_EQ(war().AllianceWarEndTime(), kNow + 1000) << "the same phase is not applied twice";

  const Hash closed{{"allianceWar", Hash{{"warOpen", false}}}};
  // The refresh says that the war is closed, but it is ignored while the tester's phase stands.
  // The same tree takes effect at the end, once the phase is Invalid.
  war().UpSeed(closed);
  EXPECT_TRUE(war().IsAllianceWarOpen()) << "a refresh leaves the tester's phase";
  debug.SetState(State::AlliWarReward);
  debug.QueryState();
  // The reward phase is built from the moved clock: 50'030 less 1000 gives 49'030.
  EXPECT_EQ(war().AllianceWarEndTime(), kNow + 30 - 1000);
  debug.SetState(State::Invalid);
  debug.QueryState();
  war().UpSeed(closed);
  EXPECT_FALSE(war().IsAllianceWarSwitchOn()) << "let go, the war is the realm's again";
}

// The test stage takes a phase up only while it has a pane to show it on; one taken up without is never applied.
TEST_F(AllianceWarDebugTest, TheStageWithoutAPaneTakesThePhaseUpAndAppliesNothing) {
  auto& stage = engine::Node::create("stage").add<AllianceWar_Debug>();
  // Disabled so that the QueryState calls made by hand are the ones that count.
  stage.setEnabled(false);
  stage.state = State::AlliWarSieging;
  stage.QueryState();
  EXPECT_FALSE(war().IsAllianceWarOpen());
  stage.QueryState();
  // Sets the phase that was already taken up. Since nothing has changed, the stage does not try
  // again, and the end time stays at 0.
  stage.state = State::AlliWarSieging;
  stage.QueryState();
  EXPECT_FALSE(war().IsAllianceWarOpen()) << "the same phase again is still not applied";
  EXPECT_EQ(war().AllianceWarEndTime(), 0);
}

TEST_F(AllianceWarDebugTest, TheDebugSwitchAnswersRequestsOnTheDevice) {
  war().SetIsNetDebug(true);
  int bought = 0;
  // Adding isOk counts successful answers, so 1 means that the callback ran once, with true,
  // before the request returned.
  war().ReqBuyAlliAttackCnt([&](bool isOk) { bought += isOk; });
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(war().AttackCnt(), 3);
  EXPECT_EQ(war().MaxAttackCnt(), 5);
  war().ReqBuyAlliAttackCnt(nullptr);
  EXPECT_EQ(war().AttackCnt(), 3) << "without a callback the count is still taken";
  std::vector<std::string> ranked;
  // Rank answers arrive through the event manager rather than a callback argument, so the handler
  // must be added before the request goes out. It also checks that the page asked for, 2, comes
  // back as curPage.
  war().UIEvtManager().onReqAllianceWarRank.add({this, "rank", [&](const auto& data) {
                                                   for (const auto& row : data->data)
                                                     ranked.push_back(row.allianceName);
                                                   EXPECT_EQ(data->curPage, 2);
                                                 }});
  war().ReqAllianceHonorRank(2);
  EXPECT_EQ(ranked, (std::vector<std::string>{"IamBest", "date", "edfees"}));
  // Before any siege the answer is a valid siege on the controller's own empty target.
  war().ReqSiegeInfo();
  // Valid here says only that an answer was taken: the city name is empty and both times are 0.
  EXPECT_TRUE(war().SiegeIsValid());
  EXPECT_EQ(war().SiegeAttackCityName(), "");
  EXPECT_EQ(war().SiegeStartTime(), 0);
  EXPECT_EQ(war().SiegeEndTime(), 0);
  war().SetIsNetDebug(false);
}

}  // namespace
}  // namespace vellgard
