// The rally's window keeps one countdown on its time, to a moment of the game's clock: a refresh starts it again from
// the team's new time, it stops when the window leaves the screen, and an answer that comes after it left starts none.
#include <gtest/gtest.h>

#include "app/GameMain.h"
#include "bosses/screens/RallyBossManagerWindow.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

class RallyWindowCountdownTest : public Sandbox {
 protected:
  /// A window with its time label, as the template gives it.
  static RallyBossManagerWindow& open() {
    Node& root = Node::create("RallyBossManagerWindow");
    auto& window = root.add<RallyBossManagerWindow>();
    window.lbTime = &Node::create("lbTime", &root).add<engine::PaneLabel>();
    frames(1);
    window.Show();
    return window;
  }

  static void refresh(RallyBossManagerWindow& window, std::int64_t secondsLeft) {
    RallyBossVO::RallyBossManagerWindowData data;
    data.leader = "Ann";
    data.teamNum = 1;
    data.teamMaxNum = 5;
    data.rallyCountdown = secondsLeft;
    window.RefreshByRallyBossManagerWindowData(data, 7);
  }

  /// The next seconds of the game's clock, which the stack tells the window of.
  static void pass(RallyBossManagerWindow& window, std::int64_t seconds = 1) {
    GameMain::adjustUnixtime(GameMain::unixtime() + seconds);
    window.FollowClock();
  }

  void SetUp() override { GameMain::adjustUnixtime(1'800'000'000); }
};

TEST_F(RallyWindowCountdownTest, ARefreshedWindowCountsFromTheTeamsNewTime) {
  RallyBossManagerWindow& window = open();
  refresh(window, 600);
  pass(window);
  EXPECT_EQ(window.countdownNum, 599);
  // A refused dismissal reads the team again, once each time.
  refresh(window, 540);
  refresh(window, 540);
  pass(window, 2);
  EXPECT_EQ(window.countdownNum, 538);
}

TEST_F(RallyWindowCountdownTest, TheCountdownStopsWhenTheWindowLeaves) {
  const std::pair<const char*, void (*)(RallyBossManagerWindow&)> ways[] = {
      {"hidden", [](RallyBossManagerWindow& pane) { pane.Hide(); }},
      {"hidden at once", [](RallyBossManagerWindow& pane) { pane.HideImmediately(); }},
  };
  for (const auto& [way, leave] : ways) {
    RallyBossManagerWindow& window = open();
    refresh(window, 600);
    leave(window);
    pass(window, 5);
    EXPECT_EQ(window.countdownNum, 600) << way;
  }
}

TEST_F(RallyWindowCountdownTest, AnAnswerAfterTheWindowLeftStartsNoCountdown) {
  RallyBossManagerWindow& window = open();
  window.Hide();
  // The team read again after a refused dismissal answers once the window has gone.
  refresh(window, 600);
  pass(window);
  EXPECT_EQ(window.countdownNum, 600);
  EXPECT_TRUE(window.lbTime->text.empty()) << "nothing was written";
  // Shown again, it counts down on the next answer.
  window.Show();
  refresh(window, 540);
  pass(window);
  EXPECT_EQ(window.countdownNum, 539);
}

}  // namespace
}  // namespace vellgard
