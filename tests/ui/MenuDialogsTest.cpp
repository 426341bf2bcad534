/*
 * Drives questions, toasts, links, tabbed menus and page stacks on the MenuStack stage and checks
 * where they end up. Most tests push something through the menu manager, run frames with step() or
 * settle(), and then read rectangles, the stack's height or a counter that a callback raised.
 * Where a test checks without running a frame first, the point is that the change is complete on
 * return.
 */
#include "tests/ui/MenuStack.h"

namespace vellgard {
namespace {

TEST_F(MenuStack, AnUrgentDialogLeavesNoMenuHalfWay) {
  menus().PushMenu("A");
  menus().getEventDoneDialog();
  menus().PushEventDoneDialog({{"Msg", "Done"}});
  // No frame has run since A's push, so its slide was brought to an end by the dialog's push and
  // not by time.
  EXPECT_EQ(menu("A")->rect.y, 0);
  EXPECT_TRUE(menus().Top().as<EventDoneDialog>());
}

TEST_F(MenuStack, TheBackKeyOnAQuestionCanRunCancelOnce) {
  open({"A"});
  int cancelled = 0;
  menus().getConfirmDialog()->SetCloseCancel(true);
  menus().PushConfirmDialog("Sure?", "", nullptr, [&] { ++cancelled; });
  settle();
  // The first back key runs Cancel and leaves the question on the stack above A, hence 2. The
  // second takes it away, and Cancel is not run again.
  for (const int menusLeft : {2, 1}) {
    menus().goBack();
    settle();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(menus().getStackNum(), menusLeft);
  }
}

TEST_F(MenuStack, AQuestionLaidOutAfterItsPushEndsUpCentred) {
  const auto dialog = menus().getConfirmDialog();
  menus().PushConfirmDialog("Sure?", "", nullptr, nullptr);
  dialog->setLayout(600, 500);
  settle();
  // Centred on a screen of 640 by 960: (640 - 600) / 2 = 20 and (960 - 500) / 2 = 230.
  EXPECT_EQ(dialog->rect, Rect(20, 230, 600, 500));
}

TEST_F(MenuStack, AGemQuestionEndsItsMessageAboveThePrice) {
  // Laid out as its callers do: the message's box would reach down behind the gems.
  const auto dialog = menus().getConfirmGemDialog();
  dialog->setLayout(600, 380);
  dialog->setTitleY(60);
  dialog->setContentRect(70, 140, 0, 100);
  menus().PushConfirmGemDialog("End the rest now?", "", nullptr, nullptr);
  dialog->SetGemNum(100);
  settle();
  EXPECT_LT(dialog->m_msg->rect.y + dialog->m_msg->rect.height, dialog->gemIcon->rect.y);
  // The box keeps the height it was given, so it clears the gems by its place and not by being cut
  // short.
  EXPECT_FLOAT_EQ(dialog->m_msg->rect.height, 100);
  EXPECT_GE(dialog->m_msg->rect.y, dialog->title->rect.y);
}

// A card of two lines ends under them, and what stands below it follows it up. The frame ends under what of that shows:
// a button hidden for this filling moves with the rest, but keeps no band of paper for itself.
TEST_F(MenuStack, APopUpsCardEndsUnderItsLinesAndTheFrameUnderWhatShowsBelowIt) {
  const auto popUp = menus().GetMenu("Loose").as<PopMenu>();
  ASSERT_TRUE(popUp);
  popUp->resize(600, 800);
  Node& holder = Node::create("widgets");
  const auto widget = [&](Rect rect, bool shown) -> UIObject& {
    auto& made = Node::create("widget", &holder).add<UIObject>();
    made.rect = rect;
    made.visible = shown;
    return made;
  };
  UIObject &card = widget({40, 100, 520, 400}, true), &ok = widget({40, 520, 200, 80}, true),
           &more = widget({40, 620, 200, 80}, false);
  // The card's bottom goes from 500 to 300, so what stands below moves up by 200: the OK from 520
  // to 320, the hidden button from 620 to 420. The OK then ends at 400, and the frame 30 below
  // that; counting the hidden button would give 530.
  popUp->endCardUnder(card, 300, {&ok, &more});
  EXPECT_EQ(card.rect.yMax(), 300);
  EXPECT_EQ(ok.rect.y, 320);
  EXPECT_EQ(more.rect.y, 420);
  EXPECT_EQ(popUp->rect.height, 400 + 30) << "under the OK, not under the hidden button";
  engine::destroy(&holder);
}

TEST_F(MenuStack, TheTickedBoxStopsTheQuestionAndASweptDialogFreesThePanes) {
  open({"A"});
  const auto order = makeShared<CheckboxDialogVo>();
  order->price = 12;
  int paid = 0;
  order->okFunction = [&](int, int, int, int, int price, const auto&) { paid = price; };

  menus().PushMenu("CheckboxDialog", order, "trans_immediate");
  EXPECT_FALSE(Views::Common::VistaMediator::IsVistaInputEnable());
  // The dialog is swept away here without an answer, and the input it had taken from the panes
  // must come back all the same.
  menus().pop2Menu("A");
  EXPECT_TRUE(Views::Common::VistaMediator::IsVistaInputEnable());

  menus().PushMenu("CheckboxDialog", order, "trans_immediate");
  const Node& dialog = menus().Top()->node();
  dialog.find("checkBox")->get<ToggleButton>()->SetSelected(true);
  dialog.find("btnConfirm")->get<Button>()->Click();
  EXPECT_EQ(paid, 12);
  // The fallback is 1, so a 0 can only come from a stored value: the ticked box was written down.
  EXPECT_EQ(engine::preferences::getInt(CheckboxDialog::kPreference, 1), 0);
  EXPECT_TRUE(Views::Common::VistaMediator::IsVistaInputEnable());
}

TEST_F(MenuStack, AToastSlidesInStaysTwoSecondsAndLeaves) {
  menus().PushMessage("Saved");
  const auto toast = menus().floatMessage;
  // Five steps of 30 lead from 960 to 810, and the sixth is cut to 10 so that the toast stops at
  // 800. The loop's seventh step already counts towards the rest.
  for (const float y : {960, 930, 900, 870, 840, 810, 800}) {
    EXPECT_EQ(toast->rect.y, y);
    step();
  }
  step(95);
  EXPECT_EQ(toast->rect.y, 800);
  step(12);
  EXPECT_FALSE(toast->showing);
}

TEST_F(MenuStack, AToastGoesItsWayOverTheReloadSplash) {
  open({"A"});
  menus().PushMessage("Saved");
  step(3);
  menus().DisplayReloadGame();
  // With the 3 steps before the splash this makes 113, about as long as a toast takes from start
  // to end, so the splash has not held it up.
  step(110);
  EXPECT_TRUE(menus().netBlock());
  EXPECT_FALSE(menus().floatMessage->showing);
}

TEST_F(MenuStack, ALinkKeepsItsActionForAnUnknownKind) {
  auto& link = Node::create("link").add<Linker>();
  link.setInnerLinker("Supplies", "shop_res");
  link.setInnerLinker("Supplies", "nonsense");
  link.Click();
  // The menu keeps the parameter of its push, which shows that the second kind left the first
  // one's action in place.
  EXPECT_EQ(menu("InventoryMenu")->given.as<Hash>().toJson(), R"({"selectedTab":0,"selectedList":3})");
}

TEST_F(MenuStack, ATabbedMenuWhosePaperFailsStillDrawsItsTab) {
  menus().PushMenu("Torn");
  settle();
  const auto menu = menus().Top().as<TornMenu>();
  ASSERT_NE(menu, nullptr);
  auto& tab = Node::create("tab").add<CountedPage>();
  menu->tabArray.emplace_back(&tab);
  step(3);
  EXPECT_GT(tab.draws, 0);
}

TEST_F(MenuStack, PagesSlideInFourStepsAndIgnoreChangesMeanwhile) {
  auto& first = Node::create("first").add<UIObject>();
  auto& second = Node::create("second").add<UIObject>();
  NavigatorController pages;
  pages.push(&first);
  pages.push(&second);
  for (const float x : {460, 280, 100, 0}) {
    // A pop during the slide is dropped and not saved up: the page still comes in, by 180 a step
    // from 640, and both pages stay on the stack.
    pages.pop();
    pages.u_FixedUpdate();
    EXPECT_EQ(second.rect.x, x);
  }
  EXPECT_EQ(pages.GetStackSize(), 2);

  pages.pop();
  pages.u_FixedUpdate();
  // Called one step into the way back, it ends that slide at once, as the position is read with no
  // further step.
  pages.pop2Root();
  EXPECT_EQ(first.rect.x, 0);
  EXPECT_EQ(pages.topUI(), &first);
}

}  // namespace
}  // namespace vellgard
