/*
 * Checks how boxes, lists, scroll views, a page, a level and an object pool place, mark, reuse and
 * destroy what they hold. Rows get their height by hand or from their data, so the expected tops
 * and offsets are sums of small numbers. The tests change a container, run frames where drawing,
 * input or destruction has to take effect, and read the result back. Scroll offsets turn negative
 * as a view moves towards its end.
 */
#include <gmock/gmock.h>

#include "pve/AllianceBossItem.h"
#include "tests/support/WidgetStage.h"
#include "ui/components/StageObjectPool.h"
#include "ui/widgets/SmallRows.h"
#include "ui/widgets/UIList.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WorldLevel.h"

namespace vellgard {
namespace {

using testing::ElementsAre;

/// As high as its number says.
class SizedRow : public AllianceBossItem {
  VG_CLASS(SizedRow, ListItem)
  void SetRowData(const Value& data) override { rect.height = float(bossTrueID = data.toInt()); }
};
VG_DESCRIBE(SizedRow) {}

/// Counts the frames that draw it.
class CountedRow : public SizedRow {
  VG_CLASS(CountedRow, SizedRow)
 public:
  void Draw() override {
    ++draws;
    SizedRow::Draw();
  }
  int draws = 0;
};
VG_DESCRIBE(CountedRow) {}

class ContainersTest : public WidgetStage {
 protected:
  static SizedRow& row(float height) {
    auto& made = Node::create("row").add<SizedRow>();
    made.rect = {0, 0, 100, height};
    return made;
  }
  static std::vector<float> topsOf(const std::vector<Ref<UIObject>>& widgets) {
    std::vector<float> tops;
    for (const auto& widget : widgets) tops.push_back(widget->rect.y);
    return tops;
  }
};

TEST_F(ContainersTest, ABoxStacksItsRowsAndDestroysOnlyItsOwnCopies) {
  auto& box = add<VBox>({0, 0, 100, 0});
  box.vGap = 5;
  box.Init(row(0));
  box.SetDataProvider({20, 30, 40});
  // The gap follows the last row too: the tops are 0, 0 + 20 + 5 = 25 and 25 + 30 + 5 = 60, and
  // the height is 60 + 40 + 5 = 105.
  EXPECT_THAT(topsOf(box.getUIObject()), ElementsAre(0, 25, 60));
  EXPECT_EQ(box.rect.height, 105);

  // The box made the copy from its template, while the guest was made outside and only added.
  // Clearing destroys the first and merely lets go of the second; a Ref reads false once its
  // object is destroyed.
  const Ref<UIObject> copy = box.getUIObjectAt(0), guest = row(10);
  box.addUIObject(guest);
  box.clearUIObject();
  frames();
  EXPECT_FALSE(copy);
  EXPECT_TRUE(guest);
}

TEST_F(ContainersTest, AListGrowsUpwardAndClosesTheGapOfADestroyedRow) {
  auto& list = add<UIList>({0, 500, 100, 0});
  list.Init();
  list.AddItem(row(20));
  list.AddItem(row(30));
  // The bottom edge stays at 500, so rows of 20 and 30 put the top at 450; later 30 and 40 put it
  // at 430.
  EXPECT_EQ(list.rect, Rect(0, 450, 100, 50));

  engine::destroyNodeOf(list.getItem(0));
  frames();
  list.AddItem(row(40));
  EXPECT_THAT(topsOf(list.items), ElementsAre(0, 30));
  EXPECT_EQ(list.rect, Rect(0, 430, 100, 70));
}

TEST_F(ContainersTest, AViewLeavesHiddenChildrenOutAndFollowsTheWheelToItsEnd) {
  auto& view = add<ScrollView>({0, 0, 100, 200});
  view.Init();
  for (const float height : {250, 999, 250}) view.addUIObject(row(height));
  view.getUIObjectAt(1)->SetVisible(false);
  view.AutoLayout();
  frames();
  engine::Input::postWheel({50, 50}, -8);
  frames(20);
  // The two visible rows make 500, and the window's 200 leaves 300 to scroll. Counting the hidden
  // row would leave 1299.
  EXPECT_EQ(view.getOffset(), -300);
}

/// A view that scrolls sideways and is never laid out reaches to the end of its window's width, not of its height.
TEST_F(ContainersTest, ASidewaysViewReachesAlongItsWindowsWidth) {
  auto& view = add<ScrollView>({0, 0, 200, 100});
  view.orientation = ScrollMotion::HORIZONTAL;
  view.windowRect = {0, 0, 700, 100};
  view.Init();
  frames();
  engine::Input::postWheel({50, 50}, -20);
  frames(30);
  EXPECT_EQ(view.getOffset(), -700);
}

/// A child moved down after the layout is reached whole at the view's end once the view is lengthened for it.
TEST_F(ContainersTest, ALengthenedViewScrollsToTheEndOfAMovedChild) {
  auto& view = add<ScrollView>({0, 0, 100, 200});
  view.Init();
  for (const float height : {250, 250}) view.addUIObject(row(height));
  view.AutoLayout();
  view.getUIObjectAt(1)->rect.y += 15;
  // The layout measured 500 before the child moved, so the extra 15 must be added by hand: 515 -
  // 200 = 315.
  view.Lengthen(15);
  frames();
  engine::Input::postWheel({50, 50}, -8);
  frames(20);
  EXPECT_EQ(view.getOffset(), -315);
}

/// A long view draws what its window shows and a page either side of it, not the rows far beyond.
TEST_F(ContainersTest, AViewDrawsOnlyTheRowsNearItsWindow) {
  auto& view = add<ScrollView>({0, 0, 100, 200});
  view.Init();
  std::vector<CountedRow*> rows;
  for (int i = 0; i < 30; ++i) {
    auto& made = Node::create("row").add<CountedRow>();
    made.rect = {0, 0, 100, 100};
    view.addUIObject(made);
    rows.push_back(&made);
  }
  view.AutoLayout();
  frames();
  // Reading a count also sets it back to zero, so each call reports the rows drawn since the call
  // before.
  const auto drawn = [&] {
    std::vector<int> shown;
    for (int i = 0; i < 30; ++i)
      if (std::exchange(rows[i]->draws, 0) > 0) shown.push_back(i);
    return shown;
  };
  // The window covers 0 to 200 and the page after it ends at 400, where row 4 begins; a row that
  // just touches the edge is still drawn. At the end the page before the window starts at 2600,
  // where row 25 stops.
  EXPECT_THAT(drawn(), ElementsAre(0, 1, 2, 3, 4));
  engine::Input::postWheel({50, 50}, -100);
  frames(40);
  ASSERT_EQ(view.getOffset(), -2800);
  // Throws away the draws counted on the way down, so that the next call sees one frame at rest.
  drawn();
  frames();
  EXPECT_THAT(drawn(), ElementsAre(25, 26, 27, 28, 29));
}

TEST_F(ContainersTest, APageMarksOneBossOfItsInnerList) {
  auto& page = add<PageItem>({0, 0, 100, 300});
  page.itemList = add<ScrollList>({0, 0, 100, 300});
  page.bossItem = row(100);
  page.Init();
  // A row takes its number as its height and as its boss id, so 70 and 80 are also the ids to
  // select by.
  page.SetRowData(Value::box(PageItem::Page{{"list", Value::box(DataList{70, 80})}}));
  page.SelectBoss(70);
  EXPECT_EQ(page.SelectBoss(80), page.itemList->GetItem(1).get());
  EXPECT_FALSE(page.GetSelectBoss(70)->bShowMsk);

  // Data of the wrong kind under "list" must empty the list, not leave the old rows standing.
  page.SetRowData(Value::box(PageItem::Page{{"list", "no list"}}));
  EXPECT_EQ(page.itemList->GetDataLength(), 0);
}

TEST_F(ContainersTest, ALevelClonesOnceAndAPoolHandsBackTheLastLivingCopy) {
  Node& original = Node::create("original");
  Node& holder = Node::create("holder");
  // The holder sleeps until the template is set and one clone is made by hand; waking it must not
  // add a second.
  holder.setActive(false);
  auto& level = holder.add<WorldLevel>();
  level.templateObject = original;
  level.clonedObject();
  holder.setActive(true);
  EXPECT_EQ(holder.children().size(), 1u);

  auto& pool = StageObjectPool::Instance();
  const Ref<Node> first = pool.Spawn(&original, &holder), second = pool.Spawn(&original, &holder);
  pool.Recycle(&original, first);
  pool.Recycle(&original, second);
  // The copy recycled last comes out first, which leaves the other one waiting in the pool.
  EXPECT_EQ(pool.Spawn(&original, &holder), second.get());
  // This copy is destroyed while the pool still holds it, so the next Spawn has to pass over it
  // and give a living node.
  engine::destroy(first);
  frames();
  EXPECT_TRUE(pool.Spawn(&original, &holder)->active());
}

}  // namespace
}  // namespace vellgard
