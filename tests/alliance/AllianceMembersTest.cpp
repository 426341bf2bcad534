// The members tab's last-login words and the rows of its boards. Without strings loaded every text reads as its key,
// which shows the choice.
#include <gtest/gtest.h>

#include "alliance/screens/AllianceMembers.h"
#include "alliance/screens/AllianceRankItem.h"
#include "core/JSONParse.h"

namespace vellgard {
namespace {

TEST(MemberLastLogin, TodayUntilADayHasPassedAndDaysFromTheSecondOn) {
  const struct {
    std::int64_t elapsed;
    const char* shown;
  } cases[]{{-5, "Alliance.MemberToday"},          {0, "Alliance.MemberToday"},
            {86'399, "Alliance.MemberToday"},      {86'400, "Alliance.MemberYesterday"},
            {172'799, "Alliance.MemberYesterday"}, {172'800, "Alliance.MemberXDaysAgo"}};
  for (const auto& one : cases) EXPECT_EQ(MemberItem::lastLoginText(one.elapsed), one.shown) << one.elapsed;
}

TEST(MemberPosition, CutToTwentyCharactersWithoutSplittingOne) {
  EXPECT_EQ(MemberItem::shownPosition("Keeper of the Eastern Gate"), "Keeper of the Easter");
  EXPECT_EQ(MemberItem::shownPosition("Marshal"), "Marshal");
  // Twenty bytes would end in the middle of the "à".
  const std::string accented = "\u00c9cuy\u00e8re d'\u00e9lite \u00e0 la r\u00e9serve";
  EXPECT_EQ(MemberItem::shownPosition(accented), "\u00c9cuy\u00e8re d'\u00e9lite \u00e0 la");
}

TEST(AllianceBoardRow, ReadsEitherBoardsKeysAndLeavesWhatIsMissingEmpty) {
  const AllianceRankObj sent(JSONParse::Parse(R"({"uid":7,"name":"Ann","ot":1,"rank":2,"nd":"-300","gd":900})"));
  EXPECT_EQ(sent.Tvuid, 7);
  EXPECT_EQ(sent.OfficeType, 1);
  EXPECT_EQ(sent.Rank, 2);
  EXPECT_EQ(sent.Rank1, "-300");
  EXPECT_EQ(sent.Rank2, "900");
  const AllianceRankObj donated(
      JSONParse::Parse(R"({"userId":8,"name":"Bert","userOfficerType":6,"point":12,"realPoint":4})"));
  EXPECT_EQ(donated.Tvuid, 8);
  EXPECT_EQ(donated.OfficeType, 6);
  EXPECT_EQ(donated.Rank1, "12");
  EXPECT_EQ(donated.Rank2, "4");
  EXPECT_EQ(donated.Rank, 0) << "no rank given";
}

}  // namespace
}  // namespace vellgard
