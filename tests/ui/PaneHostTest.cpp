// Panes on the menu stack: the host, the frames, the dialogs and who takes touches.
#include <gmock/gmock.h>

#include "Views/Common/TextInputPop.h"
#include "Views/Common/VistaDialogs.h"
#include "Views/Common/VistaInput.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "engine/input/Keyboard.h"
#include "tests/ui/PaneScene.h"
#include "ui/menus/ErrorMgr.h"

namespace vellgard::Views::Common {
namespace {

using testing::ElementsAre;

class ContentPane : public VistaPaneBase {
  VG_CLASS(ContentPane, VistaPaneBase)
  Value given;
  // Keeps what it was given, so that a test can see whether the frame passed its own parameter on.
  void OnInitWithData(const Value& obj) override { given = obj; }
};
VG_DESCRIBE(ContentPane) {}

/// Its template lacks the label that it fills.
class NeedyPane : public VistaMenuPane {
  VG_CLASS(NeedyPane, VistaMenuPane)
  Ref<PaneLabel> title;
  // The template sets no title, so the Ref is null and filling it fails in the middle of the push.
  // That is the failure the host has to recover from.
  void OnInitWithData(const Value& obj) override { title->text = obj.text(); }
};
VG_DESCRIBE(NeedyPane) { VG_FIELDS(title); }

constexpr auto kFullPane = VistaMenuPaneName::AllianceCastleMenu;
constexpr auto kFramedPane = VistaMenuPaneName::AllianceReplayMenu;
constexpr auto kNeedyPane = VistaMenuPaneName::WorldBoss;
constexpr auto kSwitchedPane = VistaMenuPaneName::CardFlipGameMain;
// In screen coordinates, where y grows downwards: 144 left of the middle at 320 and 100 below the
// middle at 480. Node positions count y upwards, so the same button has a local y of -100.
constexpr Vec2 kOkButton{176, 580};

class PaneHost : public PaneScene {
 protected:
  void SetUp() override {
    engine::resources::mount(
        "panes", {{VistaMenuPaneNameMap::pathOf(kFullPane) + ".yaml", "template: Prefabs/Vista/Component/FullPane"},
                  {VistaMenuPaneNameMap::pathOf(kFramedPane) + ".yaml",
                   "{template: Prefabs/Vista/Component/PopFrame, contentPane: {type: ContentPane}}"},
                  {VistaMenuPaneNameMap::pathOf(kNeedyPane) + ".yaml", "{type: NeedyPane}"},
                  {VistaMenuPaneNameMap::pathOf(kSwitchedPane) + ".yaml",
                   "{template: Prefabs/Vista/Component/FullPane, components: [{type: VistaTouchSwitch}]}"}});
    setUpMenus({});
    // This menu stays at the bottom of the stack, so a stack count of 1 in the tests means that no
    // pane host is left.
    menus().PushMenu("EmptyMenu", {}, "trans_immediate");
  }
  ~PaneHost() override { engine::resources::unmount("panes"); }

  template <class Pane>
  static Ref<Pane> push(VistaMenuPaneName pane, const Value& param = {}, bool isFullScreen = false) {
    return menus().PushVistaMenuPane(pane, param, isFullScreen)->get<Pane>();
  }
  static Ref<ConfirmDialogCS> ask() { return push<ConfirmDialogCS>(VistaMenuPaneName::ConfirmDialog); }

  /// Asks a question whose OK asks another, and taps it: the other.
  static Ref<ConfirmDialogCS> answerOpeningAnother(Ref<ConfirmDialogCS>& first) {
    first = ask();
    Ref<ConfirmDialogCS> second;
    // The delegate writes to a local variable by reference, so the tap that runs it has to happen
    // before this function returns.
    first->OkDelegation = [&second] { second = ask(); };
    step(40);
    tap(kOkButton);
    return second;
  }

  /// The question is the only pane, takes a tap, and leaves nothing behind.
  static void expectAnswerable(const Ref<ConfirmDialogCS>& question) {
    bool agreed = false;
    question->OkDelegation = [&] { agreed = true; };
    // The dialog must have finished opening, since a tap that comes too soon after that is
    // ignored.
    step(40);
    EXPECT_EQ(menus().GetCurVistaMenu(), question);
    tap(kOkButton);
    EXPECT_TRUE(agreed);
    step(20);
    EXPECT_EQ(menus().getStackNum(), 1);
  }
};

TEST_F(PaneHost, HooksFollowAPaneFromPushToPop) {
  std::vector<std::string> heard;
  const auto note = [&](const char* moment) {
    return [&heard, moment](VistaMenuPane*) { heard.push_back(fmt::format("{} {}", moment, menus().getStackNum())); };
  };
  menus().RegisterVistaMenuOnPushPrev(note("pushPrev"));
  menus().RegisterVistaMenuOnPush(note("push"));
  menus().RegisterVistaMenuOnPushOver(note("pushOver"));
  menus().RegisterVistaMenuOnPop(note("pop"));
  menus().RegisterVistaMenuOnPopOver(note("popOver"));
  ask();
  // The first two hooks run inside the push itself; pushOver has to wait for the steps below.
  EXPECT_EQ(heard.size(), 2u);
  step(20);
  menus().PopMenu();
  step(20);
  // The number is the stack count at that moment. The host is already counted at pushPrev and
  // still counted at pop; only at popOver is it gone.
  EXPECT_THAT(heard, ElementsAre("pushPrev 2", "push 2", "pushOver 2", "pop 2", "popOver 1"));
}

TEST_F(PaneHost, APanePushedWhileTheLastOneHidesKeepsTheHost) {
  int cancels = 0;
  ask()->CancelDelegation = [&] { ++cancels; };
  step(20);
  menus().PopVistaMenuPane();
  // Asked with no step after the pop, so the old dialog is still hiding and the host is about to
  // lose its last pane. The new pane has to keep it.
  expectAnswerable(ask());
  // Popping a question counts as cancelling it, and the new pane neither repeats nor swallows
  // that.
  EXPECT_EQ(cancels, 1);
}

TEST_F(PaneHost, APanePushedWhileTheHostSlidesAwayGetsANewHost) {
  push<VistaMenuPane>(kFullPane, {}, true);
  // The host must have come in fully, or the pop below would have to wait and the state would not
  // be Popping yet.
  settle();
  menus().PopVistaMenuPane();
  ASSERT_EQ(menus().GetTranState(), MenuMgr::State::Popping);
  expectAnswerable(ask());
}

TEST_F(PaneHost, APanePushedWhileTheHostWaitsForItsPopSavesIt) {
  push<VistaMenuPane>(kFullPane, {}, true);
  // Popped right after the push, while the host is still coming in, so its own pop can only be
  // pending. A pane pushed now must call that pop off.
  menus().PopVistaMenuPane();
  expectAnswerable(ask());
}

TEST_F(PaneHost, APaneThatCannotReadItsParameterIsNotLeftStanding) {
  // No host exists yet, so the one made for this pane has to go again along with it.
  EXPECT_FALSE(menus().PushVistaMenuPane(kNeedyPane, 7));
  settle();
  EXPECT_EQ(menus().getStackNum(), 1);

  const auto question = ask();
  const Node& host = menus().Top()->node();
  // Counts the host's children before the failed push. The same number afterwards shows that
  // nothing of the broken pane was left among them.
  const auto wrappers = host.children().size();
  EXPECT_FALSE(menus().PushVistaMenuPane(kNeedyPane));
  step(2);
  EXPECT_EQ(menus().GetCurVistaMenu(), question);
  EXPECT_EQ(host.children().size(), wrappers);
  expectAnswerable(question);
}

TEST_F(PaneHost, AnAnswerThatOpensAnotherPaneClosesOnlyItsOwnDialog) {
  Ref<ConfirmDialogCS> first;
  const auto second = answerOpeningAnother(first);
  ASSERT_TRUE(second);
  step(20);
  // The first dialog closes after its delegate has run, when the second is already on top. Closing
  // whatever is on top would take the wrong one.
  EXPECT_FALSE(first);
  expectAnswerable(second);
}

TEST_F(PaneHost, APaneThatOpensUnderTheFingerTakesNoQuickSecondTap) {
  // The first opens the second, whose OK lies where the first one's did: a double tap on the first answers it alone.
  const auto first = ask();
  Ref<ConfirmDialogCS> second;
  first->OkDelegation = [&] { second = ask(); };
  step(40);
  // Down and up are posted separately rather than through tap, so that the number of steps between
  // the two taps is fixed.
  engine::Input::postFingerDown(0, kOkButton);
  step();
  engine::Input::postFingerUp(0, kOkButton);
  step();
  ASSERT_TRUE(second);
  int agreed = 0;
  second->OkDelegation = [&] { ++agreed; };
  // Only a few steps after the second dialog opened. The same tap works after settle below, so it
  // is the timing that rules it out, not the place.
  step(4);
  engine::Input::postFingerDown(0, kOkButton);
  step(2);
  engine::Input::postFingerUp(0, kOkButton);
  step(2);
  EXPECT_EQ(agreed, 0);
  settle();
  tap(kOkButton);
  EXPECT_EQ(agreed, 1);
}

TEST_F(PaneHost, TheNetworkBlockKeepsTapsAndTheBackKeyFromAPane) {
  const auto question = ask();
  step(20);
  menus().SetNetBlock(true);
  tap(kOkButton);
  menus().goBack();
  menus().SetNetBlock(false);
  // Both the tap and the back key were dropped, not kept for later: the question is still open and
  // takes a fresh tap.
  expectAnswerable(question);
}

TEST_F(PaneHost, ATapThatTheNetworkBlockComesBetweenAnswersWhenTheBlockEnds) {
  const auto question = ask();
  int agreed = 0;
  question->OkDelegation = [&] { ++agreed; };
  step(40);
  engine::Input::postFingerDown(0, kOkButton);
  step(2);
  // The finger went down before the block and comes up during it. Such a tap is held back, unlike
  // one that begins under the block, and counts once when the block ends.
  menus().SetNetBlock(true);
  engine::Input::postFingerUp(0, kOkButton);
  step(2);
  EXPECT_EQ(agreed, 0);
  menus().SetNetBlock(false);
  step(2);
  EXPECT_EQ(agreed, 1);
}

TEST_F(PaneHost, AnErrorThatOutlivesARestartDoesNotSpoilTheNextBlock) {
  ErrorMgr::instance().PushError("", "Lost", false, "Restart", VistaInputGlobalCtrl::OnRestart);
  EXPECT_FALSE(VistaMediator::IsVistaInputEnable());
  ErrorMgr::instance().OnBackButton();
  step(10);
  // If closing the error released more than it had blocked, the surplus would cancel this block
  // and input would read as enabled.
  menus().SetNetBlock(true);
  EXPECT_FALSE(VistaMediator::IsVistaInputEnable());
}

TEST_F(PaneHost, APaneStaysBlockedUntilEveryBlockIsReleased) {
  const auto pane = push<VistaMenuPane>(kSwitchedPane, {}, true);
  step(20);
  pane->ReleaseInput();  // nothing to release: the next block still counts
  pane->BlockInput();
  pane->BlockInput();
  // Two blocks less one release leave one, so the pane and the global input both stay shut until
  // the next release.
  pane->ReleaseInput();
  EXPECT_TRUE(pane->IsInputBlocked());
  EXPECT_FALSE(VistaMediator::IsVistaInputEnable());
  pane->ReleaseInput();
  EXPECT_FALSE(pane->IsInputBlocked());
  EXPECT_TRUE(VistaMediator::IsVistaInputEnable());
  pane->BlockInput();
  pane->BlockInput();
  // Clears both blocks in one call, where ReleaseInput would have to be called twice.
  pane->ReleaseAllInput();
  EXPECT_FALSE(pane->IsInputBlocked());
  EXPECT_TRUE(VistaMediator::IsVistaInputEnable());
  // A pane that goes while blocked leaves the others their input.
  pane->BlockInput();
  // Popped with one block still held. The pane has to give it back as it goes, because nobody
  // could release it afterwards.
  menus().PopVistaMenuPane();
  settle();
  step(20);
  EXPECT_FALSE(pane);
  EXPECT_TRUE(VistaMediator::IsVistaInputEnable());
}

TEST_F(PaneHost, AFullPaneHasAHeadThatClosesIt) {
  const auto pane = push<VistaMenuPane>(kFullPane, {}, true);
  pane->InitMenuHeadInfo("War hall");
  settle();
  EXPECT_EQ(pane->GetMenuHead()->titleLab->text, "War hall");
  tap({50, 40});
  settle();
  step();
  EXPECT_FALSE(pane);
  // The menu underneath was covered by a full-screen pane, so it has to be both visible and
  // enabled again.
  EXPECT_TRUE(menus().Top()->visible && !menus().Top()->GetDisabled());
}

TEST_F(PaneHost, AFrameHandsItsParameterOnAndTakesNoTapWhileItOpens) {
  const auto frame = push<VistaPopMenuPane>(kFramedPane, 7);
  EXPECT_EQ(frame->contentPane.as<ContentPane>()->given, Value(7));
  // Checked before the first step, while the frame is still opening: the mask is already there to
  // catch touches.
  EXPECT_TRUE(frame->IsActive() && frame->contentPane->IsActive() && frame->inputMask->touchable);
  frame->SetPopMenuHeigth(301);
  // The background stands 4 higher than the height asked for: 301 gives 305.
  EXPECT_EQ(frame->frameBgSp->size.y, 305);
  step(20);
  // The close button moves with the frame's height, so this spot, 111 above the middle, fits the
  // height of 301 set above.
  tap({580, 480 - 111});
  step(20);
  EXPECT_FALSE(frame);
  EXPECT_EQ(menus().getStackNum(), 1);
}

TEST_F(PaneHost, ATextIsHandedOverOnlyWhenItChangedAndWasNotCancelled) {
  // "nothing" is the starting value of result and means that the callback never ran. It differs
  // from "", which is an emptied text that was handed over. In the last case the limit of 5 cuts
  // "much too long" to "much ", with its space kept.
  const struct {
    const char *before, *typed;
    bool cancels;
    const char* handed;
  } cases[] = {{"", "", false, "nothing"},
               {"old", "old", false, "nothing"},
               {"old", "new", true, "nothing"},
               {"old", "", false, ""},
               {"", "much too long", false, "much "}};
  for (const auto& [before, typed, cancels, handed] : cases) {
    std::string result = "nothing";
    const auto pop = push<TextInputPop>(VistaMenuPaneName::TextInputPop);
    pop->InitData("Hint", before, 5, [&](const std::string& text) { result = text; });
    engine::Keyboard::current()->setText(typed);
    settle();
    // Either way has to close the keyboard and the pane at once, since no step comes before the
    // checks.
    cancels ? pop->OnInputCancel() : tap({320, 470});
    EXPECT_EQ(result, handed) << before << " to " << typed;
    EXPECT_FALSE(engine::Keyboard::visible());
    EXPECT_EQ(menus().getStackNum(), 1);
  }
}

}  // namespace
}  // namespace vellgard::Views::Common
