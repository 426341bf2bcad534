// On a tall phone a scroll view whose content keeps its height shows more of it, follows the finger as drawn, and a
// tap reaches the row drawn under it.
#include "core/Global.h"
#include "tests/support/WidgetStage.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

class ScrollViewTallTest : public WidgetStage {
 protected:
  ScrollViewTallTest() {
    engine::Screen::setSize(1080, 2340);
    Global::fitToScreen();
  }
  ~ScrollViewTallTest() override {
    engine::Screen::setSize(640, 960);
    Global::fitToScreen();
  }

  ScrollView& viewOfRows(bool keepsHeight) {
    auto& view = add<ScrollView>({0, 100, 600, 500});
    view.hasMargin = false;
    view.contentKeepsHeight = keepsHeight;
    view.Init();
    for (int i = 0; i < 20; ++i) {
      auto& row = Node::create("row" + std::to_string(i)).add<Button>();
      row.rect = {0, 0, 600, 100};
      row.OnClick = [this, i] { tapped.push_back(i); };
      view.addUIObject(row);
    }
    view.AutoLayout();
    frames();
    return view;
  }

  // How much shorter the rows stand than laid out: the width's scale over the height's.
  static constexpr float kKept = (1080.f / 640) / (2340.f / 960);
  std::vector<int> tapped;
};

TEST_F(ScrollViewTallTest, RowsKeepTheirHeightAndTheViewShowsMoreOfThem) {
  EXPECT_NEAR(viewOfRows(false).maxOffset(), 2000 - 500, 0.5f);
  EXPECT_NEAR(viewOfRows(true).maxOffset(), 2000 - 500 / kKept, 0.5f);
}

TEST_F(ScrollViewTallTest, TheContentFollowsTheFingerAndATapReachesTheRowDrawnUnderIt) {
  ScrollView& view = viewOfRows(true);
  // The third row, in the middle, as drawn.
  const Vec2 third{300, 100 + 250 * kKept};
  tap(third);
  ASSERT_EQ(tapped, std::vector<int>{2});

  press({300, 500});
  for (int y = 490; y >= 400; y -= 10) move({300, float(y)});
  EXPECT_NEAR(view.getOffset(), -100 / kKept, 1) << "a finger that moves 100 units moves the rows as far as drawn";
  release({300, 400});
}

}  // namespace
}  // namespace vellgard
