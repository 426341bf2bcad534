// The feature tutorials by the realm's rules: which are finished, progress kept at its furthest step, and rewards
// handed out once, at the first finish.
#include <gtest/gtest.h>

#include "tests/realm/RuleBook.h"

namespace realm {
namespace {

constexpr int kHammer = 5001, kOre = 5101;

class FeatureTutorials : public RuleBook {
 protected:
  Json call(const std::string& fields) { return RuleBook::call("fteT.php", fields); }
  bool refused(const std::string& fields) { return RuleBook::refused("fteT.php", fields); }
};

TEST_F(FeatureTutorials, ANewRulerHasFinishedNone) {
  join(Scenario::Beginner);
  EXPECT_EQ(call("act=list")["steps"]["t10002"], 0);
}

TEST_F(FeatureTutorials, AVeteranHasFinishedThemAll) {
  join(Scenario::Established);
  EXPECT_EQ(call("act=list")["steps"]["t10002"], 1);
  EXPECT_EQ(call("act=progress&system=100&branch=2&step=1000203")["succ"], 0);
  EXPECT_FALSE(call("act=finish&system=100&branch=2").contains("items"));
}

TEST_F(FeatureTutorials, ProgressKeepsTheFurthestStepOfItsOwnTutorial) {
  join(Scenario::Fresh);
  EXPECT_EQ(call("act=progress&system=100&branch=2&step=1000205")["succ"], 1);
  EXPECT_EQ(call("act=progress&system=100&branch=2&step=1000205")["succ"], 1) << "the same step again is no harm";
  // The tutorial played again from its start in a later game.
  EXPECT_EQ(call("act=progress&system=100&branch=2&step=1000203")["succ"], 1);
  Amount furthest = 0;
  play([&](World& world) { furthest = integer(world.playerOfDevice("one")->seed(), "fteT.tutorials.10002.step"); });
  EXPECT_EQ(furthest, 5) << "an earlier step does not take the progress back";
  EXPECT_TRUE(refused("act=progress&system=100&branch=2&step=900203")) << "a step of another tutorial";
  EXPECT_TRUE(refused("act=progress&system=100&branch=2&step=1000200"));
  EXPECT_TRUE(refused("act=progress&system=7&branch=7&step=70701")) << "no such tutorial";
  EXPECT_TRUE(refused("act=finish&system=7&branch=7"));
}

TEST_F(FeatureTutorials, AFinishCreditsTheRewardsOnceAndEndsTheTutorial) {
  join(Scenario::Fresh);
  const Amount hammers = items(kHammer), ores = items(kOre);
  const Json first = call("act=finish&system=100&branch=2");
  EXPECT_EQ(first["succ"], 1);
  EXPECT_EQ(first["items"]["i5001"], 3);
  EXPECT_EQ(first["items"]["i5101"], 5);
  EXPECT_EQ(items(kHammer), hammers + 3);
  EXPECT_EQ(items(kOre), ores + 5);
  const Json again = call("act=finish&system=100&branch=2");
  EXPECT_EQ(again["succ"], 0);
  EXPECT_EQ(items(kHammer), hammers + 3);
  EXPECT_EQ(call("act=list")["steps"]["t10002"], 1);
  // Steps reported after the finish, as by a tutorial that says it is finished at its first step, are taken and
  // change nothing; a step of another tutorial is still refused.
  EXPECT_EQ(call("act=progress&system=100&branch=2&step=1000205")["succ"], 0);
  EXPECT_EQ(call("act=finish&system=100&branch=2")["succ"], 0);
  EXPECT_EQ(items(kHammer), hammers + 3);
  EXPECT_EQ(call("act=list")["steps"]["t10002"], 1);
  EXPECT_TRUE(refused("act=progress&system=100&branch=2&step=900205"));
}

}  // namespace
}  // namespace realm
