// The war's reward as stored on the device for the ruler and world that claimed it, and the siege's chance count.
#include <gtest/gtest.h>

#include "alliance_war/panes/AllianceWarPaneBase.h"
#include "alliance_war/panes/HonourPanes.h"
#include "app/Datas.h"
#include "engine/device/Preferences.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

class WarRewardStore : public Sandbox {};

TEST_F(WarRewardStore, TheClaimedRewardIsShownFromItsStoredCopy) {
  AlliWarDataClass::RewardData reward;
  EXPECT_FALSE(AllianceWarRewardPane::GetRewardDataFromLocal(reward)) << "nothing is stored yet";
  reward.awardState = AlliWarDataClass::RewardData::AwardState::notClaimed;
  reward.totalHonor = 120;
  reward.convertedAP = 12;
  reward.allianceBonus = {{.iconId = 1001, .num = 3}};
  AllianceWarRewardPane::SaveRewardDataToLocal(reward);
  AlliWarDataClass::RewardData read;
  ASSERT_TRUE(AllianceWarRewardPane::GetRewardDataFromLocal(read));
  EXPECT_EQ(read.totalHonor, 120);
  EXPECT_EQ(read.convertedAP, 12);
  ASSERT_EQ(read.allianceBonus.size(), 1u);
  EXPECT_EQ(read.allianceBonus[0].iconId, 1001);
  EXPECT_EQ(read.allianceBonus[0].num, 3);
  engine::preferences::setString(AllianceWarRewardPane::SaveKey(), "{not json");
  EXPECT_FALSE(AllianceWarRewardPane::GetRewardDataFromLocal(read));
  EXPECT_EQ(read.totalHonor, 0);
}

TEST_F(WarRewardStore, AClaimedRewardShowsTheAnswersFiguresAndTheStoredCopyOnlyWhenTheAnswerHasNone) {
  using State = AlliWarDataClass::RewardData::AwardState;
  AlliWarDataClass::RewardData answer;
  answer.awardState = State::haveClaimed;
  answer.totalHonor = 155;
  answer.convertedAP = 15;
  answer.allianceBonus = {{.iconId = 1001, .num = 2}};
  // Claimed on another device: nothing is stored here, and the answer's figures stand.
  AlliWarDataClass::RewardData shown = AllianceWarRewardPane::RewardShown(answer);
  EXPECT_EQ(shown.totalHonor, 155);
  EXPECT_EQ(shown.convertedAP, 15);
  ASSERT_EQ(shown.allianceBonus.size(), 1u);
  // An earlier war's copy does not stand for this one's figures.
  AlliWarDataClass::RewardData earlier;
  earlier.awardState = State::notClaimed;
  earlier.totalHonor = 40;
  AllianceWarRewardPane::RewardShown(earlier);
  EXPECT_EQ(AllianceWarRewardPane::RewardShown(answer).totalHonor, 155);
  // A claimed answer without figures is shown from the copy stored while it waited.
  AlliWarDataClass::RewardData bare;
  bare.awardState = State::haveClaimed;
  shown = AllianceWarRewardPane::RewardShown(bare);
  EXPECT_EQ(shown.totalHonor, 40);
}

TEST_F(WarRewardStore, AnotherRulerOrWorldOnTheDeviceNeverSeesTheStoredCopy) {
  using State = AlliWarDataClass::RewardData::AwardState;
  Datas& datas = Datas::Instance();
  const int worldBefore = datas.worldid(), rulerBefore = datas.tvuid();
  datas.setWorldid(1);
  datas.setTvuid(1001);
  AlliWarDataClass::RewardData mine;
  mine.awardState = State::notClaimed;
  mine.totalHonor = 1234;
  AllianceWarRewardPane::RewardShown(mine);
  AlliWarDataClass::RewardData bare;
  bare.awardState = State::haveClaimed;
  datas.setTvuid(1007);
  EXPECT_EQ(AllianceWarRewardPane::RewardShown(bare).totalHonor, 0) << "another ruler";
  datas.setTvuid(1001);
  datas.setWorldid(2);
  EXPECT_EQ(AllianceWarRewardPane::RewardShown(bare).totalHonor, 0) << "his character in another world";
  datas.setWorldid(1);
  EXPECT_EQ(AllianceWarRewardPane::RewardShown(bare).totalHonor, 1234) << "his own, back in his world";
  datas.setWorldid(worldBefore);
  datas.setTvuid(rulerBefore);
}

// A reward stored by a version that kept one copy for the whole device: the first ruler who reads without a copy of
// his own takes it, and the device-wide key is gone, so no other ruler reads it after him.
TEST_F(WarRewardStore, ACopyUnderTheDeviceWideKeyMovesToTheFirstRulerWhoReads) {
  namespace preferences = engine::preferences;
  using State = AlliWarDataClass::RewardData::AwardState;
  Datas& datas = Datas::Instance();
  const int worldBefore = datas.worldid(), rulerBefore = datas.tvuid();
  datas.setWorldid(1);
  datas.setTvuid(1001);
  preferences::setString(
      AllianceWarRewardPane::AWARD_SAVE_KEY,
      R"({"awardState":0,"totalHonor":321,"convertedAP":32,"allianceBonus":[{"iconId":1001,"num":2}]})");
  AlliWarDataClass::RewardData bare;
  bare.awardState = State::haveClaimed;
  const AlliWarDataClass::RewardData shown = AllianceWarRewardPane::RewardShown(bare);
  EXPECT_EQ(shown.totalHonor, 321);
  EXPECT_EQ(shown.convertedAP, 32);
  ASSERT_EQ(shown.allianceBonus.size(), 1u);
  EXPECT_FALSE(preferences::has(AllianceWarRewardPane::AWARD_SAVE_KEY));
  EXPECT_TRUE(preferences::has(AllianceWarRewardPane::SaveKey()));
  datas.setTvuid(1007);
  EXPECT_EQ(AllianceWarRewardPane::RewardShown(bare).totalHonor, 0) << "another ruler after him";
  // A ruler with a copy of his own keeps it, and leaves a device-wide one as it is.
  datas.setTvuid(1001);
  preferences::setString(AllianceWarRewardPane::AWARD_SAVE_KEY, R"({"awardState":0,"totalHonor":5})");
  EXPECT_EQ(AllianceWarRewardPane::RewardShown(bare).totalHonor, 321);
  EXPECT_TRUE(preferences::has(AllianceWarRewardPane::AWARD_SAVE_KEY));
  datas.setWorldid(worldBefore);
  datas.setTvuid(rulerBefore);
}

TEST(SiegeCountTest, OneOrTwoDigitsAndNothingAbove99) {
  auto& tens = Node::create("tens").add<engine::PaneImage>();
  auto& units = Node::create("units").add<engine::PaneImage>();
  const struct {
    int count;
    std::string tens, units;  ///< The pictures shown; empty for a hidden one.
  } cases[]{{7, "7", ""}, {12, "1", "2"}, {100, "1", "2"}, {0, "0", ""}};
  for (const auto& step : cases) {
    AllianceWarPaneBase::DrawSiegeCount(tens, units, step.count);
    EXPECT_EQ(tens.pictureName(), step.tens) << step.count;
    EXPECT_EQ(units.node().active() ? units.pictureName() : "", step.units) << step.count;
  }
}

}  // namespace
}  // namespace vellgard
