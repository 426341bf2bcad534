// The members tab's last-login words. Without strings loaded every text reads as its key, which shows the choice.
#include <gtest/gtest.h>

#include "alliance/screens/AllianceMembers.h"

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

}  // namespace
}  // namespace vellgard
