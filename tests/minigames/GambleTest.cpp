/*
 * Checks how the gamble game reads parsed JSON, with no screen and no frames. Each test parses a
 * literal and compares plain values: the settings tests run AdvanceGambleInfor's parser and read
 * its fields, while the others hand the Hash to static functions of GambleMenu and
 * GambleController.
 */
#include <gtest/gtest.h>

#include "core/JSONParse.h"
#include "minigames/gamble/GambleController.h"
#include "minigames/gamble/screens/GambleMenu.h"

namespace vellgard {
namespace {

TEST(GambleSettings, WithoutAnEventOnlyThePrizeListIsRead) {
  AdvanceGambleInfor settings;
  settings.parser(JSONParse::Parse(
      R"({"prizeList":{"a0":4,"a1":10005},"hasEvent":0,"itemid":77,"count":2,"endTime":9,"tokenCountFor10chains":15})"));
  EXPECT_EQ(settings.prizeList, (std::vector<int>{4, 10005}));
  // With hasEvent at 0 the event keys are passed over though they are present: endTime 9 and the
  // token count 15 leave both fields at -1, and the theme stays 1.
  EXPECT_FALSE(settings.hasActivity);
  EXPECT_FALSE(settings.isSpecialEvent);
  EXPECT_EQ(settings.endTime_shootGame, -1);
  EXPECT_EQ(settings.itemCount_specEvent_10chain, -1);
  EXPECT_EQ(settings.themeCategory, 1);
}

TEST(GambleSettings, AFestivalOfTheBowNamesItsTokenPriceAndEnd) {
  AdvanceGambleInfor settings;
  settings.parser(JSONParse::Parse(
      R"({"hasEvent":1,"token":4,"itemid":77,"count":2,"endTime":1900000000,"tokenCountFor10chains":18})"));
  EXPECT_TRUE(settings.hasActivity);
  EXPECT_EQ(settings.needToken, 4);
  EXPECT_TRUE(settings.isSpecialEvent);
  EXPECT_EQ(settings.itemId_specEvent, 77);
  EXPECT_EQ(settings.itemCount_specEvent, 2);
  EXPECT_EQ(settings.endTime_shootGame, 1900000000);
  EXPECT_EQ(settings.itemCount_specEvent_10chain, 18);
  EXPECT_EQ(settings.themeCategory, 0) << "an absent theme reads 0; the shoot game then takes the first";
}

TEST(GambleSettings, FeaturedRewardsReadTheirItemWithOrWithoutItsLetter) {
  AdvanceGambleInfor settings;
  settings.parser(JSONParse::Parse(
      R"({"hasEvent":1,"token":4,"icon":{"a0":"i10007","a1":"20001","a2":"i10006i3","a3":"i0","a4":"chest","a5":"i2"}})"));
  std::vector<int> ids;
  for (const GambleReward& reward : settings.rewardsArr) ids.push_back(reward.id);
  // Order is kept. The id ends at the first character after its digits, so i10006i3 gives 10006;
  // i0 and chest yield no item and leave no gap.
  EXPECT_EQ(ids, (std::vector<int>{10007, 20001, 10006, 2})) << "what names no item is dropped";
  for (const GambleReward& reward : settings.rewardsArr) EXPECT_FALSE(reward.picPath.empty()) << reward.id;
}

TEST(GambleBoxes, TheOtherGiftsSkipThePrizeWhereverItStands) {
  const Hash answer = JSONParse::Parse(R"({"prize":5,"boxes":{"a0":3,"a1":5,"a2":7,"a3":5,"a4":2}})");
  // The match is by value, not by place: prize 5 stands at a1 and a3, and both go. An answer
  // without boxes gives an empty list.
  EXPECT_EQ(GambleMenu::OtherGifts(answer), (std::vector<int>{3, 7, 2}));
  EXPECT_TRUE(GambleMenu::OtherGifts(JSONParse::Parse(R"({"prize":5})")).empty());
}

TEST(GambleController, TheAdvancedGameCountsAsPlayedUnlessItIsNew) {
  // Here 2 marks the new game; a missing key also counts as not played.
  EXPECT_FALSE(GambleController::CheckHasPlayedAdvanceGame(JSONParse::Parse(R"({"hasAdvanced":2})")));
  EXPECT_TRUE(GambleController::CheckHasPlayedAdvanceGame(JSONParse::Parse(R"({"hasAdvanced":1})")));
  EXPECT_FALSE(GambleController::CheckHasPlayedAdvanceGame(JSONParse::Parse(R"({})")));
}

}  // namespace
}  // namespace vellgard
