#include "engine/panes/PaneCamera.h"
#include "engine/panes/PaneLayout.h"
#include "tests/support/ClickCounter.h"
#include "tests/support/WidgetStage.h"

namespace engine {
namespace {

/// Builds a row in the table beside it when its button is tapped, as a tab rebuilds a banner from what it holds.
class RowBuilder : public Component {
  VG_CLASS(RowBuilder, Component)
 public:
  void OnClick() {
    Node& table = *node().parent()->findDescendant("table");
    for (Node* old : table.children()) destroy(old);
    templates::build(Data::parse("{type: PaneButton, position: [200, 300], rect: [0, 0, 640, 100]}", "row"), &table)
        .name = "row";
    table.get<PaneLayout>()->requestReposition();
  }
};
VG_DESCRIBE(RowBuilder) { VG_MESSAGES(OnClick); }

/// A screen of panes of the usual build, on a camera that keeps its shape: a backdrop over the whole design screen, a
/// head bar, a square in the middle and a row at the bottom.
class PaneCameraTest : public vellgard::WidgetStage {
 protected:
  void useScreen(Vec2 size) {
    screen = size;
    Screen::setSize(int(size.x), int(size.y));
    frames();
  }

  Node& root = templates::build(Data::parse(R"(
type: PaneCamera
automatic: true
keepsShape: true
children:
  backdrop:
    type: PaneWidget
    rect: [0, 0, 640, 960]
    touchable: true
    components: [{type: ClickCounter}, {type: PaneKeepToEdges}]
    children:
      head: {type: PaneButton, rect: [0, 0, 640, 90], components: [{type: ClickCounter}]}
      square: {type: PaneButton, rect: [270, 430, 100, 100], components: [{type: ClickCounter}]}
      row:
        type: PaneButton
        rect: [270, 880, 100, 80]
        components: [{type: ClickCounter}]
        children: {mark: {type: PaneButton, rect: [10, 10, 20, 20], components: [{type: ClickCounter}]}}
)",
                                            "test"));
  Vec2 screen{640, 960};

  /// Taps a screen pixel, from the top left, and names the widget that took it.
  std::string tapAt(Vec2 pixel) {
    std::vector<int> before;
    const std::vector<ClickCounter*> all = root.getAllInTree<ClickCounter>();
    for (const ClickCounter* one : all) before.push_back(one->clicks);
    Input::postFingerDown(0, pixel);
    frames();
    Input::postFingerUp(0, pixel);
    frames();
    std::string taken;
    for (std::size_t at = 0; at < all.size(); ++at)
      if (all[at]->clicks != before[at]) taken += all[at]->node().name;
    return taken;
  }

  static Rect between(Vec2 corner, Vec2 size) { return {corner.x, corner.y, size.x, size.y}; }

  /// Where the design rectangle lands: one scale for both axes, the design screen centred on the long side.
  Rect expected(Rect design, Vec2 move) const {
    const float scale = std::min(screen.x / 640, screen.y / 960);
    const Vec2 corner = (screen - Vec2(640, 960) * scale) / 2.f + move;
    return between(corner + design.position() * scale, design.size() * scale);
  }

  /// Taps just inside each corner, and just outside each side, of where the widget should be.
  void expectAt(const std::string& name, Rect pixels, const std::string& around) {
    for (const Vec2 corner : {pixels.position(), Vec2(pixels.xMax(), pixels.y), Vec2(pixels.x, pixels.yMax()),
                              pixels.position() + pixels.size()}) {
      const Vec2 inward = glm::sign(pixels.center() - corner) * 2.f;
      EXPECT_EQ(tapAt(corner + inward), name) << "just inside " << corner.x << ", " << corner.y;
    }
    for (const Vec2 side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
      const Vec2 outside = pixels.center() + side * (pixels.size() / 2.f + 3.f);
      if (outside.x < 0 || outside.y < 0 || outside.x >= screen.x || outside.y >= screen.y) continue;
      EXPECT_EQ(tapAt(outside), around) << "just outside " << outside.x << ", " << outside.y;
    }
  }
};

class PaneCameraShapes : public PaneCameraTest, public testing::WithParamInterface<Vec2> {};

TEST_P(PaneCameraShapes, KeepEveryWidgetsShapeAndGiveTheRoomLeftOverToTheEdges) {
  useScreen(GetParam());
  const float scale = std::min(screen.x / 640, screen.y / 960);
  // Half of the height that one scale leaves over, which the head and the bottom row move by toward their edges.
  const float spare = (screen.y - 960 * scale) / 2;

  // The square stays centred, and square.
  expectAt("square", expected({270, 430, 100, 100}, {0, 0}), "backdrop");
  // On a tall screen the head keeps to the top and the row to the bottom, with what they hold.
  expectAt("row", expected({270, 880, 100, 80}, {0, spare}), "backdrop");
  expectAt("mark", expected({280, 890, 20, 20}, {0, spare}), "row");
  // What spans the design screen grows over the whole screen: on a wide one the head too.
  const Rect head = expected({0, 0, 640, 90}, {0, -spare});
  expectAt("head", {0, head.y, screen.x, head.height}, "backdrop");
  EXPECT_EQ(tapAt({2, screen.y - 2}), "backdrop");
  EXPECT_EQ(tapAt({screen.x - 2, screen.y / 2}), "backdrop");
}

// A point of the design screen, such as a journey taps, reaches the widget laid out there, wherever the screen's shape
// moved it; near the corners of the design screen, the backdrop that spans it.
TEST_P(PaneCameraShapes, APointOfTheDesignScreenFindsTheWidgetLaidOutThere) {
  useScreen(GetParam());
  const PaneCamera& camera = *root.get<PaneCamera>();
  for (const auto& [point, name] : std::vector<std::pair<Vec2, std::string>>{{{275, 435}, "square"},
                                                                             {{365, 955}, "row"},
                                                                             {{290, 900}, "mark"},
                                                                             {{320, 45}, "head"},
                                                                             {{4, 956}, "backdrop"},
                                                                             {{636, 300}, "backdrop"}})
    EXPECT_EQ(tapAt(camera.pixelOf(point)), name) << point.x << ", " << point.y;
}

// A widget closed at the end of a frame is in that frame's paint, and gone after it: a point read before the next
// paint passes over it to what lies behind, rather than following it.
TEST_F(PaneCameraTest, APointReadAfterAWidgetWentPassesOverIt) {
  PaneCamera& camera = *root.get<PaneCamera>();
  frames();
  const Vec2 middle = camera.pixelOf({320, 480});
  camera.startTask([](Node* square) -> Task {
    co_await endOfFrame();
    destroy(square);
  }(root.findDescendant("square")));
  frames();
  ASSERT_FALSE(root.findDescendant("square"));
  ASSERT_TRUE(camera.paintedThisFrame());
  EXPECT_EQ(camera.pixelOf({320, 480}), middle);
  EXPECT_EQ(tapAt(middle), "backdrop");
}

// A row built by a tap, after the frame's updates, is placed before that frame paints it: it is never seen, nor
// tapped, where its table has not put it yet.
class PaneLayoutPaintTest : public vellgard::WidgetStage {};

TEST_F(PaneLayoutPaintTest, ARowBuiltByATapIsPlacedBeforeItIsPainted) {
  Node& root = templates::build(Data::parse(R"(
type: PaneCamera
automatic: true
children:
  builder: {type: PaneButton, rect: [0, 0, 640, 90], components: [{type: RowBuilder}]}
  table: {type: PaneTable, rect: [0, 500, 640, 200]}
)",
                                            "test"));
  frames();
  const PaneCamera& camera = *root.get<PaneCamera>();
  for (int rebuilt = 1; rebuilt <= 2; ++rebuilt) {
    Input::postFingerDown(0, {320, 45});
    frames();
    Input::postFingerUp(0, {320, 45});
    frames();
    const Node* row = root.findDescendant("row");
    ASSERT_TRUE(row) << rebuilt;
    ASSERT_TRUE(camera.paintedThisFrame());
    const std::optional<Rect> first = camera.shownPixels(*row);
    frames();
    const std::optional<Rect> settled = camera.shownPixels(*row);
    ASSERT_TRUE(first && settled);
    EXPECT_EQ(std::pair(first->x, first->y), std::pair(settled->x, settled->y)) << "rebuilt " << rebuilt;
  }
  destroy(&root);
}

INSTANTIATE_TEST_SUITE_P(Tall, PaneCameraShapes, testing::Values(Vec2(640, 960), Vec2(1080, 2340), Vec2(1440, 960)));

// Without a screen of its own above it, nothing moves toward the edges: a pop-up stays whole, in the middle.
TEST_F(PaneCameraTest, APopUpStaysWholeAndCentred) {
  engine::destroyComponent(root.getInTree<PaneKeepToEdges>());
  useScreen({1080, 2340});
  expectAt("row", expected({270, 880, 100, 80}, {0, 0}), "backdrop");
  expectAt("mark", expected({280, 890, 20, 20}, {0, 0}), "row");
  const Rect head = expected({0, 0, 640, 90}, {0, 0});
  expectAt("head", {0, head.y, 1080, head.height}, "backdrop");
}

// A card over the whole design screen that stays whole keeps its title where the design puts it, centred with the card,
// rather than letting the title keep to the top as the head does.
TEST_F(PaneCameraTest, AWidgetThatStaysWholeKeepsItsTopLinesWithIt) {
  templates::build(Data::parse(R"(
type: PaneWidget
rect: [0, 0, 640, 960]
style: card
components: [{type: PaneStaysWhole}]
children: {title: {type: PaneButton, rect: [270, 120, 100, 60], components: [{type: ClickCounter}]}}
)",
                               "card"),
                   root.findDescendant("backdrop"))
      .name = "card";
  useScreen({1080, 2340});
  expectAt("title", expected({270, 120, 100, 60}, {0, 0}), "backdrop");
  // The head beside it still keeps to the top.
  const float spare = (2340 - 960 * 1080 / 640.f) / 2;
  expectAt("head", {0, expected({0, 0, 640, 90}, {0, -spare}).y, 1080, 90 * 1080 / 640.f}, "backdrop");
}

// A page that stays whole around a list gives the list the height left over: the header above keeps to the top under
// the head, the button below to the bottom, and the list grows with the card that frames it, its first row still at
// its top. On the design screen's shape, and back on it, everything is where the template puts it.
TEST_F(PaneCameraTest, APageThatStaysWholeGivesTheHeightLeftOverToItsList) {
  std::string rows;
  for (int row = 1; row <= 8; ++row)
    rows += "          row" + std::to_string(row) + ": {type: PaneButton, rect: [0, " +
            std::to_string(row * 100 - 100) + ", 576, 96], components: [{type: ClickCounter}]}\n";
  Node& page = templates::build(Data::parse(R"(
type: PaneWidget
rect: [0, 0, 640, 960]
components: [{type: PaneStaysWhole}]
children:
  header: {type: PaneButton, rect: [22, 186, 596, 50], components: [{type: ClickCounter}]}
  card: {type: PaneButton, rect: [22, 240, 596, 620], components: [{type: ClickCounter}]}
  list:
    type: PaneScrollView
    rect: [32, 250, 576, 600]
    children:
      grid:
        type: PaneWidget
        rect: [0, 0, 576, 600]
        children:
)" + rows + R"(
  foot: {type: PaneButton, rect: [40, 870, 100, 70], components: [{type: ClickCounter}]}
)",
                                            "page"),
                                root.findDescendant("backdrop"));
  for (const Vec2 size : {Vec2(1080, 2340), Vec2(640, 960)}) {
    useScreen(size);
    const float spare = (screen.y - 960 * std::min(screen.x / 640, screen.y / 960)) / 2;
    expectAt("header", expected({22, 186, 596, 50}, {0, -spare}), "backdrop");
    expectAt("foot", expected({40, 870, 100, 70}, {0, spare}), "backdrop");
    const Rect card = expected({22, 240, 596, 620}, {0, -spare});
    expectAt("card", {card.x, card.y, card.width, card.height + 2 * spare}, "backdrop");
    EXPECT_EQ(tapAt(expected({32, 250, 576, 96}, {0, -spare}).center()), "row1") << size.x;
    // The eighth row lies below the list's own window: only the height given to the list shows it.
    const Rect eighth = expected({32, 950, 576, 96}, {0, -spare});
    if (spare > 0) EXPECT_EQ(tapAt(eighth.center()), "row8");
  }
  // Once the list goes, as a siege's troops give way to a line, the card takes its own height again under the header,
  // rather than covering it, and the two still start under the head while the foot keeps to the bottom.
  useScreen({1080, 2340});
  page.findDescendant("list")->setActive(false);
  frames();
  const float spare = (2340 - 960 * 1080 / 640.f) / 2;
  expectAt("header", expected({22, 186, 596, 50}, {0, -spare}), "backdrop");
  expectAt("card", expected({22, 240, 596, 620}, {0, -spare}), "backdrop");
  expectAt("foot", expected({40, 870, 100, 70}, {0, spare}), "backdrop");
}

// A short list that grows only to its rows, as the few needs of a castle's next level, ends under them with the card
// that frames it, on a tall phone where it would take the height left over, and keeps under the header; what stands
// below the list on the card follows it up, while the foot keeps to the bottom. On a phone of the design's shape the
// list and its card end under the rows all the same.
TEST_F(PaneCameraTest, AListThatGrowsOnlyToItsRowsEndsUnderThemWithItsCard) {
  templates::build(Data::parse(R"(
type: PaneWidget
rect: [0, 0, 640, 960]
components: [{type: PaneStaysWhole}]
children:
  header: {type: PaneButton, rect: [22, 186, 596, 50], components: [{type: ClickCounter}]}
  card: {type: PaneButton, rect: [22, 240, 596, 560], components: [{type: ClickCounter}]}
  list:
    type: PaneScrollView
    rect: [32, 250, 576, 500]
    growsToRows: true
    children:
      grid:
        type: PaneGrid
        rect: [0, 0, 576, 500]
        cell: [576, 98]
        children:
          row1: {type: PaneButton, rect: [0, 0, 576, 96], components: [{type: ClickCounter}]}
          row2: {type: PaneButton, rect: [0, 0, 576, 96], components: [{type: ClickCounter}]}
  note: {type: PaneButton, rect: [40, 755, 100, 40], components: [{type: ClickCounter}]}
  foot: {type: PaneButton, rect: [40, 870, 100, 70], components: [{type: ClickCounter}]}
)",
                               "page"),
                   root.findDescendant("backdrop"));
  for (const Vec2 size : {Vec2(1080, 2340), Vec2(640, 960)}) {
    useScreen(size);
    const float spare = (screen.y - 960 * std::min(screen.x / 640, screen.y / 960)) / 2;
    // The rows take 194 of the list's 500: the card is as much shorter, and the note as much higher, on a phone of
    // the design's shape as on a tall one.
    const float shorter = 500 - 194;
    expectAt("header", expected({22, 186, 596, 50}, {0, -spare}), "backdrop");
    expectAt("note", expected({40, 755 - shorter, 100, 40}, {0, -spare}), "card");
    EXPECT_EQ(tapAt(expected({32, 349, 576, 96}, {0, -spare}).center()), "row2") << size.x;
    EXPECT_EQ(tapAt(expected({200, 800 - shorter - 3, 10, 1}, {0, -spare}).center()), "card") << size.x;
    EXPECT_EQ(tapAt(expected({200, 800 - shorter + 3, 10, 1}, {0, -spare}).center()), "backdrop") << size.x;
    expectAt("foot", expected({40, 870, 100, 70}, {0, spare}), "backdrop");
  }
}

// On a screen wider than the design's a page that stays whole stays in the middle, but a shade over the whole view,
// as the gem store's, covers the sides beyond it too, as it would on its own, rather than leaving the screen behind
// bright and touchable there.
TEST_F(PaneCameraTest, AShadeOfAPageThatStaysWholeCoversAWideScreen) {
  templates::build(Data::parse(R"(
type: PaneWidget
rect: [0, 0, 640, 960]
components: [{type: PaneStaysWhole}]
children:
  shade: {type: PaneButton, rect: [0, 0, 640, 960], components: [{type: ClickCounter}]}
  card: {type: PaneButton, rect: [100, 300, 440, 360], components: [{type: ClickCounter}]}
)",
                               "page"),
                   root.findDescendant("backdrop"));
  useScreen({1440, 960});
  expectAt("card", expected({100, 300, 440, 360}, {0, 0}), "shade");
  EXPECT_EQ(tapAt({20, 480}), "shade");
  EXPECT_EQ(tapAt({1420, 480}), "shade");
}

// A page without a list starts under the head with all that it holds, as a menu does, but for its foot, what lies
// wholly in the bottom quarter, which keeps to the bottom: the height left over parts them, not the head and the page.
TEST_F(PaneCameraTest, APageThatStaysWholeWithoutAListKeepsUnderTheHead) {
  Node& page = templates::build(Data::parse(R"(
type: PaneWidget
rect: [0, 0, 640, 960]
components: [{type: PaneStaysWhole}]
children:
  title: {type: PaneButton, rect: [22, 190, 596, 200], components: [{type: ClickCounter}]}
  foot: {type: PaneButton, active: false, rect: [40, 870, 100, 70], components: [{type: ClickCounter}]}
  reach: {type: PaneButton, active: false, rect: [22, 420, 596, 380], components: [{type: ClickCounter}]}
  onReach: {type: PaneButton, active: false, rect: [40, 740, 100, 40], components: [{type: ClickCounter}]}
)",
                                            "page"),
                                root.findDescendant("backdrop"));
  useScreen({1080, 2340});
  const float spare = (2340 - 960 * 1080 / 640.f) / 2;
  expectAt("title", expected({22, 190, 596, 200}, {0, -spare}), "backdrop");
  page.findDescendant("foot")->setActive(true);
  frames();
  expectAt("title", expected({22, 190, 596, 200}, {0, -spare}), "backdrop");
  expectAt("foot", expected({40, 870, 100, 70}, {0, spare}), "backdrop");
  // What reaches into the bottom quarter from above it keeps with the title under the head, and so does a line on it
  // that lies wholly in the quarter: the foot begins below it.
  page.findDescendant("reach")->setActive(true);
  page.findDescendant("onReach")->setActive(true);
  frames();
  expectAt("reach", expected({22, 420, 596, 380}, {0, -spare}), "backdrop");
  expectAt("onReach", expected({40, 740, 100, 40}, {0, -spare}), "reach");
  expectAt("foot", expected({40, 870, 100, 70}, {0, spare}), "backdrop");
}

// A pop-up over such a page, on a panel of its own, is laid out by itself: it stays whole in the middle, rather than
// keeping to the top with what stands above the page's list.
TEST_F(PaneCameraTest, APopUpOverAPageThatStaysWholeStaysInTheMiddle) {
  templates::build(Data::parse(R"(
type: PaneWidget
rect: [0, 0, 640, 960]
components: [{type: PaneStaysWhole}]
children:
  list: {type: PaneScrollView, rect: [32, 560, 576, 300]}
  popUp:
    components: [{type: PanePanel, depth: 5}]
    children: {box: {type: PaneButton, rect: [200, 150, 240, 100], components: [{type: ClickCounter}]}}
)",
                               "page"),
                   root.findDescendant("backdrop"));
  useScreen({1080, 2340});
  expectAt("box", expected({200, 150, 240, 100}, {0, 0}), "backdrop");
}

/// A pop-up on a panel of its own that stays whole: a frame with its heading, a list laid out for five rows of 98
/// units that grows to the rows it holds, named row1 onwards, and OK below the list.
void buildPopUpWithRows(Node& parent, int count) {
  std::string rows;
  for (int row = 1; row <= count; ++row)
    rows += "row" + std::to_string(row) +
            ": {type: PaneButton, rect: [0, 0, 520, 96], components: [{type: ClickCounter}]}, ";
  templates::build(Data::parse(R"(
type: PanePanel
rect: [0, 0, 640, 960]
depth: 5
components: [{type: PaneStaysWhole}]
children:
  frame:
    type: PaneButton
    rect: [40, 150, 560, 660]
    components: [{type: ClickCounter}]
    children: {heading: {type: PaneButton, rect: [100, 20, 360, 50], components: [{type: ClickCounter}]}}
  list:
    type: PaneScrollView
    rect: [60, 240, 520, 490]
    depth: 6
    growsToRows: true
    children: {grid: {type: PaneGrid, rect: [0, 0, 520, 490], cell: [520, 98], children: {)" +
                                   rows + R"(}}}
  ok: {type: PaneButton, rect: [220, 740, 200, 60], components: [{type: ClickCounter}]}
)",
                               "popUp"),
                   &parent);
}

// A pop-up on a panel of its own whose list grows only to its rows, fewer than it was laid out for, keeps its top
// where it stands whole, as on a phone of the design's shape, and its frame ends under the rows with what stands below
// them, the frame's heading staying on the frame.
TEST_F(PaneCameraTest, APopUpWhoseListIsShortKeepsItsTopAndEndsUnderTheRows) {
  buildPopUpWithRows(*root.findDescendant("backdrop"), 3);
  for (const Vec2 size : {Vec2(1080, 2340), Vec2(640, 960), Vec2(1536, 2048)}) {
    useScreen(size);
    // The rows take 292 of the list's 490.
    const float shorter = 490 - 292;
    expectAt("frame", expected({40, 150, 560, 660 - shorter}, {0, 0}), "backdrop");
    expectAt("heading", expected({140, 170, 360, 50}, {0, 0}), "frame");
    EXPECT_EQ(tapAt(expected({60, 339, 520, 96}, {0, 0}).center()), "row2") << size.x;
    expectAt("ok", expected({220, 740 - shorter, 200, 60}, {0, 0}), "frame");
  }
}

// A pop-up whose list needs more rows than it was laid out for keeps its top where it stands whole while the list's
// end stays above the screen's foot, and climbs only by what the rows need beyond that, up to the top edge: one row
// more does not send it from the middle of a tall phone to its top.
TEST_F(PaneCameraTest, APopUpWhoseListGrowsPastItsRoomClimbsOnlyAsFarAsItsRowsNeed) {
  buildPopUpWithRows(*root.findDescendant("backdrop"), 12);
  Node& grid = *root.findDescendant("grid");
  struct Case {
    Vec2 screen;
    int rows;
    float grows, lift;
  };
  // On the tall phone the design unit is 1.6875 pixels, and the pop-up has 360 pixels of room above and below it: six
  // rows reach 96 units below the list's 490, eight 292, twelve 684, of which the screen leaves room for 426.7.
  for (const Case c : {Case{{1080, 2340}, 6, 96, 0}, Case{{1080, 2340}, 8, 292, 292 * 1.6875f - 360},
                       Case{{1080, 2340}, 12, 720 / 1.6875f, 360}, Case{{640, 960}, 8, 0, 0}}) {
    SCOPED_TRACE(c.rows);
    int row = 0;
    for (Node* child : grid.children()) child->setActive(row++ < c.rows);
    grid.get<PaneLayout>()->reposition();
    useScreen(c.screen);
    frames();
    expectAt("frame", expected({40, 150, 560, 660 + c.grows}, {0, -c.lift}), "backdrop");
    expectAt("heading", expected({140, 170, 360, 50}, {0, -c.lift}), "frame");
    EXPECT_EQ(tapAt(expected({60, 339, 520, 96}, {0, -c.lift}).center()), "row2") << c.screen.x;
    expectAt("ok", expected({220, 740 + c.grows, 200, 60}, {0, -c.lift}), "frame");
  }
}

TEST_F(PaneCameraTest, StretchesWhenItNeedNotKeepItsShape) {
  root.get<PaneCamera>()->keepsShape = false;
  useScreen({1080, 2340});
  const Vec2 unit = Vec2(1080, 2340) / Vec2(640, 960);
  expectAt("square", between(Vec2(270, 430) * unit, Vec2(100) * unit), "backdrop");
  expectAt("row", between(Vec2(270, 880) * unit, Vec2(100, 80) * unit), "backdrop");
}

}  // namespace
}  // namespace engine
