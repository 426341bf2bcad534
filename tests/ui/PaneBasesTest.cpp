// The pane layer's building blocks on their own: showing, hiding, their hooks and their zoom; and the dialogs' layout.
#include <gmock/gmock.h>

#include "Views/Common/VistaDialogs.h"
#include "Views/Common/VistaInput.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "Views/Common/VistaPaneAnimationCom.h"
#include "tests/ui/PaneScene.h"

namespace vellgard::Views::Common {
namespace {

/// How often a pane of the two kinds below has left the screen, whatever became of it since.
int leftScreen = 0;

class LeavingPane : public VistaPaneBase {
  VG_CLASS(LeavingPane, VistaPaneBase)
  void OnLeaveScreen() override { ++leftScreen; }
};
VG_DESCRIBE(LeavingPane) {}

class LeavingMenuPane : public VistaMenuPane {
  VG_CLASS(LeavingMenuPane, VistaMenuPane)
  void OnLeaveScreen() override { ++leftScreen; }
};
VG_DESCRIBE(LeavingMenuPane) {}

constexpr auto kLeavingMenuPane = VistaMenuPaneName::AllianceCastleMenu;

class PaneBases : public PaneScene {
 protected:
  void SetUp() override {
    // The pane name is borrowed: mounting a template at its path makes PushVistaMenuPane build a
    // LeavingMenuPane. This has to come before any push of that name.
    engine::resources::mount("panes", {{VistaMenuPaneNameMap::pathOf(kLeavingMenuPane) + ".yaml",
                                        "template: Prefabs/Vista/Component/FullPane\ntype: LeavingMenuPane"}});
    setUpMenus({});
    // A menu at the bottom of the stack, so that popping the host above it leaves something to
    // return to.
    menus().PushMenu("EmptyMenu", {}, "trans_immediate");
    leftScreen = 0;
  }
  ~PaneBases() override { engine::resources::unmount("panes"); }

  /// A pane that fades as it hides, so that a second way out can come while the first is under way.
  static LeavingPane& fadingPane() {
    return show<LeavingPane>(
        "{type: LeavingPane, components: [{type: VistaPaneAnimationComInOut, enabled: false}], animationCom: '@'}");
  }
  template <class Pane>
  static Ref<Pane> push(VistaMenuPaneName pane) {
    return menus().PushVistaMenuPane(pane)->get<Pane>();
  }
};

TEST_F(PaneBases, HooksRunOnceAndACleanedPaneNeverReportsItsHideEnd) {
  auto& pane = show<VistaPaneBase>(
      "{type: VistaPaneBase, components: [{type: VistaPaneAnimationComInOut, enabled: "
      "false}], animationCom: '@'}");
  int started = 0, ended = 0;
  pane.RegistShowStartEvt([&] { ++started; });
  pane.Show();
  pane.Show();
  EXPECT_EQ(started, 1);
  // Registered while the pane is already shown, so it waits for the next Show. There the count
  // goes from 1 to 2, not 3, because the first hook does not run again.
  pane.RegistShowStartEvt([&] { ++started; });
  pane.Hide();
  // Added after Hide and still heard: the hide ends only when the animation does, within the 40
  // steps below.
  pane.RegistHideEndEvt([&](VistaPaneBase&) { ++ended; });
  step(40);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(pane.IsActive());
  // Hidden while hidden: at once, hook and all.
  pane.RegistHideEndEvt([&](VistaPaneBase&) { ++ended; });
  pane.Hide();
  EXPECT_EQ(ended, 2);
  pane.Show();
  EXPECT_EQ(started, 2);
  // The Ref turns null once the pane is destroyed, so it can be asked afterwards, when the plain
  // reference must no longer be used.
  const Ref<VistaPaneBase> kept = pane;
  pane.RegistHideEndEvt([&](VistaPaneBase&) { ++ended; });
  pane.HideAndClean();
  step(40);
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(kept);
}

TEST_F(PaneBases, EveryWayOffTheScreenLeavesItOnceHoweverOftenItIsTaken) {
  // Each way is tried first and second, which gives 25 pairs, among them each way followed by
  // itself.
  const std::pair<const char*, void (*)(LeavingPane&)> ways[] = {
      {"Hide", [](LeavingPane& pane) { pane.Hide(); }},
      {"HideAndClean", [](LeavingPane& pane) { pane.HideAndClean(); }},
      {"HideImmediately", [](LeavingPane& pane) { pane.HideImmediately(); }},
      {"CleanImmediately", [](LeavingPane& pane) { pane.CleanImmediately(); }},
      {"destroyed", [](LeavingPane& pane) { engine::destroyNodeOf(&pane); }},
  };
  for (const auto& [first, firstWay] : ways) {
    for (const auto& [then, thenWay] : ways) {
      leftScreen = 0;
      const Ref<LeavingPane> pane = fadingPane();
      pane->Show();
      step(10);
      firstWay(*pane);
      // A fade has hardly begun.
      step(2);
      // The count is already 1 here, two steps into a fade: leaving is reported when the hide
      // starts, not when it ends.
      EXPECT_EQ(leftScreen, 1) << first;
      // The first way may have destroyed the pane already, and then there is nothing left for a
      // second one.
      if (pane) thenWay(*pane);
      step(40);
      // A pane that was merely hidden still exists. Destroying it must not count as leaving again,
      // and it clears the scene for the next pair.
      if (pane) engine::destroyNodeOf(pane.get());
      step(2);
      EXPECT_EQ(leftScreen, 1) << first << ", then " << then;
    }
  }
}

TEST_F(PaneBases, APaneNeverShownNeverLeavesAndOneShownAgainLeavesAgain) {
  Ref<LeavingPane> pane = fadingPane();
  pane->Hide();
  pane->HideImmediately();
  step(40);
  engine::destroyNodeOf(pane.get());
  step(2);
  EXPECT_EQ(leftScreen, 0);

  pane = fadingPane();
  pane->Show();
  pane->Hide();
  step(2);
  // Back while it fades: on the screen again, and it leaves again.
  pane->Show();
  // Long enough for the interrupted fade to have run out. Had Show not called it off, its end
  // would have made the pane inactive.
  step(40);
  EXPECT_TRUE(pane->IsActive());
  EXPECT_EQ(leftScreen, 1);
  pane->HideImmediately();
  pane->Show();
  pane->CleanImmediately();
  step(2);
  // One for the Hide that was interrupted, one for HideImmediately, one for CleanImmediately; each
  // had a Show before it.
  EXPECT_EQ(leftScreen, 3);
}

TEST_F(PaneBases, APaneSweptAwayWithItsHostWhileShownLeavesOnce) {
  const Ref<LeavingMenuPane> pane = push<LeavingMenuPane>(kLeavingMenuPane);
  step(20);
  ASSERT_TRUE(pane && pane->IsActive());
  EXPECT_EQ(leftScreen, 0);
  // The host goes with the menus over the city, and destroys its panes without hiding them.
  menus().PopMenu();
  settle();
  EXPECT_FALSE(pane);
  EXPECT_EQ(leftScreen, 1);
}

TEST_F(PaneBases, AZoomCutShortShrinksBackTheWayItCame) {
  auto& pane = show<VistaPaneBase>(
      "{type: VistaPaneBase, components: [{type: VistaPaneAnimationComInOut, enabled: "
      "false}], animationCom: '@'}");
  pane.Show();
  step(3);
  // Three steps in, the zoom is still below full size. A hide that began from scale 1 instead of
  // from here would make the pane jump up, and the next check would see a larger scale.
  const float opened = pane.node().localScale().x;
  EXPECT_LT(opened, 1);
  pane.Hide();
  step(1);
  EXPECT_LT(pane.node().localScale().x, opened);
  step(40);
  pane.Show();
  step(40);
  EXPECT_FLOAT_EQ(pane.node().localScale().x, 1);
  pane.Hide();
  step(40);
  EXPECT_FLOAT_EQ(pane.node().localScale().x, 0.2f);
}

TEST_F(PaneBases, TheTwoTextDialogLaysItselfOutForItsHeight) {
  auto& dialog = show<Dialog_TwoContent>("{template: Prefabs/Vista/Component/Dialog_TwoContent}");
  dialog.Init();
  EXPECT_EQ(dialog.titleLab->node().localPosition(), Vec3(0, 182, 0));
  EXPECT_EQ(dialog.content2Lab->node().localPosition(), Vec3(0, -60, 0));
  EXPECT_EQ(dialog.okBtn->node().localPosition(), Vec3(-144, -154, 0));
  EXPECT_EQ(dialog.cancelBtn->node().localPosition(), Vec3(144, -154, 0));
  EXPECT_EQ(dialog.closeBtn->node().localPosition(), Vec3(266, 186, 0));
  EXPECT_EQ(dialog.frameBgSp->size.y, 464);
  EXPECT_EQ(dialog.bottomBgTex->size.y, 454);
  // An odd height has no whole half, yet the places expected are whole numbers: the title comes
  // down from 182 to 103.
  dialog.SetHaveTwoContent(false).SetDialogHeight(301);
  EXPECT_EQ(dialog.titleLab->node().localPosition(), Vec3(0, 103, 0));
  EXPECT_EQ(dialog.content1Lab->node().localPosition(), Vec3(-264, 22, 0));
}

TEST_F(PaneBases, AQuestionClosedByTheBackKeyIsCancelledOnce) {
  const auto dialog = push<ConfirmDialogCS>(VistaMenuPaneName::ConfirmDialog);
  int agreed = 0, declined = 0;
  dialog->OkDelegation = [&] { ++agreed; };
  dialog->CancelDelegation = [&] { ++declined; };
  dialog->HaveRightBtn(false);
  // With the right button gone, the one that remains stands in the middle, at x 0.
  EXPECT_EQ(dialog->okBtn->node().localPosition(), Vec3(0, -100, 0));
  step(40);
  menus().goBack();
  // The second press comes with no step in between, while the dialog is still on its way out. It
  // must not call CancelDelegation again.
  menus().goBack();
  step(40);
  EXPECT_EQ(agreed, 0);
  EXPECT_EQ(declined, 1);
  EXPECT_FALSE(dialog);
}

}  // namespace
}  // namespace vellgard::Views::Common
