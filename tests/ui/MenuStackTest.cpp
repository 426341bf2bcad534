/*
 * Checks how menus come onto the stack, slide or zoom, cover each other and leave, and which
 * touches reach them meanwhile. The tests on MenuStack ask the menu manager for a change, run
 * fixed steps and compare positions, the stack's height and the events that RecordingMenu noted.
 * The tests on CoveredMenus read the draw list of the last frame instead, to see which menus were
 * painted and in what order. A change may still be under way when a call returns, so the tests
 * settle first unless the movement itself is what they measure.
 */
#include "engine/render/DrawList.h"
#include "tests/ui/MenuStack.h"
#include "ui/menus/ErrorMgr.h"

namespace vellgard {

/// Paints a patch of its colour, or the whole screen while it is `opaque`, and counts the frames that it painted.
class PaintedMenu : public NuvexMenu {
  VG_CLASS(PaintedMenu, NuvexMenu)

  void Draw() override {
    // Draw() is called for other passes of a frame too; counting repaints alone makes a frame
    // count once.
    if (Gui::isRepaint()) ++draws;
    if (visible) Gui::fill(opaque ? Rect{0, 0, 640, 960} : Rect{100, 100, 50, 50}, color);
  }

  Color color;
  bool opaque = false;
  int draws = 0;
};

VG_DESCRIBE(RecordingMenu) {}
// The fields named in these descriptions are the keys that the templates of MenuStack::SetUp fill
// in, such as the button's rectangle.
VG_DESCRIBE(LeavingMenu) { VG_FIELDS(leave); }
VG_DESCRIBE(TappedMenu) { VG_FIELDS(button); }
VG_DESCRIBE(CountedPage) {}
VG_DESCRIBE(TornMenu) {}
VG_DESCRIBE(PaintedMenu) {}

namespace {

TEST_F(MenuStack, AFullMenuSlidesUpInSixStepsAndHidesTheOneBeneath) {
  open({"A"});
  menus().PushMenu("B");
  // The push itself makes the first step, from 960 to 780. Four more of 180 lead to 60, and the
  // sixth is cut short at 0. The menu beneath stays visible until then, as part of it still shows.
  for (const float y : {780, 600, 420, 240, 60}) {
    EXPECT_EQ(menu("B")->rect.y, y);
    EXPECT_TRUE(menu("A")->visible);
    step();
  }
  EXPECT_EQ(menu("B")->rect.y, 0);
  EXPECT_FALSE(menu("A")->visible);
  menus().PopMenu();
  settle();
  // A appears nowhere in the list: being covered and uncovered again calls none of the noted
  // methods.
  EXPECT_EQ(RecordingMenu::events, (Events{"B.Init", "B.OnPush", "B.PushDone", "B.OnPop", "B.OnPopOver"}));
  EXPECT_TRUE(menu("A")->visible && !menu("A")->GetDisabled());
}

TEST_F(MenuStack, ADialogZoomsInInFifteenStepsAndOutInFour) {
  menus().PushMenu("A", {}, "trans_pop");
  const auto dialog = menu("A");
  // The push has already made the first of the fifteen steps, so the checks below fall after 9, 14
  // and 15. On the way the scale goes past 1, to 1.093, before it comes to rest.
  EXPECT_NEAR(dialog->scale(), 0.458, 0.001);
  step(8);
  EXPECT_NEAR(dialog->scale(), 1.093, 0.001);
  step(5);
  EXPECT_FALSE(menus().isIdle());
  step();
  EXPECT_TRUE(menus().isIdle());
  EXPECT_EQ(dialog->scale(), 1);

  menus().PopMenu();
  // The pop counts as the first of the four steps, so two more make three and the next one ends
  // it.
  step(2);
  EXPECT_NEAR(dialog->scale(), 0.648, 0.001);
  step();
  EXPECT_TRUE(menus().isIdle());
  EXPECT_FALSE(dialog->visible);
}

TEST_F(MenuStack, AMissingMenuAndTheCurrentOneChangeNothing) {
  open({"A"});
  menus().PushMenu("Nowhere");
  menus().PushMenu("A");
  EXPECT_TRUE(menus().isIdle());
  EXPECT_EQ(menus().getStackNum(), 1);
  EXPECT_TRUE(RecordingMenu::events.empty());
}

TEST_F(MenuStack, AMissingMenuIsReportedByNameHoweverItIsAskedFor) {
  LoomNet::free();
  Datas::Instance().init();
  open({"A"});
  menus().PushMenu("Nowhere");
  EXPECT_FALSE(menus().PushMenuForTap("Elsewhere"));
  // The log puts the menu's name straight after the message, with no space between.
  EXPECT_THAT(Datas::Instance().getErrorLog(), HasSubstr("Msg:menu load failedNowhere"));
  EXPECT_THAT(Datas::Instance().getErrorLog(), HasSubstr("Msg:menu load failedElsewhere"));
  EXPECT_EQ(menus().getStackNum(), 1);
  Datas::free();
}

TEST_F(MenuStack, OnlyATapOutsideClosesAPopUpWithoutACloseButton) {
  open({"A", "Loose"});
  // The first tap is at the middle of the screen, on the pop-up; the second is above it. The
  // template sets OutRectClose, which lets the second one close it.
  tap({320, 480});
  EXPECT_EQ(menus().getStackNum(), 2);
  tap({320, 100});
  EXPECT_EQ(menus().getStackNum(), 1);
}

TEST_F(MenuStack, TheReloadBarFillsInThreeSeconds) {
  open({"A"});
  menus().DisplayReloadGame();
  const auto overlay = menus().GetMenu<NetConnectMenu>();
  EXPECT_EQ(overlay->barLength(), 30);
  step(75);
  // The bar grows from 30 to 390 in 150 steps, or 2.4 a step: 75 steps give 210. After 149 it is
  // at about 387.6, which is why the second check allows 3.
  EXPECT_NEAR(overlay->barLength(), 210, 1);
  step(74);
  EXPECT_NEAR(overlay->barLength(), 390, 3);
  EXPECT_TRUE(menus().netBlock());
}

TEST_F(MenuStack, TheHeadOfAPageStackHidesItsButtonOnTheFirstPage) {
  auto& head = show<NavigatorHead>("{type: NavigatorHead, btn_back: {}, l_title: {}}");
  NavigatorController pages;
  head.controller = pages;
  head.Init();
  for (int page = 0; page < 2; ++page) pages.push(&Node::create("page").add<UIObject>());
  while (!pages.isNormaState()) pages.u_FixedUpdate();
  // The slide has to be over by now, as a page stack ignores a pop while it moves. The button must
  // be hidden on return, with no further step.
  head.btn_back->Click({});
  EXPECT_EQ(pages.GetStackSize(), 1);
  EXPECT_FALSE(head.btn_back->visible);
}

TEST_F(MenuStack, AMenuOpensWithItsSoundAndOnlyAnotherTabClicks) {
  const auto& sound = SoundMgr::instance();
  menus().PushMenu("SampleMenu");
  EXPECT_EQ(sound.effectPlayer->clip()->name(), "modal_open");
  settle();
  // This tap lands on the tab that is already chosen, so the second player has nothing to play;
  // the next one goes to the other tab.
  tap({170, 139});
  EXPECT_FALSE(sound.effectPlayer2->clip());
  tap({470, 139});
  EXPECT_EQ(sound.effectPlayer2->clip()->name(), "on_tap");
  EXPECT_EQ(menus().Top().as<ComposedMenu>()->GetSelectIndex(), 1);
}

TEST_F(MenuStack, AndroidQuitsASecondAfterTheOk) {
  menus().Quit();
  step(45);
  // The two checks close in on the delay: no quit after 45 steps, but one after 55.
  EXPECT_FALSE(engine::App::quitRequested());
  step(10);
  EXPECT_TRUE(engine::App::quitRequested());
}

TEST_F(MenuStack, AMenuThatIsOnePaneLeavesWhenThePaneHasHidden) {
  open({"A", "OnePane"});
  menus().PopMenu();
  menus().PushMenu("B");
  // The pop is counted at once although the pane is still hiding, and the push of B waits for it,
  // so only A is on the stack here.
  EXPECT_EQ(menus().getStackNum(), 1);
  settle();
  EXPECT_EQ(menus().Top()->menuName, "B");
  EXPECT_TRUE(Views::Common::VistaMediator::IsVistaInputEnable());
}

TEST_F(MenuStack, AMenuThatIsOnePaneOpenedTwiceLeavesNoPaneBehind) {
  const auto panes = [] {
    return std::ranges::count(engine::scene::topNodes(), "ConfirmDialogCS(Clone)", &Node::name);
  };
  open({"A", "OnePane", "B", "OnePane"});
  // OnePane stands on the stack twice, yet there is only one copy of its pane in the scene.
  EXPECT_EQ(panes(), 1);
  for (int pops = 0; pops < 3; ++pops) {
    menus().PopMenu();
    settle();
  }
  step();
  EXPECT_EQ(menus().getStackNum(), 1);
  EXPECT_EQ(panes(), 0);
}

TEST_F(MenuStack, ASwitchGoesDownToAnOpenMenuWithoutPushingItAgain) {
  open({"A", "B", "C"});
  menus().SwitchMenu("A");
  settle();
  // The menus on the way down hear only OnPopOver, and A gets neither Init nor OnPush, since it
  // never left the stack.
  EXPECT_EQ(RecordingMenu::events, (Events{"C.OnPopOver", "B.OnPopOver"}));
  EXPECT_TRUE(menu("A")->visible && !menu("A")->GetDisabled());
}

TEST_F(MenuStack, OnlyACopiedMenuIsDestroyedAndOnlyWhenItHasLeftTheStack) {
  open({"Copied", "A", "Copied"});
  const auto copied = menu("Copied"), kept = menu("A");
  for (int pops = 0; pops < 3; ++pops) {
    // One copy stands on the stack twice, so the first pop must not destroy it; it has to last
    // until the third takes its lower place away. The reference turns false once the menu is
    // destroyed.
    EXPECT_TRUE(copied);
    menus().PopMenu();
    settle();
  }
  EXPECT_FALSE(copied);
  EXPECT_EQ(menu("A"), kept);
}

TEST_F(MenuStack, AButtonMayCloseItsOwnMenuAndOpenAnotherInMidDraw) {
  open({"A", "Leaving"});
  const auto leaving = menus().GetMenu("Leaving");
  tap({200, 440});
  settle();
  EXPECT_FALSE(leaving);
  EXPECT_EQ(menus().Top(), menu("B").get());
  EXPECT_EQ(menus().getStackNum(), 2);
  EXPECT_EQ(RecordingMenu::events, (Events{"B.Init", "B.OnPush", "B.PushDone"}));

  // B has no button there, so this tap would change the stack only if the menu that left still
  // took touches.
  tap({200, 440});
  settle();
  EXPECT_EQ(menus().getStackNum(), 2);
}

TEST_F(MenuStack, ATapThatARequestsBlockComesBetweenAnswersWhenTheBlockEnds) {
  open({"A", "Tapped"});
  const auto tapped = menus().GetMenu("Tapped").as<TappedMenu>();
  // Raises the block, lets the touch happen under it for two frames, then lowers it and gives the
  // menus two more to take what was held back.
  const auto blockDuring = [](auto touch) {
    menus().SetNetBlock(true);
    touch();
    step(2);
    menus().SetNetBlock(false);
    step(2);
  };
  using engine::Input;

  // The press comes before the block and only the lift falls under it, so the tap is owed to the
  // button and arrives once the block ends.
  Input::postFingerDown(0, {200, 440});
  step(2);
  blockDuring([] { Input::postFingerUp(0, {200, 440}); });
  EXPECT_EQ(tapped->taps, 1);

  // What began under the block is not taken, nor is a lift that another press has followed.
  blockDuring([] { Input::postFingerDown(0, {200, 440}); });
  Input::postFingerUp(0, {200, 440});
  step(2);
  Input::postFingerDown(0, {200, 440});
  step(2);
  // The lift alone would count, as above. The press that follows it elsewhere, still under the
  // block, makes it void.
  blockDuring([] {
    Input::postFingerUp(0, {200, 440});
    step(2);
    Input::postFingerDown(0, {600, 900});
  });
  Input::postFingerUp(0, {600, 900});
  step(2);
  EXPECT_EQ(tapped->taps, 1);
}

// A block that a press put off to the end of its frame belongs to a request of the screens that were there: starting
// the menus afresh drops it with the block that was up, or it would rise over the new screens with no answer to come.
TEST_F(MenuStack, StartingTheMenusAfreshDropsABlockThatAPressPutOff) {
  open({"A", "Tapped"});
  const auto tapped = menus().GetMenu("Tapped").as<TappedMenu>();
  bool putOff = false;
  tapped->onPress = [&] {
    tapped->onPress = {};
    menus().SetNetBlock(true);
    // Notes that the block was asked for but is not up yet. Without this the test could pass with
    // nothing put off that a fresh start would have to drop.
    putOff = !menus().netBlock();
    menus().InitMainMenu();
  };
  using engine::Input;
  Input::postFingerDown(0, {200, 440});
  step(2);
  ASSERT_TRUE(putOff) << "the press is still to reach what it pressed";
  EXPECT_FALSE(menus().netBlock());
  Input::postFingerUp(0, {200, 440});
  step(2);
  // Checked a second time after more frames, as a block that had only been delayed further would
  // be up by now.
  EXPECT_FALSE(menus().netBlock());
}

TEST_F(MenuStack, AQuickTapAfterTheScreenChangesReachesNothingUntilAQuarterSecondAfterItRests) {
  open({"A", "Tapped"});
  const auto tapped = menus().GetMenu("Tapped").as<TappedMenu>();
  // The change, and the menu whose button then lies under the finger.
  const struct {
    const char* change;
    std::function<void()> make;
    const char* tappedMenu;
  } cases[] = {
      {"a menu closes over it",
       [] {
         menus().PushMenu("B");
         settle();
         menus().PopMenu();
       },
       "Tapped"},
      {"a menu opens", [] { menus().PushMenu("TappedToo"); }, "TappedToo"},
      {"a dialog opens", [] { menus().PushMenu("TappedToo", {}, "trans_pop"); }, "TappedToo"},
      {"a request lets the screen go",
       [] {
         menus().SetNetBlock(true);
         step(3);
         menus().SetNetBlock(false);
       },
       "Tapped"},
      {"an error closes",
       [] {
         ErrorMgr::instance().PushError("", "Lost");
         settle();
         ErrorMgr::instance().PopError();
       },
       "Tapped"},
  };
  using engine::Input;
  const auto tapAfter = [](double seconds) {
    // Rounded, since the division may come out just below a whole number of steps and a plain cast
    // would then lose one.
    step(static_cast<int>(std::lround(seconds / engine::clock::fixedStep)));
    Input::postFingerDown(0, {200, 440});
    step();
    Input::postFingerUp(0, {200, 440});
    step();
  };
  for (const auto& [change, make, tappedMenu] : cases) {
    make();
    // Waits only until the movement ends. settle() would also wait for the guard against double
    // taps, and the quarter of a second that is measured here would be gone.
    for (int i = 0; i < 100 && (!menus().isIdle() || ErrorMgr::instance().isZooming()); ++i) step();
    const auto target = menus().GetMenu(tappedMenu).as<TappedMenu>();
    ASSERT_EQ(menus().Top(), target.get()) << change;
    const int before = target->taps;
    // Of the two waits, 0.2 seconds lies within the guarded quarter; the further 0.3 carries the
    // next tap well past it.
    tapAfter(0.2);
    EXPECT_EQ(target->taps, before) << change << ": the second tap of a double tap";
    tapAfter(0.3);
    EXPECT_EQ(target->taps, before + 1) << change << ": a tap of its own";
    // A menu that the change opened is taken away again, so that each case starts with Tapped in
    // front.
    if (target != tapped) {
      menus().PopMenu();
      settle();
    }
  }
}

TEST_F(MenuStack, AnErrorThatComesUpTakesNoQuickTapAndTheMenuUnderItNoneAfterItGoes) {
  open({"A", "Tapped"});
  const auto tapped = menus().GetMenu("Tapped").as<TappedMenu>();
  ErrorMgr::instance().PushError("", "Lost");
  // Long enough for the zoom to end but not the guard, which runs from the moment the error comes
  // to rest.
  step(14);
  ASSERT_FALSE(ErrorMgr::instance().isZooming());
  EXPECT_TRUE(menus().GuardsTapThrough()) << "the error's OK is not the second tap of what raised it";
  step(20);
  EXPECT_FALSE(menus().GuardsTapThrough());
  ErrorMgr::instance().PopError();  // as its OK does
  step(8);
  // The error has only just gone, so this tap may still be the second half of the one on its OK
  // and must not reach the button beneath it.
  tap({200, 440});
  EXPECT_EQ(tapped->taps, 0);
  step(20);
  tap({200, 440});
  EXPECT_EQ(tapped->taps, 1);
}

TEST_F(MenuStack, AMenuPushedFromOnPushWaitsItsTurn) {
  // The text makes A push B from within its own OnPush. A still slides all the way in before B's
  // turn comes.
  menus().PushMenu("A", "B");
  settle();
  EXPECT_EQ(RecordingMenu::events.back(), "B.PushDone");
  EXPECT_EQ(menu("A")->rect.y, 0);
  EXPECT_EQ(menus().Top(), menu("B").get());
}

TEST_F(MenuStack, APopUpAskedForOverAMenuWaitsForTheOneCoveringItAndGoesWithIt) {
  open({"A", "B"});
  // B is on top, with the menu that A asks for: a plain push of it again changes nothing, this one waits.
  menus().PushMenuOver(*menu("A"), "B", 2);
  menus().PushMenuOver(*menu("A"), "C");
  settle();
  EXPECT_EQ(menus().Top(), menu("B").get());
  EXPECT_TRUE(RecordingMenu::events.empty());

  // With B gone, A is on top and the first waiting request is pushed: B again, now with its
  // parameter 2. The second one waits until that B has gone as well.
  menus().PopMenu();
  settle();
  EXPECT_EQ(menus().Top(), menu("B").get());
  EXPECT_EQ(menu("B")->given.toInt(), 2);
  EXPECT_EQ(menus().getStackNum(), 2);
  menus().PopMenu();
  settle();
  EXPECT_EQ(menus().Top(), menu("C").get());

  // When A leaves the stack before it is on top again, nothing is pushed for it.
  menus().PushMenu("B");
  menus().PushMenuOver(*menu("A"), "B");
  menus().PopMenu("A");
  settle();
  EXPECT_EQ(menus().getStackNum(), 0);
}

TEST_F(MenuStack, AMenuIsSetUpOnceThePushThatOpensItHasRun) {
  const auto setUp = [](NuvexMenu& menu) { RecordingMenu::events.push_back(menu.menuName + ".SetUp"); };
  RecordingMenu::events.clear();
  // With nothing waiting the push has run on return, and the menu is set up at once, while it still slides in.
  menus().PushMenu("A");
  menus().WhenOpen("A", setUp);
  EXPECT_EQ(RecordingMenu::events, (Events{"A.Init", "A.OnPush", "A.SetUp"}));
  // A push asked for during that slide waits for it; the set-up waits for the push, which loads the menu afresh.
  RecordingMenu::events.clear();
  menus().PushMenu("B");
  menus().WhenOpen("B", setUp);
  // A menu that no push opens is never set up.
  menus().WhenOpen("C", setUp);
  EXPECT_TRUE(RecordingMenu::events.empty());
  settle();
  // A.PushDone stands first because B's push could start only when A's slide had ended. C has no
  // entry, as no push opened it.
  EXPECT_EQ(RecordingMenu::events, (Events{"A.PushDone", "B.Init", "B.OnPush", "B.SetUp", "B.PushDone"}));
}

TEST_F(MenuStack, AnImmediateChangeIsCompleteOnReturn) {
  int finished = 0;
  menus().RegisterMenuOnPushOver([&](NuvexMenu*) { ++finished; });
  menus().RegisterMenuOnPopOver([&](NuvexMenu*) { ++finished; });
  menus().PushMenu("A", {}, "trans_immediate");
  menus().PopMenu();
  // One call for the push and one for the pop, both made without a single frame in between.
  EXPECT_EQ(finished, 2);
  EXPECT_TRUE(menus().isIdle());
}

// Three menus of plain colours, one for each place in the stack, so that a fill on the draw list
// tells which menu painted it.
class CoveredMenus : public PaneScene {
 protected:
  void SetUp() override {
    setUpMenus({{"Under", "type: PaintedMenu"}, {"Cover", "type: PaintedMenu"}, {"Dialog", "type: PaintedMenu"}});
    painted("Under")->color = kRed;
    painted("Cover")->color = kGreen;
    painted("Dialog")->color = kBlue;
  }

  static constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

  static Ref<PaintedMenu> painted(const std::string& name) { return menus().GetMenu(name).as<PaintedMenu>(); }
  /// Where the last frame drew a fill of that colour, or -1.
  static std::ptrdiff_t placeOf(Color color) {
    const auto& commands = engine::DrawList::current().commands();
    // Only a fill without a picture and of exactly this colour counts. The commands are in drawing
    // order, so of two fills the one with the smaller index lies beneath the other.
    const auto found = std::find_if(commands.begin(), commands.end(), [&](const engine::DrawList::Command& command) {
      const auto* shape = std::get_if<engine::DrawList::PictureShape>(&command.shape);
      return shape && !shape->picture && shape->paint.color == color;
    });
    return found == commands.end() ? -1 : found - commands.begin();
  }
};

TEST_F(CoveredMenus, AMenuThatAFullScreenOneHidesIsNotDrawnUntilItShowsAgain) {
  const auto under = painted("Under"), cover = painted("Cover");
  cover->opaque = true;
  menus().PushMenu("Under", {}, "trans_immediate");
  menus().PushMenu("Cover", {}, "trans_immediate");
  step();
  // The first frame under the cover still draws the menu; the count must stand still from here on.
  const int drawn = under->draws;
  EXPECT_GT(drawn, 0);
  step(3);
  EXPECT_EQ(under->draws, drawn);
  EXPECT_EQ(placeOf(kRed), -1);

  // A dialog over the cover hides nothing more.
  menus().PushMenu("Dialog", {}, "trans_immediate");
  step(2);
  EXPECT_EQ(under->draws, drawn);
  EXPECT_LT(placeOf(kGreen), placeOf(kBlue));

  // In the frame in which the cover lets the screen through, the menu is drawn in its place under it.
  cover->opaque = false;
  step();
  EXPECT_EQ(under->draws, drawn + 1);
  // A missing fill gives -1, which would pass for lying beneath the others, so its presence is
  // checked before its place.
  EXPECT_GE(placeOf(kRed), 0);
  EXPECT_LT(placeOf(kRed), placeOf(kGreen));
  EXPECT_LT(placeOf(kGreen), placeOf(kBlue));
  step();
  EXPECT_EQ(under->draws, drawn + 2);

  // Covered again, then uncovered by the cover's leaving.
  cover->opaque = true;
  step(2);
  const int again = under->draws;
  step();
  EXPECT_EQ(under->draws, again);
  // The pop by name takes the dialog above along with it. The cover came with trans_immediate and
  // leaves without a slide, so the very next frame shows the menu beneath alone.
  menus().PopMenu("Cover");
  step();
  EXPECT_EQ(under->draws, again + 1);
  EXPECT_GE(placeOf(kRed), 0);
  EXPECT_EQ(placeOf(kGreen), -1);
}

}  // namespace
}  // namespace vellgard
