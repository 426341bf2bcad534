/*
 * Drives the scrolling lists, the number slider, the tabs, the bar tween and the state machine
 * through components built from YAML. A test shows a template, which also steps the scene, then
 * acts by touch or by direct call, and where the effect needs time it steps again before it reads
 * the result. Lists find their row templates by name among those the fixture mounts. Touch points
 * count y downward from the top of the screen, while the bounds of nodes count it upward, so the
 * top of a row is its max.y.
 */
#include <gmock/gmock.h>

#include "Views/Common/ItemScrollViewWidget.h"
#include "Views/Common/TabViewController.h"
#include "Views/Common/VistaEndLessScrollView.h"
#include "Views/Common/VistaInputWidgets.h"
#include "Views/Common/VistaTweeners.h"
#include "engine/tween/StateMachine.h"
#include "tests/ui/PaneScene.h"

namespace vellgard::Views::Common {
namespace {

using testing::ElementsAre;

// A selectable row that holds one whole number as its data. It draws nothing of it, so
// OnDataChanged is empty and the tests read the data itself.
class NumberRow : public ItemSelectScrollViewItem {
  VG_CLASS(NumberRow, ItemSelectScrollViewItem)
  void OnDataChanged() override {}
  // A negative answer puts this row first. Against a row without data it is -1, which keeps
  // numbers ahead of padding; otherwise it is the difference, 10 against 30 giving -20.
  int CompareTo(const VistaScrollViewItem& other) const override {
    return other.itemData().isNull() ? -1 : itemData().toInt() - other.itemData().toInt();
  }
};
VG_DESCRIBE(NumberRow) {}

class PaneTest : public PaneScene {
 protected:
  PaneTest() {
    // The rows are 100 high, so a view of 400 shows four of them; the index pairs and touch points
    // below follow from that.
    engine::resources::mount("rows", {{"Row.yaml", "{type: ItemVistaEndLessScroll, size: [600, 100]}"},
                                      {"Empty.yaml", "{type: EmptyScrollViewItem, size: [600, 100]}"},
                                      {"Number.yaml", R"(
type: NumberRow
size: [600, 100]
button: {rect: [0, 0, 600, 100], onClick: OnUIButtonClicked}
)"}});
  }
  ~PaneTest() override { engine::resources::unmount("rows"); }
};

// The view's origin is in its middle, so its top edge is at 200. A first row centred at 150
// reaches from 200 down to 100 and fills the top place.
constexpr char endlessList[] = R"(
type: VistaEndLessScrollView
itemListTemplate: Row
scrollExt: {rect: [20, 0, 600, 400], children: {rows: {position: [0, 150]}}}
)";

TEST_F(PaneTest, AnEndlessListFollowsAnyStepWithAFewRows) {
  auto& list = show<VistaEndLessScrollView>(endlessList);
  // Holds the addresses of the row objects handed to the callback, so a row bound again to other
  // data is counted once.
  std::set<const void*> rows;
  list.Init(10'000, [&](auto&, auto& row, int) { rows.insert(&row); });
  EXPECT_EQ(list.GetShowingItemDataIndex(), std::pair(0, 3));
  // The finger moves up by 300, three rows of 100, so the first index shown goes from 0 to 3.
  swipe({320, 350}, {320, 50});
  EXPECT_EQ(list.GetShowingItemDataIndex(), std::pair(3, 6));
  // 500,000 units are 5,000 rows, passed in a single step: 3 becomes 5003.
  list.MoveRelative({0, 500'000});
  EXPECT_EQ(list.GetShowingItemDataIndex(), std::pair(5003, 5006));
  // Ten thousand entries and a far jump are served by at most nine row objects, which proves that
  // rows are reused.
  EXPECT_LE(rows.size(), 9u);
}

// A list whose rows hang from the middle of the view, built after the view was shown, still opens on its first row.
TEST_F(PaneTest, AnEndlessListBuiltOnceShownOpensOnItsFirstRow) {
  auto& list = show<VistaEndLessScrollView>(R"(
type: VistaEndLessScrollView
itemListTemplate: Row
scrollExt: {rect: [20, 0, 600, 400], children: {rows: {position: [0, 0]}}}
)");
  step(1);
  list.Init(40, [](auto&, auto&, int) {});
  EXPECT_EQ(list.GetShowingItemDataIndex(), std::pair(0, 3));
}

TEST_F(PaneTest, AnEmptyEndlessListShowsTheRowThatIsAdded) {
  auto& list = show<VistaEndLessScrollView>(endlessList);
  list.Init(0, [](auto&, auto&, int) {});
  list.AddItem(0);
  // First and last index shown are both 0 for a single row; an empty list answers -1 for both.
  EXPECT_EQ(list.GetShowingItemDataIndex(), std::pair(0, 0));
  list.RemoveItem(0);
  EXPECT_EQ(list.GetShowingItemDataIndex(), std::pair(-1, -1));
}

TEST_F(PaneTest, AListSortsPadsSelectsAndSpringsBack) {
  auto& widget = show<ItemScrollViewWidget>(R"(
type: ItemScrollViewWidget
scrollView:
  type: VistaScrollViewWithEmpty
  rowTemplate: Number
  emptyTemplate: Empty
  maxEmptyNumber: 5
  uiScrollView:
    type: VistaScrollViewExt
    rect: [20, 0, 600, 400]
    children: {grid: {type: PaneGrid, rect: [0, 0, 600, 400], cell: [600, 100]}}
)");
  widget.InitItems({30, 10, 20});
  step(4);
  // Three numbers are filled up with two empty rows to reach maxEmptyNumber.
  EXPECT_EQ(widget.scrollView->widgetContainer->sortedChildren().size(), 5u);

  // The finger comes down on the first row and pulls the list 250 beyond its start, so both the
  // selection and the spring are put to the test.
  swipe({320, 50}, {320, 300});
  EXPECT_FALSE(widget.currentSelection()) << "a drag is no tap";
  step(100);
  EXPECT_NEAR(widget.scrollView->uiScrollView->clipOffset().y, 0, 0.01);

  // The second row spans y 100 to 200. The numbers went in as 30, 10, 20, so finding 20 here shows
  // that they were sorted.
  tap({320, 150});
  EXPECT_EQ(widget.currentSelectViewObject(), Value(20));
  EXPECT_TRUE(widget.RemoveItem(20));
  EXPECT_FALSE(widget.currentSelection());
}

// Whichever way a list holds its content, a tap leaves the padded rows where they are, and a long drag ends with the
// last row one padding above the foot of the view. Four rows of 86 fit the view but for their padding.
TEST_F(PaneTest, APaddedListRestsAndEndsAtItsPaddingInEveryKindOfView) {
  constexpr float kPadding = 8, kView = 400;
  struct Rows {
    int count;
    int height;
  };
  for (const char* policy : {"RestrictWithPanel", "RestrictContent"}) {
    for (const Rows list : {Rows{2, 100}, Rows{4, 86}, Rows{12, 100}}) {
      SCOPED_TRACE(fmt::format("{} with {} rows of {}", policy, list.count, list.height));
      std::string rows;
      for (int row = 0; row < list.count; ++row)
        rows += fmt::format("row{}: {{type: PaneButton, rect: [0, 0, 600, {}]}}, ", row, list.height);
      auto& view = show<VistaScrollViewExt>(fmt::format(R"(
type: VistaScrollViewExt
rect: [20, 100, 600, {}]
restrictPolicy: {}
children: {{table: {{type: PaneTable, rect: [0, 0, 600, {}], padding: [0, {}], children: {{{}}}}}}}
)",
                                                        kView, policy, kView, kPadding, rows)
                                                .c_str());
      view.ResetPosition();
      step(2);
      const auto rowsOf = [&] { return view.node().getInTree<engine::PaneTable>()->sortedChildren(); };
      const auto top = [&](Node& row) { return PaneWidget::boundsOf(row, view.node())->max.y; };
      EXPECT_NEAR(top(*rowsOf().front()), view.extent().max.y - kPadding, 0.01)
          << "the first row opens below the padding";

      // The view starts at y 100 and the first row 8 below it, so this point is on that row in
      // each of the cases.
      tap({320, 150});
      step(60);
      EXPECT_NEAR(top(*rowsOf().front()), view.extent().max.y - kPadding, 0.01) << "a tap moves no row";

      // Six drags of 360 make 2160, more than the 12 * (100 + 16) = 1392 of the longest list, so
      // its end is reached.
      for (int drags = 0; drags < 6; ++drags) swipe({320, 480}, {320, 120});
      step(100);
      const engine::Extent shown = view.extent();
      // A row takes its padding above and below. Four rows of 86 need 4 * 102 = 408 and count as
      // long, while two of 100 need 232 and are short.
      if (list.count * (list.height + 2 * kPadding) <= kView) {
        EXPECT_NEAR(top(*rowsOf().front()), shown.max.y - kPadding, 0.01) << "a short list springs back to its start";
      } else {
        EXPECT_NEAR(PaneWidget::boundsOf(*rowsOf().back(), view.node())->min.y, shown.min.y + kPadding, 0.01)
            << "a long list ends one padding below its last row";
      }
      // The parent is the camera that show() made for this view. It goes too, or the next round
      // would have two views under one finger.
      engine::destroy(view.node().parent());
      step(1);
    }
  }
}

TEST_F(PaneTest, SliderAndFieldAgreeOnOneExactNumber) {
  auto& chooser =
      show<UiInputSlider>("{type: UiInputSlider, Input: {rect: [0, 100, 200, 60]}, Slider: {rect: [0, 0, 640, 40]}}");
  std::vector<std::int64_t> told;
  chooser.onCurrentValueChanged = [&](std::int64_t number) { told.push_back(number); };
  chooser.Init(0, 1'000'000'000);
  // This is 2^24 + 1, the first whole number a float cannot hold; it would come back as 16777216
  // if the value passed through one.
  chooser.Input->setValue("16777217");
  // Too long for a 64-bit integer, yet it ends at the maximum.
  chooser.Input->setValue("99999999999999999999999");
  tap({320, 20});
  EXPECT_THAT(told, ElementsAre(16'777'217, 1'000'000'000, 500'000'000));
  EXPECT_EQ(chooser.Input->text, "500000000");
}

TEST_F(PaneTest, TabsShowOnePaneAtATime) {
  auto& tabs = show<TabViewController>(R"(
type: TabViewController
defaultTabIndex: 0
children:
  first: {type: PaneButton, rect: [0, 0, 320, 60], components: [{type: TabViewBtnCtrl}]}
  second: {type: PaneButton, rect: [320, 0, 320, 60], components: [{type: TabViewBtnCtrl}]}
tabButtons: ["@first", "@second"]
contentPanes: [{}, {}]
)");
  EXPECT_TRUE(tabs.contentPanes[0]->node().active());
  tap({400, 30});
  EXPECT_EQ(tabs.curSelectTab(), tabs.tabButtons[1]);
  EXPECT_FALSE(tabs.contentPanes[0]->node().active());
  EXPECT_TRUE(tabs.contentPanes[1]->node().active());
}

TEST_F(PaneTest, ABarTweenWrapsAndFinishesOnce) {
  auto& bar = show<PaneBar>("{type: PaneBar}");
  int finished = 0;
  // The way from 0.5 to 2.25 is 1.75 long, which is also the duration. The bar wraps at each whole
  // number and so rests at 0.25.
  const auto& tween = TweenVistaProgressBar::Begin(bar, 0.5f, 2.25f, true, 1, {}, [&] { ++finished; });
  EXPECT_FLOAT_EQ(tween.duration, 1.75f);
  step(100);
  EXPECT_FLOAT_EQ(bar.value(), 0.25f);
  EXPECT_EQ(finished, 1);
}

TEST_F(PaneTest, AClonedStateMachineMovesOnEventsAndWhenItsActionsFinish) {
  // The machine under test is the clone, so its states, actions and transitions must have come
  // along from the shown one.
  auto& machine = engine::clone(show<engine::StateMachine>(R"(
type: StateMachine
start: idle
states:
  idle: {on: {go: busy}}
  busy: {actions: [{type: WaitAction, seconds: 0.2}], on: {FINISHED: idle}}
)"));
  step();
  machine.sendEvent("go");
  // After five steps the wait of 0.2 seconds still runs. Six more outlast it, and FINISHED leads
  // back to idle.
  step(5);
  EXPECT_EQ(machine.state(), "busy");
  step(6);
  EXPECT_EQ(machine.state(), "idle");
}

}  // namespace
}  // namespace vellgard::Views::Common
