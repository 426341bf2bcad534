/*
 * Tests the scrolling list, a slider inside a scroll view, and the motion behind scrolling by
 * itself. The list tests fill the fixture's list with numbers equal to their own index, so that a
 * row can be checked against its place, and then move it by touch or by setting the offset. The
 * offset is 0 at the start and falls to minus the maximum at the end; beyond either, the content
 * stretches. The last tests step a ScrollMotion directly, with no widget or screen.
 */
#include "ui/widgets/ScrollList.h"

#include <numeric>

#include "tests/support/WidgetStage.h"
#include "ui/widgets/ScrollView.h"
#include "ui/widgets/Slider.h"

namespace vellgard {

// A row that counts how often rows are set up and given data. The counters and the tap handler are
// static because the list makes its rows itself, and a test has no other hold on them.
class CountingRow : public FullClickItem {
  VG_CLASS(CountingRow, FullClickItem)

  static inline int made = 0, bound = 0;
  static inline std::function<void(int)> tapped;
  int shown = -1;

  void Init() override {
    ++made;
    btnDefault.rect = {0, 0, rect.width, rect.height};
    // Reads the number at the time of the tap, so a row that was reused reports what it shows now.
    btnDefault.OnClick = [this] { tapped(shown); };
  }
  void SetRowData(const Value& data) override {
    ++bound;
    shown = data.toInt();
  }
};
VG_DESCRIBE(CountingRow) {}

namespace {

// numbers(3) is 0, 1, 2. expectRowsInPlace() relies on each value being its own index.
std::vector<int> numbers(int count) {
  std::vector<int> all(count);
  std::iota(all.begin(), all.end(), 0);
  return all;
}

class ScrollListTest : public WidgetStage {
 protected:
  // Statics outlast a test, so the counters start over here and the handler is bound to the
  // present fixture in place of the last one.
  ScrollListTest() {
    CountingRow::made = CountingRow::bound = 0;
    CountingRow::tapped = [this](int row) { taps.push_back(row); };
  }

  // The row's width is also the column distance: 600 gives one column in the list, 200 gives
  // three.
  void fill(int count, Vec2 rowSize = {600, 100}) {
    auto& row = Node::create("row").add<CountingRow>();
    row.rect = {0, 0, rowSize.x, rowSize.y};
    list.colDist = int(rowSize.x);
    list.Init(row);
    list.SetData(numbers(count));
    frames();
  }

  void dragAndRest(Vec2 from, Vec2 to) {
    press(from);
    move(to);
    frames();
    release(to);
  }

  /// A view of the list's place holding a slider of values 0 to 100 that is taller than the view, at `value`.
  std::pair<ScrollView&, Slider&> sliderInView(int value) {
    // The view takes the same place on the screen, so the list must not be there to meet the
    // touches.
    list.visible = false;
    auto& view = add<ScrollView>({0, 100, 600, 500});
    auto& slider = Node::create("slider").add<Slider>();
    slider.rect = {0, 0, 400, 800};
    slider.Init(100);
    slider.SetCurValue(value);
    view.Init();
    view.addUIObject(slider);
    view.AutoLayout();
    frames();
    return {view, slider};
  }

  void expectRowsInPlace() {
    for (int i = 0; i < std::ssize(list.items) && list.m_startIndex + i < list.GetDataLength(); ++i) {
      const auto row = list.items[i].as<CountingRow>();
      const int index = list.m_startIndex + i, line = index / list.colPerPage;
      ASSERT_EQ(row->shown, index);
      ASSERT_EQ(row->GetIndexInList(), index);
      ASSERT_EQ(row->rect.position(), Vec2(index % list.colPerPage * list.colDist, line * list.rowDist));
    }
  }

  ScrollList& list = add<ScrollList>({0, 100, 600, 500});
  std::vector<int> taps;
};

TEST_F(ScrollListTest, PulledPastItsStartItStretchesSpringsBackAndFadesItsBar) {
  fill(100);
  press({300, 200});
  for (int y = 210; y <= 300; y += 10) move({300, y});
  // The finger has gone 100 past the start, and the content follows by 0.6 of that.
  EXPECT_NEAR(list.getOffset(), 60, 0.01);
  EXPECT_EQ(list.scrollBar->alpha, 255);

  release({300, 300});
  for (int i = 0; i < 20 && list.scrollState() != ScrollList::PANEL_IDL; ++i) frames();
  EXPECT_EQ(list.getOffset(), 0);
  // The bar outlasts the movement for a while: it is still there after eight frames and gone after
  // ten.
  frames(8);
  EXPECT_TRUE(list.scrollBar->visible);
  frames(2);
  EXPECT_FALSE(list.scrollBar->visible);
  EXPECT_TRUE(taps.empty());
}

TEST_F(ScrollListTest, ScrollingMakesNoRowsAndRebindsOnlyThoseThatCameRound) {
  fill(10'000, {200, 100});
  // Five lines fit into 500 and one more covers a line cut at the edge: six lines of three.
  EXPECT_EQ(CountingRow::made, 18);
  CountingRow::bound = 0;
  list.m_nOffSet = -250;
  frames();
  EXPECT_EQ(CountingRow::bound, 6);

  // A short step back, a far jump, another step back, and then offsets beyond the end and the
  // start.
  for (const float offset : {-150.f, -50'000.f, -49'700.f, -1e9f, 40.f}) {
    list.m_nOffSet = offset;
    frames();
    expectRowsInPlace();
  }
  EXPECT_EQ(CountingRow::made, 18);
}

TEST_F(ScrollListTest, FollowsTheCallersListAsItGrowsAndShrinks) {
  fill(0);
  const auto data = makeShared<DataList>(toDataList(numbers(20)));
  list.SetData(data);
  list.MoveToBottom();
  // The list reads the caller's own data, so the change shows at the next frame with no further
  // SetData(). It was at the bottom and stays there: 21 * 100 - 500 = 1600.
  data->emplace_back(20);
  frames();
  EXPECT_EQ(list.getOffset(), -1600);
  expectRowsInPlace();

  data->resize(3);
  frames();
  // Three rows are shorter than the view, which leaves nothing to scroll.
  EXPECT_EQ(list.getOffset(), 0);
  expectRowsInPlace();
}

TEST_F(ScrollListTest, OnlyAStillTouchOnAListAtRestIsATap) {
  fill(100);
  dragAndRest({300, 380}, {300, 330});
  press({300, 500});
  move({300, 400});
  // Let go straight after the move, the list glides on. The tap two frames later stops it and must
  // not count for the row beneath.
  release({300, 400});
  frames(2);
  tap({300, 300});
  EXPECT_EQ(list.scrollState(), ScrollList::PANEL_IDL);
  EXPECT_TRUE(taps.empty());

  list.ResetPos();
  tap({300, 350});
  // The list begins at y 100, so 350 is 250 into it, in row 2.
  EXPECT_EQ(taps, std::vector{2});
}

TEST_F(ScrollListTest, AHandlerMayClearTheListInMidDraw) {
  fill(100);
  // The handler runs from within a row that the list is drawing, and Clear() takes the rows away
  // under it.
  CountingRow::tapped = [this](int) { list.Clear(); };
  tap({300, 150});
  EXPECT_TRUE(list.items.empty());
  list.SetData(numbers(100));
  EXPECT_EQ(list.items.size(), 6u);
  expectRowsInPlace();
}

TEST_F(ScrollListTest, TheUntouchableAreaIsInVirtualUnitsOnAnyScreen) {
  engine::Screen::setSize(1080, 1920);
  fill(100);
  list.setUnTouchArea({400, 400, 100, 100});
  dragAndRest({450, 450}, {450, 300});
  // The touch at (450, 450) lies in the area from 400 to 500 both ways, so it moves nothing. The
  // next one, at x 200, is outside and scrolls by its full 150.
  EXPECT_EQ(list.getOffset(), 0);
  dragAndRest({200, 450}, {200, 300});
  EXPECT_NEAR(list.getOffset(), -150, 0.01);
}

TEST_F(ScrollListTest, ASliderInAViewKeepsItsDrag) {
  auto [view, slider] = sliderInView(100);
  // The slider's height of 800 less the view's 500.
  EXPECT_EQ(view.maxOffset(), 300);
  // The thumb stands at the right end of the track, at the full value.
  dragAndRest({376, 400}, {10, 350});
  EXPECT_EQ(slider.GetCurValue(), 0);
  // The finger also rose by 50, which would have scrolled the view had it taken the drag.
  EXPECT_EQ(view.getOffset(), 0);
}

TEST_F(ScrollListTest, ASwipeThatBeginsOnASlidersTrackScrollsAndLeavesItsValue) {
  auto [view, slider] = sliderInView(50);
  // The thumb stands in the middle; the finger comes down near the track's left end and swipes the view up.
  press({60, 500});
  EXPECT_EQ(slider.GetCurValue(), 50) << "nothing is set before the finger lifts";
  move({60, 440});
  move({60, 380});
  frames();
  release({60, 380});
  EXPECT_EQ(slider.GetCurValue(), 50);
  EXPECT_LT(view.getOffset(), -50);

  // A tap on the track, with no swipe, sets the value where the finger lifts.
  view.slideTo(0);
  // Time for the slide to end, so that the tap meets a view at rest.
  frames(20);
  tap({36, 400});
  EXPECT_EQ(slider.GetCurValue(), 3);
}

TEST(ScrollMotionTest, AReleaseSettlesOnAPage) {
  struct Case {
    float offset, lastStep, settlesAt;
  };
  // A still release goes to the nearest page, -60 to -100 and -40 to 0. One in motion goes on the
  // way it was heading, so -20 moving by -15 reaches -100, and -170 moving by 15 turns back to
  // -100.
  for (const auto& [offset, lastStep, settlesAt] :
       {Case{-60, 0, -100}, {-40, 0, 0}, {-20, -15, -100}, {-170, 15, -100}, {-290, -15, -300}}) {
    ScrollMotion motion;
    motion.autoArrange = true;
    motion.SetMaxOffset(300);
    motion.SetScrollState(ScrollMotion::PANEL_DRAG);
    // Starts one step short, so that the held step below ends on the offset of the case.
    motion.m_nOffSet = offset - lastStep;
    motion.stepMotion({.held = true, .pointer = {0, lastStep}, .seconds = 0.05f, .pageSize = 100});
    for (int i = 0; i < 10; ++i) motion.stepMotion({.seconds = 0.05f, .pageSize = 100});
    EXPECT_EQ(motion.getOffset(), settlesAt) << "from " << offset;
    EXPECT_EQ(motion.scrollState(), ScrollMotion::PANEL_IDL);
  }
}

TEST(ScrollMotionTest, BeyondAnEndTheContentStretchesAndComesBackWithTheFinger) {
  // The finger's path from where it took hold, and where the content then is. The maximum offset is 300.
  struct Case {
    std::vector<float> path;
    float offset;
  };
  // Beyond an end, 0.6 of the excess counts: -350 is 50 too far and gives -300 - 30 = -330. The
  // excess is taken from where the finger is now, so going back to -340 gives -324, and within the
  // range the content is exactly under the finger.
  for (const auto& [path, offset] : std::vector<Case>{
           {{100}, 60}, {{-350}, -330}, {{-350, -290}, -290}, {{-350, -340}, -324}, {{50, -10}, -10}, {{-100, 0}, 0}}) {
    ScrollMotion motion;
    motion.SetMaxOffset(300);
    motion.stepMotion({.held = true, .seconds = 0.05f});
    for (const float finger : path) motion.stepMotion({.held = true, .pointer = {0, finger}, .seconds = 0.05f});
    EXPECT_FLOAT_EQ(motion.getOffset(), offset) << "after " << path.back();
  }
}

TEST(ScrollMotionTest, ADragMustBeSteeperThanTheResponseAngle) {
  // (55, 20) rises at about 20 degrees, below the 30 set, and (20, 20) at 45. (0, 5) is steep
  // enough but too short a way to be a drag.
  for (const auto& [way, drags] : {std::pair{Vec2(55, 20), false}, {Vec2(20, 20), true}, {Vec2(0, 5), false}}) {
    ScrollMotion motion;
    motion.SetResposeAngle(30);
    motion.stepMotion({.held = true, .seconds = 0.05f});
    motion.stepMotion({.held = true, .pointer = way, .seconds = 0.05f});
    EXPECT_EQ(motion.scrollState() == ScrollMotion::PANEL_DRAG, drags);
  }
}

}  // namespace
}  // namespace vellgard
