// The rally's window keeps one countdown on its time: a refresh starts it again from the team's new time, it
// stops when the window leaves the screen, and an answer that comes after it left starts none.
#include <gtest/gtest.h>

#include "bosses/screens/RallyBossManagerWindow.h"
#include "engine/runtime/Task.h"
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

  static std::size_t countdowns(const RallyBossManagerWindow& window) {
    frames(2);
    return engine::tasks::count(window);
  }
};

TEST_F(RallyWindowCountdownTest, ARefreshedWindowKeepsOneCountdown) {
  RallyBossManagerWindow& window = open();
  ASSERT_EQ(countdowns(window), 0u);
  refresh(window, 600);
  EXPECT_EQ(countdowns(window), 1u);
  // A refused dismissal reads the team again, once each time.
  refresh(window, 540);
  refresh(window, 540);
  EXPECT_EQ(countdowns(window), 1u);
  EXPECT_EQ(window.countdownNum, 540);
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
    EXPECT_EQ(countdowns(window), 0u) << way;
  }
}

TEST_F(RallyWindowCountdownTest, AnAnswerAfterTheWindowLeftStartsNoCountdown) {
  RallyBossManagerWindow& window = open();
  window.Hide();
  // The team read again after a refused dismissal answers once the window has gone.
  refresh(window, 600);
  EXPECT_EQ(countdowns(window), 0u);
  // Shown again, it counts down on the next answer.
  window.Show();
  refresh(window, 540);
  EXPECT_EQ(countdowns(window), 1u);
}

}  // namespace
}  // namespace vellgard
