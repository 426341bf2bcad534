// The figures of a castle battle's report, its title, and its replay button.
#include <gtest/gtest.h>

#include "alliance_war/replay/AllianceWarReportView.h"
#include "app/Datas.h"
#include "tests/support/Sandbox.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

using Views::AllianceWar::AllianceWarReportView;

class WarReportViewTest : public Sandbox {
 protected:
  // The view sits on the "contentPane" node, not on the root of the pop-up. Each call builds a new
  // pop-up, so a case starts without the texts of the one before.
  AllianceWarReportView& view() {
    Node& pop = build("template: Prefabs/Vista/AllianceWar/Replay/AllianceWarReportPop");
    return *pop.findDescendant("contentPane")->get<AllianceWarReportView>();
  }
  static std::string text(AllianceWarReportView& shown, const char* name) {
    return shown.node().findDescendant(name)->get<engine::PaneLabel>()->text;
  }
  // Gives all five figures the same value, so one expected text serves for every label. An empty
  // replay id stands for a battle without a recording.
  static AlliWarDataClass::SeigeReport report(std::int64_t each, bool won, std::string replay) {
    AlliWarDataClass::SeigeReport figures;
    figures.AllianceHonor = figures.PersonalHonor = figures.TroopCost = figures.TroopKilled = figures.WallKilled = each;
    figures.IsVictory = won;
    figures.AnimatorId = std::move(replay);
    return figures;
  }
};

TEST_F(WarReportViewTest, FiguresBelowOneReadNoneAndTheTitleTellsTheOutcome) {
  // Expected texts come from the same string table as the view's, so the test holds no wording of
  // its own.
  const std::string none = Datas::getArString("Common.None");
  struct Case {
    std::int64_t each;
    bool won;
    std::string figure, title;
  };
  // 0 and -4 both read as the "none" text, and 1 is the smallest figure shown as a number.
  for (const Case& c : {Case{0, false, none, "Allw.ReportNotComplete"}, Case{-4, false, none, "Allw.ReportNotComplete"},
                        Case{1, true, "1", "Allw.ReportVictory"}}) {
    auto& shown = view();
    shown.OnInitWithData(Value::box(report(c.each, c.won, "77")));
    for (const char* value : {"alcHonorVal", "personalHonorVal", "troopCostVal", "troopKillVal", "wallKillVal"})
      EXPECT_EQ(text(shown, value), c.figure) << value << " of " << c.each;
    EXPECT_EQ(text(shown, "statusTitle"), Datas::getArString(c.title)) << c.each;
  }
}

TEST_F(WarReportViewTest, ABattleWithoutARecordingGreysItsReplayAndPlaysNothing) {
  auto& shown = view();
  // A victory with figures of 5, so the disabled button can only come from the empty replay id.
  shown.OnInitWithData(Value::box(report(5, true, "")));
  EXPECT_EQ(text(shown, "alcHonorVal"), "5");
  const auto* replay = shown.node().findDescendant("replyButton")->get<engine::PaneButton>();
  EXPECT_FALSE(replay->isEnabled());
  // Replay() is called directly, past the disabled button, so the method itself has to refuse: the
  // top menu must be the same before and after.
  const auto before = MenuMgr::Instance().Top();
  shown.Replay();
  EXPECT_EQ(MenuMgr::Instance().Top(), before);

  // Another report that has one brings the button back.
  shown.OnInitWithData(Value::box(report(5, true, "77")));
  // The button pointer was taken before the second OnInitWithData, which refills the same view, so
  // this shows the disabled state is undone on reuse.
  EXPECT_TRUE(replay->isEnabled());
}

}  // namespace
}  // namespace vellgard
