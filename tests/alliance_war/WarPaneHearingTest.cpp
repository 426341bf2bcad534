// A pane of the alliance war hears the war's events from its showing, or from its wait for the answer that shows
// it, until it leaves the screen, whichever way it goes; and it asks for its figures again only when they are old.
#include <gtest/gtest.h>

#include "alliance_war/AllianceWarController.h"
#include "alliance_war/panes/AllianceWarPaneBase.h"
#include "app/GameMain.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

class HearingWarPane : public AllianceWarPaneBase {
  VG_CLASS(HearingWarPane, AllianceWarPaneBase)

 public:
  int seconds = 0;
  bool RegisterUIHandler() override {
    if (!AllianceWarPaneBase::RegisterUIHandler()) return false;
    hear(events().onUpdateSecond, "second", [this](std::int64_t) { ++seconds; });
    return true;
  }
};
VG_DESCRIBE(HearingWarPane) {}

class WarPaneHearingTest : public Sandbox {
 protected:
  void SetUp() override { GameMain::adjustUnixtime(900); }
  void TearDown() override { AllianceWarController::OnRestart(); }
  static WarEvent<std::int64_t>& seconds() { return AllianceWarController::Instance().UIEvtManager().onUpdateSecond; }
};

TEST_F(WarPaneHearingTest, APaneStopsHearingTheWarHoweverItLeaves) {
  const std::pair<const char*, void (*)(HearingWarPane&)> ways[] = {
      {"hidden", [](HearingWarPane& pane) { pane.Hide(); }},
      {"hidden at once", [](HearingWarPane& pane) { pane.HideImmediately(); }},
      {"cleaned", [](HearingWarPane& pane) { pane.CleanImmediately(); }},
      // As the pane host does when the menus are swept away over the city.
      {"destroyed while shown", [](HearingWarPane& pane) { engine::destroyNodeOf(&pane); }},
  };
  for (const bool waitsForItsAnswer : {false, true}) {
    for (const auto& [way, leave] : ways) {
      const std::size_t before = seconds().size();
      auto& pane = Node::create("pane").add<HearingWarPane>();
      frames(1);
      if (waitsForItsAnswer) pane.SetInitNetReqFunc([] {});
      pane.Show();
      EXPECT_EQ(pane.IsActive(), !waitsForItsAnswer);
      seconds().raise(1);
      EXPECT_EQ(pane.seconds, 1) << way;
      leave(pane);
      frames(2);
      EXPECT_EQ(seconds().size(), before) << way << (waitsForItsAnswer ? ", waiting for its answer" : "");
    }
  }
}

// A pane shown again within ten seconds of its last answer shows what it holds; a second later it asks afresh and
// stays hidden until the answer comes.
TEST_F(WarPaneHearingTest, APaneAsksAgainOnlyOnceTenSecondsHavePassedSinceItsAnswer) {
  auto& pane = Node::create("pane").add<HearingWarPane>();
  frames(1);
  int asked = 0;
  pane.SetInitNetReqFunc([&asked] { ++asked; });
  pane.Show();
  EXPECT_EQ(asked, 1) << "the first showing always asks";
  EXPECT_FALSE(pane.IsActive());
  pane.InitNetRequestEnd();
  EXPECT_TRUE(pane.IsActive());
  const struct {
    std::int64_t later;
    bool asks;
  } showings[] = {{10, false}, {11, true}};
  for (const auto& [later, asks] : showings) {
    pane.HideImmediately();
    GameMain::adjustUnixtime(900 + later);
    pane.SetInitNetReqFunc([&asked] { ++asked; });
    asked = 0;
    pane.Show();
    EXPECT_EQ(asked, asks ? 1 : 0) << later << " s after the answer";
    EXPECT_EQ(pane.IsActive(), !asks) << later << " s after the answer";
  }
}

}  // namespace
}  // namespace vellgard
