// The pane layer's building blocks on their own: showing, hiding, their hooks and their zoom; and the dialogs' layout.
#include <gmock/gmock.h>

#include "Views/Common/VistaDialogs.h"
#include "Views/Common/VistaInput.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "Views/Common/VistaPaneAnimationCom.h"
#include "tests/ui/PaneScene.h"

namespace vellgard::Views::Common {
namespace {

class PaneBases : public PaneScene {
 protected:
  void SetUp() override {
    setUpMenus({});
    menus().PushMenu("EmptyMenu", {}, "trans_immediate");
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
  pane.RegistShowStartEvt([&] { ++started; });
  pane.Hide();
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
  const Ref<VistaPaneBase> kept = pane;
  pane.RegistHideEndEvt([&](VistaPaneBase&) { ++ended; });
  pane.HideAndClean();
  step(40);
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(kept);
}

TEST_F(PaneBases, AZoomCutShortShrinksBackTheWayItCame) {
  auto& pane = show<VistaPaneBase>(
      "{type: VistaPaneBase, components: [{type: VistaPaneAnimationComInOut, enabled: "
      "false}], animationCom: '@'}");
  pane.Show();
  step(3);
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
  EXPECT_EQ(dialog->okBtn->node().localPosition(), Vec3(0, -100, 0));
  step(40);
  menus().goBack();
  menus().goBack();
  step(40);
  EXPECT_EQ(agreed, 0);
  EXPECT_EQ(declined, 1);
  EXPECT_FALSE(dialog);
}

}  // namespace
}  // namespace vellgard::Views::Common
