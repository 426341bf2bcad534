#include "Views/Common/VistaMenuPaneName.h"
#include "core/JSONParse.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweener.h"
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

// The frame's top lies the layout's share of the screen below the top, half its height (cut to whole units) above
// the dialog's middle; an unknown layout leaves the dialog where it stood.
TEST_F(FeaturePaneDisplay, TheDialogStandsByItsLayoutAndShowsOnlyTheArrowsItIsAskedFor) {
  display().InitRender();
  const auto dialog = display().DialogCom();
  ASSERT_TRUE(dialog && dialog->borderTexture);
  struct Case {
    const char* layout;
    float frame, y;
  };
  for (const Case c : {Case{"Center", 300, -54}, Case{"Center", 301, -54}, Case{"Top", 260, 480 - 96 - 130},
                       Case{"Bottom", 260, 480 - 672 - 130}, Case{"Sideways", 260, 480 - 672 - 130}}) {
    dialog->borderTexture->size.y = c.frame;
    dialog->Show();
    dialog->Begin(data(fmt::format(R"({{"HasDialog": true, "HasNextArrow": false, "DialogContent": "Common.OK",
                                        "DialogLayout": "{}"}})",
                                   c.layout)));
    EXPECT_FLOAT_EQ(dialog->node().localPosition().y, c.y) << c.layout << " " << c.frame;
    EXPECT_FALSE(dialog->nextArrowTexture->node().active());
    EXPECT_FALSE(dialog->preArrowTexture->node().active());
    EXPECT_FALSE(dialog->playBtnGo->active());
  }
  dialog->Begin(data(R"({"HasDialog": true, "HasPlayButton": true, "DialogContent": "Common.OK"})"));
  EXPECT_TRUE(dialog->nextArrowTexture->node().active());
  EXPECT_FALSE(dialog->preArrowTexture->node().active());
  EXPECT_TRUE(dialog->playBtnGo->active());
}

// An upward hand stands below its target by its half height and ten units, and rocks ten units up towards it.
TEST_F(FeaturePaneDisplay, AnUpwardHandStandsBelowItsTargetAndRocksTowardsIt) {
  display().ShowFteWidget(data(R"({"HasGuideArrow": true, "GuideArrowLayout": "Upwards"})"), [this] { ++done; });
  step(4);
  const auto arrow = display().GuideArrowCom();
  ASSERT_TRUE(arrow);
  const Node& hand = arrow->arrowTexture->node();
  const auto bounds = PaneWidget::boundsOf(target->node(), *hand.parent());
  ASSERT_TRUE(bounds);
  const float below = bounds->min.y - arrow->arrowTexture->size.y / 2 - 10;
  const auto* rock = hand.get<engine::PositionTweener>();
  ASSERT_TRUE(rock);
  EXPECT_NEAR(rock->from.y, below, 1e-3);
  EXPECT_NEAR(rock->to.y, below + 10, 1e-3);
  EXPECT_NEAR(rock->from.x, bounds->center().x, 1e-3);
  EXPECT_EQ(rock->repeat, engine::Repeat::PingPong);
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

  /// The step that drags the pane's handle onto its slot, over the tutorial's layer; it counts in `done`.
  std::shared_ptr<ActionDragIndicatorVista> dragHandleOntoSlot() {
    auto action = std::make_shared<ActionDragIndicatorVista>(NewFteDisplayData::BuildFromJson(JSONParse::Parse(
        fmt::format(R"({{"GuideAction": "GuideDragDrop", "IsVistaFte": true, "TraceUIObject": "{0}.handle",
                        "TraceDragDroppedTargetObj": "{0}.slot", "HasDragIndicator": true}})",
                    Views::Common::nameOf(kPane)))));
    action->SetDoneDelegate([this](FteStepAction&) { ++done; });
    NewFteDisplayMgrVista::Instance().EnableScreenMask(true);
    NewFteDisplayMgrVista::Instance().Active(true);
    return action;
  }

  int done = 0;
};

TEST_F(FeaturePaneStep, ADragStepBegunBeforeItsPaneOpensShowsItsIndicatorOnceThePaneIsThere) {
  const auto action = dragHandleOntoSlot();
  action->Begin(7);
  step(30);
  EXPECT_FALSE(action->TraceVistaObj());
  menus().PushVistaMenuPane(kPane);
  step(60);
  ASSERT_TRUE(action->TraceVistaObj());
  swipe({140, 340}, {460, 660});
  EXPECT_EQ(done, 1) << "the handle let go over its slot ends the step";
}

// Over its target the dragged object lights the target's glow, and only there; let go elsewhere it brings the hand
// back and the step waits.
TEST_F(FeaturePaneStep, TheTargetGlowsWhileTheObjectIsOverItAndALetGoElsewhereShowsTheHandAgain) {
  const auto action = dragHandleOntoSlot();
  menus().PushVistaMenuPane(kPane);
  action->Begin(7);
  step(60);
  const auto indicator = NewFteDisplayMgrVista::Instance().DragIndicatorCom();
  ASSERT_TRUE(indicator && indicator->dragInTargetHintTex && indicator->hintGo);
  const Node &glow = indicator->dragInTargetHintTex->node(), &hand = *indicator->hintGo;
  EXPECT_TRUE(hand.active());
  EXPECT_FALSE(glow.active());
  engine::Input::postFingerDown(0, {140, 340});
  step(2);
  EXPECT_FALSE(hand.active()) << "the hand steps aside while the player drags";
  engine::Input::postFingerMove(0, {460, 660});
  step(4);
  EXPECT_TRUE(glow.active());
  engine::Input::postFingerMove(0, {300, 200});
  step(4);
  EXPECT_FALSE(glow.active());
  engine::Input::postFingerUp(0, {300, 200});
  step(2);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(hand.active());
}

}  // namespace
}  // namespace vellgard
