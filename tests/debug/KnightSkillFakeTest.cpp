// The knight skill library's stand-in: its library, and unlocks that spend its points without a check.
#include <gtest/gtest.h>

#include "debug/harness/KnightSkillFakeNetRequest.h"

namespace vellgard {
namespace {

using Controllers::KnightSkillLib::KnightSkillFakeNetRequest;

// The balance runs 10,000, 6,000, 2,000, -2,000 over three unlocks at 4,000 each, and the last one
// of 100 leaves -2,100.
TEST(KnightSkillFakeTest, UnlocksSpendThePointsEvenBelowNothing) {
  KnightSkillFakeNetRequest fake;
  KNSkillLibNetReqData library;
  // The callback must run before the request returns, because the captured library is read on the
  // next line.
  fake.ReqKnightSkillLibraryData([&](const KNSkillLibNetReqData& got) { library = got; });
  EXPECT_EQ(library.unlockSkills, (std::vector<int>{1, 5}));
  EXPECT_EQ(library.totalPoint, 10'000);
  EXPECT_FALSE(library.fteItem);
  std::vector<KNSkillUnlockNetReqData> unlocks;
  for (int skill : {2, 3, 4})
    fake.ReqUnlocknightSkill(skill, 4000, [&](const KNSkillUnlockNetReqData& got) { unlocks.push_back(got); });
  ASSERT_EQ(unlocks.size(), 3u);
  EXPECT_EQ(unlocks[1].totalPoint, 2000);
  EXPECT_TRUE(unlocks[2].isUnlock);
  EXPECT_EQ(unlocks[2].totalPoint, -2000);
  EXPECT_EQ(unlocks[2].skillType, 4);
  EXPECT_EQ(unlocks[2].unlockPoint, 4000);
  // A null callback is allowed, and the cost must be taken whether or not there is anyone to tell.
  fake.ReqUnlocknightSkill(6, 100, nullptr);
  EXPECT_EQ(fake.TotalPoint(), -2100) << "an unlock without a callback still spends";
}

}  // namespace
}  // namespace vellgard
