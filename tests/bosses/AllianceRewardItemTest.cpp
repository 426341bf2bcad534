// A reward of the alliance's campaign bosses counts its time down with the game's clock, and then shows none.
#include <gtest/gtest.h>

#include "app/GameMain.h"
#include "bosses/screens/AllianceRewardItem.h"
#include "tests/support/Sandbox.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

class AllianceRewardItemTest : public Sandbox {};

TEST_F(AllianceRewardItemTest, TheTimeLeftFallsWithTheGameClockAndStopsAtNothing) {
  GameMain::adjustUnixtime(1'000);
  auto& row = engine::templates::instantiate<AllianceRewardItem>("Prefabs/bosses/AllianceRewardItem");
  row.SetRowData(Hash{{"reward", 0}, {"alive_time", 65}, {"boss_type", 1}});
  const auto timeLeft = [&] { return row.node().findDescendant("remainTime")->get<Label>()->txt; };
  EXPECT_EQ(timeLeft(), "1m5s");
  GameMain::adjustUnixtime(1'020);
  row.Update();
  EXPECT_EQ(timeLeft(), "45s");
  GameMain::adjustUnixtime(1'100);
  row.Update();
  EXPECT_EQ(timeLeft(), "0s") << "the last step shows the end";
  row.Update();
  EXPECT_EQ(timeLeft(), "") << "and then nothing";
}

}  // namespace
}  // namespace vellgard
