/*
 * Drives single tutorial actions against a small guided menu and checks when a step begins to
 * listen, what ends it and what state it leaves in the menu. begin() builds an action from JSON,
 * ties its done delegate to the counter `done` and starts it, while DisplayDriver updates and
 * draws the shared display as frames pass. A guided control answers the step only about half a
 * second after it has been found, so the tests wait 0.6 seconds before they tap. The display and
 * the tutorial manager are shared instances, which is why the fixture initialises the first and
 * the drag tests reset the second.
 */
#include "app/Datas.h"
#include "core/JSONParse.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "gear_views/GearScrollViewItem.h"
#include "tests/ui/MenuScene.h"
#include "tutorial/feature/NewFteDisplayData.h"
#include "tutorial/feature/NewFteDisplayMgr.h"
#include "tutorial/feature/NewFteMgr.h"
#include "tutorial/feature/NewFteStep.h"
#include "tutorial/feature/actions/ActionShowDialog.h"
#include "tutorial/feature/actions/ActionShowTabFlag.h"
#include "tutorial/feature/actions/ActionTimeWait.h"
#include "tutorial/feature/actions/ActionTimeWaitVista.h"
#include "tutorial/feature/actions/GuideControlValueChanged.h"
#include "tutorial/feature/actions/GuideDragDropped.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

/// A menu with a button and a row of tabs for the steps to point at.
class GuidedMenu : public NuvexMenu {
  VG_CLASS(GuidedMenu, NuvexMenu)

  Ref<Button> btnGo;
  Ref<ToolBar> bar;
  Ref<ScrollList> rows;
  // Counts the button's own work, separately from the fixture's `done`, so a test can tell whether
  // a tap reached the button, the step or both.
  int clicks = 0;
  std::vector<int> tabs;

  void Init() override {
    Super::Init();
    // These are the controls' own handlers. They are in place before a step wraps the controls, so
    // the tests can see them called through the wrapping and given back afterwards.
    btnGo->OnClick = [this] { ++clicks; };
    bar->indexChangedFunc = [this](int index) { tabs.push_back(index); };
  }
  // `rows` is not drawn, since the test that uses it looks only at its updateable flag.
  void DrawItem() override { drawAll(btnGo, bar); }
};

// The layout text in the fixture fills these fields by name, and the steps' paths, such as
// GuidedMenu.rows.arrayItem0, use the same names.
VG_DESCRIBE(GuidedMenu) { VG_FIELDS(btnGo, bar, rows); }

namespace {

/// Steps and draws the tutorial's display as the manager does.
struct DisplayDriver : Component {
  DisplayDriver() { guiDepth = -100; }
  void Update() override { NewFteDisplayMgr::Instance().Update(); }
  void OnGuiPass() override { NewFteDisplayMgr::Instance().Draw(); }
};

class FeatureStepAction : public MenuScene {
 protected:
  FeatureStepAction() {
    // The screen has the size of the menu's rect, so tap points can be read off the layout: the
    // button at [200, 400, 240, 80] has its middle at (200 + 120, 400 + 40) = (320, 440).
    engine::Screen::setSize(640, 960);
    engine::Input::reset();
    setUpMenus({{"GuidedMenu",
                 "{type: GuidedMenu, rect: [0, 0, 640, 960], btnGo: {rect: [200, 400, 240, 80], text: Go}, "
                 "bar: {rect: [20, 120, 600, 64], tabs: [One, Two, Three]}, rows: {rect: [20, 600, 600, 300]}}"}});
    NewFteDisplayMgr::Instance().Init();
    Node::create("driver").add<DisplayDriver>();
  }

  static Shared<NewFteDisplayData> display(const std::string& json) {
    return NewFteDisplayData::BuildFromJson(JSONParse::Parse(json));
  }

  template <class Action>
  std::shared_ptr<Action> begin(const std::string& json) {
    auto action = std::make_shared<Action>(display(json));
    // Set before Begin, so that a step ending at once would be counted too.
    action->SetDoneDelegate([this](FteStepAction&) { ++done; });
    action->Begin(7, owner);
    action->Active(true);
    return action;
  }

  void open() {
    menus().PushMenu("GuidedMenu");
    settle();
  }
  static Ref<GuidedMenu> menu() { return menus().GetMenu("GuidedMenu").as<GuidedMenu>(); }

  // Rounds to the nearest whole frame; cutting off could lose a frame when the division comes out
  // a hair below a whole number.
  static void wait(double seconds) { step(int(std::lround(seconds / engine::clock::fixedStep))); }
  // The finger stays down for two frames so that press and release are seen in different frames,
  // and two more let the result take effect.
  static void tap(Vec2 point) {
    engine::Input::postFingerDown(0, point);
    step(2);
    engine::Input::postFingerUp(0, point);
    step(2);
  }

  // A member and not a local of begin(), so that it outlives the actions that the tests hold after
  // begin() returns.
  NewFteStep owner{nullptr};
  int done = 0;
};

// Asks for an arrow and a border, the two widgets that WidgetCount() reports while the step runs.
constexpr const char* kButton =
    R"({"TraceUIObject": "GuidedMenu.btnGo", "HasGuideArrow": true, "GuideArrowLayout": "Upwards",
        "HasHighlightBorder": true})";

TEST_F(FeatureStepAction, ATappedButtonDoesItsOwnWorkOnceAndEndsTheStep) {
  open();
  const auto action = begin<GuideControlValueChanged>(kButton);
  EXPECT_EQ(action->TraceUIObj(), menu()->btnGo.get());
  EXPECT_EQ(NewFteDisplayMgr::Instance().WidgetCount(), 2u);
  wait(0.6);
  ASSERT_TRUE(action->IsWrapped());
  tap({320, 440});
  // One tap raises both counters: the wrapped handler still does the button's work besides ending
  // the step. The second tap below raises only `clicks`.
  EXPECT_EQ(menu()->clicks, 1);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(action->IsDone());
  // The button has its own handler back; the arrow and frame are gone.
  tap({320, 440});
  EXPECT_EQ(menu()->clicks, 2);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(NewFteDisplayMgr::Instance().WidgetCount(), 0u);
  EXPECT_EQ(NewFteDisplayMgr::Instance().TracedCount(), 0u);
}

TEST_F(FeatureStepAction, ATabChangeOnAWrappedBarReachesTheBarsOwnCallbackAndEndsTheStep) {
  open();
  const auto action =
      begin<GuideControlValueChanged>(R"({"TraceUIObject": "GuidedMenu.bar", "HasHighlightBorder": true})");
  wait(0.6);
  // The change is made in code, without a touch. Indices start at zero, so 2 is the last of the
  // three tabs.
  menu()->bar->SetSelectedIndex(2);
  EXPECT_EQ(menu()->tabs, std::vector<int>{2});
  EXPECT_EQ(done, 1);
}

// In the half second before the step listens, the guided button does nothing: its own work would otherwise run past
// the guide, which would then point at it from under whatever that work opened, and the step would wait on.
TEST_F(FeatureStepAction, ATapBeforeTheStepListensWaitsForTheStep) {
  open();
  const auto action = begin<GuideControlValueChanged>(kButton);
  // The tap lasts only a few frames, so it falls before the step listens and neither counter may
  // move. The tap after the wait raises both, and the third shows that the button works freely
  // again.
  tap({320, 440});
  EXPECT_EQ(menu()->clicks, 0);
  EXPECT_EQ(done, 0);
  wait(0.6);
  tap({320, 440});
  EXPECT_EQ(menu()->clicks, 1);
  EXPECT_EQ(done, 1);
  tap({320, 440});
  EXPECT_EQ(menu()->clicks, 2);
}

TEST_F(FeatureStepAction, AStepEndedBeforeItListensLeavesTheButtonAlone) {
  open();
  const auto action = begin<GuideControlValueChanged>(kButton);
  action->ForceComplete();
  // Waits past the moment at which the control would have been wrapped, so a wrapping still
  // pending after the forced end would show. `done` is 1 from ForceComplete alone; the tap adds
  // only a click.
  wait(0.6);
  EXPECT_FALSE(action->IsWrapped());
  tap({320, 440});
  EXPECT_EQ(menu()->clicks, 1);
  EXPECT_EQ(done, 1);
}

TEST_F(FeatureStepAction, AStepDroppedBeforeTheTapGivesTheControlsTheirOwnHandlersBack) {
  open();
  for (const char* traced : {kButton, R"({"TraceUIObject": "GuidedMenu.bar", "HasHighlightBorder": true})"}) {
    auto action = begin<GuideControlValueChanged>(traced);
    wait(0.6);
    ASSERT_TRUE(action->IsWrapped());
    // Lets the action go without completing it. The handlers must come back although the step
    // never ended, so `done` stays 0 to the last line.
    action.reset();
  }
  tap({320, 440});
  EXPECT_EQ(menu()->clicks, 1);
  menu()->bar->SetSelectedIndex(1);
  EXPECT_EQ(menu()->tabs, std::vector<int>{1});
  EXPECT_EQ(done, 0);
}

TEST_F(FeatureStepAction, AnEndedTutorialTakesItsWaitsWithIt) {
  const auto action = begin<GuideControlValueChanged>(kButton);
  EXPECT_TRUE(NewFteDisplayMgr::Instance().IsUIObjsVisible());
  // No menu is open, so the step is still looking for its button. Clear() must drop that search as
  // well, or the display could come up again in the frames that follow.
  NewFteDisplayMgr::Instance().Clear();
  step(2);
  EXPECT_FALSE(NewFteDisplayMgr::Instance().IsUIObjsVisible());
}

TEST_F(FeatureStepAction, TheStepLooksForItsMenuEveryHalfSecondUntilItOpens) {
  const auto action = begin<GuideControlValueChanged>(kButton);
  wait(2);
  EXPECT_FALSE(action->TraceUIObj());
  open();
  wait(0.6);
  EXPECT_TRUE(action->TraceUIObj());
  // Two waits are needed: the first covers the next look for the menu, the second the half second
  // between finding the button and wrapping it.
  wait(0.6);
  EXPECT_TRUE(action->IsWrapped());
}

TEST_F(FeatureStepAction, AWrongPathIsADataErrorThatLeavesTheStepUnfinished) {
  open();
  // A closed menu is waited for, but an open menu without the named member throws from within
  // begin(). The exception is caught by hand because its message is checked as well.
  try {
    begin<GuideControlValueChanged>(R"({"TraceUIObject": "GuidedMenu.noSuchButton", "HasGuideArrow": true})");
    FAIL() << "the path names nothing";
  } catch (const engine::NullError& error) {
    EXPECT_STREQ(error.what(), "Hi, do you write a wrong traceObjName:GuidedMenu.noSuchButton");
  }
  EXPECT_EQ(done, 0);
}

TEST_F(FeatureStepAction, ADialogStepListensOnlyAfterHalfASecond) {
  open();
  const auto action = begin<ActionShowDialog>(R"({"HasDialog": true, "DialogContent": "Common.OK"})");
  const auto dialog = NewFteDisplayMgr::Instance().ShowDialog(true);
  step(2);
  // Calls the dialog's handler directly, so the test depends on when the step listens and not on
  // where a tap lands.
  dialog->OnClickBGEventBtn();
  EXPECT_EQ(done, 0);
  wait(0.6);
  dialog->OnClickBGEventBtn();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FeatureStepAction, ADialogHiddenWhileItsStepWaitsStillEndsTheStepOnceShownAgain) {
  open();
  const auto action = begin<ActionShowDialog>(R"({"HasDialog": true, "DialogContent": "Common.OK"})");
  const auto dialog = NewFteDisplayMgr::Instance().ShowDialog(true);
  step(2);
  // Another menu covers the tutorial's before its dialog listens, and goes again.
  action->Active(false);
  // The half second runs out while the dialog is hidden. The click follows straight after it is
  // shown again, so the step must be listening without a fresh wait.
  wait(0.6);
  action->Active(true);
  ASSERT_TRUE(dialog->isVisible());
  dialog->OnClickBGEventBtn();
  EXPECT_EQ(done, 1);
}

TEST_F(FeatureStepAction, AWaitEndsOnTheFirstFrameThatHasCountedItsTime) {
  const auto action = begin<ActionTimeWait>(R"({"WaitTime": 1})");
  // Stops just short of the one second asked for; the three frames after it carry the count past
  // the mark. No menu is opened, since a plain wait traces nothing.
  wait(0.96);
  EXPECT_EQ(done, 0);
  step(3);
  EXPECT_EQ(done, 1);
}

TEST_F(FeatureStepAction, APaneWaitEndsItsStepOnceEvenWhenForcedToItsEnd) {
  for (const bool forced : {false, true}) {
    done = 0;
    auto action = std::make_shared<ActionTimeWaitVista>(display(R"({"WaitTime": 1})"));
    action->SetDoneDelegate([this](FteStepAction&) { ++done; });
    action->Begin(7);
    wait(0.5);
    EXPECT_EQ(done, 0);
    // Forcing ends the step at half a second, yet the wait that follows runs past the full second.
    // A timer left running would then bring `done` to 2.
    if (forced) action->ForceComplete();
    wait(1);
    EXPECT_EQ(done, 1) << (forced ? "forced" : "waited out");
  }
}

TEST_F(FeatureStepAction, AListHeldStillUnderATracedRowMovesAgainOnceTheTutorialIsOver) {
  open();
  NewFteMgr tutorials;
  tutorials.InitVariables();
  tutorials.ReqGetFteDatasOk(JSONParse::Parse(R"({"steps": {}})"));
  auto data = makeShared<NewFteData>();
  data->id = 4;
  NewFte* fte = tutorials.CreateFte(data);
  ASSERT_TRUE(fte);
  // A row past the end of the list is no widget, and the list holds still all the same.
  EXPECT_FALSE(NewFteMgr::GetMenuMemberObject("GuidedMenu.rows.arrayItem7"));
  // The lookup itself stops the list, even when it returns nothing, so a path lookup has a side
  // effect that has to be released later.
  EXPECT_FALSE(menu()->rows->updateable);
  tutorials.OnFteDone(*fte);
  EXPECT_TRUE(menu()->rows->updateable);
  // A list that its own screen had stopped is not set going by the tutorial's end.
  menu()->rows->updateable = false;
  // The list is already stopped here, so the lookup must not count it as held; otherwise the
  // release would start a list that its own screen wants still.
  NewFteMgr::GetMenuMemberObject("GuidedMenu.rows.arrayItem0");
  NewFteMgr::ReleaseHeldLists();
  EXPECT_FALSE(menu()->rows->updateable);
}

TEST_F(FeatureStepAction, AFlagOnATabOfTheBarEndsTheStepWhenTouched) {
  open();
  const auto action = begin<ActionShowTabFlag>(R"({"TraceUIObject": "GuidedMenu.bar.arrayItem2"})");
  // For an item of a bar the traced object is the whole bar, and the item's number is kept apart
  // as the tab index.
  EXPECT_EQ(action->TabIndex(), 2);
  EXPECT_EQ(action->TraceUIObj(), menu()->bar.get());
  // A flag leaves the menu open to touches.
  EXPECT_FALSE(NewFteDisplayMgr::Instance().IsBGMaskVisible());
  // Each tab is (600 - 2 * 2) / 3 = 198.67 wide, so the tap below falls at x = 520.67, the middle
  // of the third tab, and at y = 120 + 64 / 2 = 152.
  step(2);
  // The third of three tabs, 2 units apart, over the bar's 600.
  tap({20 + 2 * 198.67f + 4 + 99.33f, 152});
  EXPECT_EQ(done, 1);
}

TEST_F(FeatureStepAction, ADropEndsTheDragStepOnlyOnTheNamedKindOfTarget) {
  open();
  // The drag events below go through the shared manager, so it is reset here and again at the end
  // to carry nothing into another test.
  NewFteMgr::Instance().InitVariables();
  NewFteMgr::Instance().ReqGetFteDatasOk(JSONParse::Parse(R"({"steps": {}})"));
  const auto action = begin<GuideDragDropped>(
      R"({"TraceUIObject": "GuidedMenu.btnGo", "HasHighlightBorder": true, "HasDragIndicator": true,
          "IndicatorText": "Common.OK", "TraceDragDroppedTargetObj": "GuidedMenu.bar", "TraceTargetType": "Knight"})");
  wait(0.6);
  GearScrollViewItem& dropped = Node::create("arm").add<GearScrollViewItem>();
  const auto indicator = NewFteDisplayMgr::Instance().ShowDragIndicator(true);
  // IndicatorText is a key into the game's texts, not the text itself.
  EXPECT_EQ(indicator->textLabel->txt, Datas::getArString("Common.OK"));
  NewFteMgr::Instance().OnTraceDragDropBegin("dragged", Value());
  EXPECT_FALSE(indicator->isVisible()) << "the hand steps aside while the player drags";
  // "Scroll" is not the step's TraceTargetType "Knight", so this drop does not count and the hint
  // returns.
  NewFteMgr::Instance().OnTraceDragDropDone(Value(&dropped), "Scroll");
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(indicator->isVisible()) << "let go astray, the step shows again how the drag is done";
  // Switched off, the step hides its target in the menu too.
  action->Active(false);
  EXPECT_FALSE(menu()->bar->isVisible());
  action->Active(true);
  NewFteMgr::Instance().OnTraceDragDropDone(Value(&dropped), "Knight");
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(indicator->isVisible());
  // A second matching drop after the end must not call the done delegate again.
  NewFteMgr::Instance().OnTraceDragDropDone(Value(&dropped), "Knight");
  EXPECT_EQ(done, 1);
  NewFteMgr::Instance().InitVariables();
}

TEST_F(FeatureStepAction, ADragStepBegunBeforeItsMenuOpensWaitsForItAndItsTarget) {
  NewFteMgr::Instance().InitVariables();
  NewFteMgr::Instance().ReqGetFteDatasOk(JSONParse::Parse(R"({"steps": {}})"));
  const auto action = begin<GuideDragDropped>(
      R"({"TraceUIObject": "GuidedMenu.btnGo", "HasHighlightBorder": true, "HasDragIndicator": true,
          "TraceDragDroppedTargetObj": "GuidedMenu.bar"})");
  wait(2);
  EXPECT_FALSE(action->TraceUIObj());
  GearScrollViewItem& dropped = Node::create("arm").add<GearScrollViewItem>();
  // This drop would end the step if it were listening: the same call does so once the menu is
  // open. The step names no TraceTargetType, and a "Knight" drop is accepted.
  NewFteMgr::Instance().OnTraceDragDropDone(Value(&dropped), "Knight");
  EXPECT_EQ(done, 0) << "it does not listen before it has found what to drag";
  open();
  wait(0.6);
  EXPECT_TRUE(action->TraceUIObj());
  NewFteMgr::Instance().OnTraceDragDropDone(Value(&dropped), "Knight");
  EXPECT_EQ(done, 1);
  NewFteMgr::Instance().InitVariables();
}

}  // namespace
}  // namespace vellgard
