#include "Views/Common/VistaMenuPaneName.h"
#include "core/JSONParse.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "tests/ui/PaneScene.h"
#include "tutorial/feature/NewFteDisplayData.h"
#include "tutorial/feature/NewFteDisplayMgrVista.h"
#include "tutorial/feature/actions/ActionDragIndicatorVista.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

/// Draws the tutorial's pane layer in every GUI pass, as the manager does after the menus.
struct PaneLayerDriver : Component {
  PaneLayerDriver() { guiDepth = -100; }
  void OnGuiPass() override { NewFteDisplayMgrVista::Instance().Draw(); }
};

class FeaturePaneDisplay : public PaneScene {
 protected:
  FeaturePaneDisplay() {
    engine::Input::reset();
    NewFteDisplayMgrVista::Free();
    Node::create("driver").add<PaneLayerDriver>();
    target = &show<PaneButton>("{type: PaneButton, rect: [200, 560, 240, 80], text: Go}");
  }
  ~FeaturePaneDisplay() override { NewFteDisplayMgrVista::Free(); }

  Shared<NewFteDisplayData> data(const std::string& json) {
    auto record = NewFteDisplayData::BuildFromJson(JSONParse::Parse(json));
    record->traceObjGo = &target->node();
    return record;
  }

  static NewFteDisplayMgrVista& display() { return NewFteDisplayMgrVista::Instance(); }

  Ref<PaneButton> target;
  int done = 0;
};

TEST_F(FeaturePaneDisplay, TheArrowBeginsAFrameAfterTheDialogAndItsTapEndsTheStep) {
  display().ShowFteWidget(data(R"({"HasDialog": true, "DialogContent": "Common.OK", "DialogLayout": "Top",
                                   "HasGuideArrow": true,
                                   "GuideArrowLayout": "Downwards", "HasHighlightBorder": true})"),
                          [this] { ++done; });
  step();
  ASSERT_TRUE(display().DialogCom());
  EXPECT_TRUE(display().DialogCom()->IsActive());
  EXPECT_FALSE(display().GuideArrowCom()->arrowTexture->node().active());
  step(3);
  const auto arrow = display().GuideArrowCom();
  EXPECT_TRUE(arrow->arrowTexture->node().active());
  // The hand stands above the button, and its touch area covers the button with a margin.
  EXPECT_NEAR(arrow->arrowTexture->node().localPosition().x, 0, 1e-3);
  EXPECT_GT(arrow->arrowTexture->node().localPosition().y, -80);
  EXPECT_EQ(arrow->clickAreaWidget->size, Vec2(272, 112));
  EXPECT_TRUE(display().IsVisable());
  EXPECT_TRUE(static_cast<bool>(arrow->DoneDelegate()));
  // With an arrow, the dialog does not end the step.
  EXPECT_FALSE(static_cast<bool>(display().DialogCom()->DoneDelegate()));
  tap({320, 600});
  EXPECT_EQ(done, 1);
  display().HideFteWidget();
  EXPECT_FALSE(arrow->IsActive());
  EXPECT_FALSE(display().DialogCom()->IsActive());
}

// A pane grows or glides into its place as it opens: the frame and the hand are placed where it comes to rest.
TEST_F(FeaturePaneDisplay, TheWidgetsWaitForTheTracedObjectToComeToRest) {
  display().ShowFteWidget(data(R"({"HasGuideArrow": true, "GuideArrowLayout": "Downwards",
                                   "HasHighlightBorder": true})"),
                          [this] { ++done; });
  Node& moving = target->node();
  for (int frame = 0; frame < 4; ++frame) {
    moving.setLocalPosition(moving.localPosition() + Vec3(12, -6, 0));
    step();
  }
  step(4);
  const auto border = display().HighLightBorderCom()->borderTexture;
  const auto arrow = display().GuideArrowCom();
  ASSERT_TRUE(border && arrow);
  const auto rest = PaneWidget::boundsOf(moving, *border->node().parent());
  ASSERT_TRUE(rest);
  EXPECT_NEAR(border->node().localPosition().x, rest->center().x, 0.5f);
  EXPECT_NEAR(border->node().localPosition().y, rest->center().y, 0.5f);
  EXPECT_NEAR(arrow->clickAreaWidget->node().localPosition().x, rest->center().x, 0.5f);
  EXPECT_NEAR(arrow->arrowTexture->node().localPosition().x, rest->center().x, 0.5f);
}

TEST_F(FeaturePaneDisplay, SwitchedOffAndOnItShowsTheSameWidgets) {
  display().ShowFteWidget(data(R"({"HasDialog": true, "DialogContent": "Common.OK"})"), [this] { ++done; });
  step(2);
  display().Active(false);
  EXPECT_FALSE(display().IsVisable());
  display().Active(true);
  EXPECT_TRUE(display().DialogCom()->IsActive());
  EXPECT_TRUE(display().IsVisable());
}

// Between two steps the tutorial's layer stays up with its screen collider, which the run switched on at its start:
// until a widget of the next step listens, a tap on the traced button reaches neither the button nor the step.
TEST_F(FeaturePaneDisplay, ATapBeforeTheGuideListensReachesNeitherTheButtonNorTheStep) {
  int pressed = 0;
  target->onClick.add([&] { ++pressed; });
  display().EnableScreenMask(true);
  display().Active(true);
  step();
  display().ShowFteWidget(data(R"({"HasGuideArrow": true, "GuideArrowLayout": "Downwards",
                                   "HasHighlightBorder": true})"),
                          [this] { ++done; });
  tap({320, 600});
  EXPECT_EQ(pressed, 0);
  EXPECT_EQ(done, 0);
  step(3);
  ASSERT_TRUE(display().GuideArrowCom()->DoneDelegate());
  tap({320, 600});
  EXPECT_EQ(done, 1);
  EXPECT_EQ(pressed, 0) << "the step passes the tap on to the button itself";
}

// A pane with something to drag and a place to drop it on, which the step's paths name.
class FeaturePaneStep : public PaneScene {
 protected:
  static constexpr auto kPane = Views::Common::VistaMenuPaneName::AllianceCastleMenu;

  void SetUp() override {
    engine::resources::mount("panes",
                             {{Views::Common::VistaMenuPaneNameMap::pathOf(kPane) + ".yaml",
                               "{type: VistaMenuPane, children: {handle: {type: PaneWidget, rect: [100, 300, 80, 80]},"
                               " slot: {type: PaneWidget, rect: [400, 600, 120, 120]}}}"}});
    setUpMenus({});
    menus().PushMenu("EmptyMenu", {}, "trans_immediate");
    engine::Input::reset();
    NewFteDisplayMgrVista::Free();
    Node::create("driver").add<PaneLayerDriver>();
  }
  void TearDown() override {
    NewFteDisplayMgrVista::Free();
    engine::resources::unmount("panes");
    PaneScene::TearDown();
  }
};

TEST_F(FeaturePaneStep, ADragStepBegunBeforeItsPaneOpensShowsItsIndicatorOnceThePaneIsThere) {
  const std::string pane(Views::Common::nameOf(kPane));
  int done = 0;
  auto action = std::make_shared<ActionDragIndicatorVista>(NewFteDisplayData::BuildFromJson(JSONParse::Parse(
      fmt::format(R"({{"GuideAction": "GuideDragDrop", "IsVistaFte": true, "TraceUIObject": "{0}.handle",
                      "TraceDragDroppedTargetObj": "{0}.slot", "HasDragIndicator": true}})",
                  pane))));
  action->SetDoneDelegate([&](FteStepAction&) { ++done; });
  NewFteDisplayMgrVista::Instance().EnableScreenMask(true);
  NewFteDisplayMgrVista::Instance().Active(true);
  action->Begin(7);
  step(30);
  EXPECT_FALSE(action->TraceVistaObj());
  menus().PushVistaMenuPane(kPane);
  step(60);
  ASSERT_TRUE(action->TraceVistaObj());
  swipe({140, 340}, {460, 660});
  EXPECT_EQ(done, 1) << "the handle let go over its slot ends the step";
}

}  // namespace
}  // namespace vellgard
