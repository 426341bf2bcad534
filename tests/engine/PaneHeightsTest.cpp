// Panes drawn inside a menu that shares its height out on a tall screen: a box that keeps its height stands as on a
// phone of the design's shape, the list that takes what it leaves shows more rows, each as tall for its width as laid
// out, and taps and drags meet the widgets where they are drawn.
#include "engine/gui/Gui.h"
#include "engine/panes/PaneCamera.h"
#include "engine/render/DrawList.h"
#include "tests/support/ClickCounter.h"
#include "tests/support/WidgetStage.h"

namespace engine {
namespace {

constexpr Vec2 kTall(1080, 2340);

/// Draws the camera as a menu draws a pane in one of its tabs: under its stretched matrix, sharing its height out.
struct Host : Component {
  void OnGuiPass() override {
    vellgard::Global::setGUIMatrix();
    const GuiShareHeight shared(heights, 960);
    if (camera) camera->draw();
  }
  GuiHeights heights;
  PaneCamera* camera = nullptr;
};

class PaneHeightsTest : public vellgard::WidgetStage {
 protected:
  PaneHeightsTest() {
    DrawList::keepMarks(true);
    Node::create("host").add<Host>().camera = root.get<PaneCamera>();
  }
  ~PaneHeightsTest() override { DrawList::keepMarks(false); }

  void useScreen(Vec2 size) {
    Screen::setSize(int(size.x), int(size.y));
    frames(3);
  }

  /// Where the last frame drew the widget of that node, in pixels.
  static Rect drawn(Node& node) {
    const void* widget = node.get<PaneWidget>();
    for (const DrawList::Mark& mark : DrawList::current().marks())
      if (mark.widget == widget) return mark.pixels;
    ADD_FAILURE() << node.name << " was not drawn";
    return {};
  }
  Node& at(const char* name) { return *root.findDescendant(name); }

  int clicksOf(const char* name) { return at(name).get<ClickCounter>()->clicks; }

  Node& root = templates::build(Data::parse(R"(
type: PaneCamera
children:
  head: {type: PaneButton, rect: [0, 0, 640, 80], components: [{type: ClickCounter}]}
  card:
    type: PaneWidget
    rect: [20, 100, 600, 200]
    keepsHeight: 1
    children: {slot: {type: PaneButton, rect: [250, 50, 100, 100], components: [{type: ClickCounter}]}}
  list:
    type: PaneScrollView
    rect: [20, 320, 600, 600]
    takesHeight: true
    # Unclipped, so that a row that reaches past its edges is drawn whole.
    clips: false
    children:
      row0: {type: PaneButton, rect: [0, 0, 600, 150], components: [{type: ClickCounter}]}
      row1: {type: PaneButton, rect: [0, 150, 600, 150], components: [{type: ClickCounter}]}
      row2: {type: PaneButton, rect: [0, 300, 600, 150], components: [{type: ClickCounter}]}
      row3: {type: PaneButton, rect: [0, 450, 600, 150], components: [{type: ClickCounter}]}
      row4: {type: PaneButton, rect: [0, 600, 600, 150], components: [{type: ClickCounter}]}
      row5: {type: PaneButton, rect: [0, 750, 600, 150], components: [{type: ClickCounter}]}
      row6: {type: PaneButton, rect: [0, 900, 600, 150], components: [{type: ClickCounter}]}
)",
                                            "test"));
};

TEST_F(PaneHeightsTest, AKeptBoxStandsAsOnTheDesignPhoneAndTheListShowsMoreRows) {
  useScreen(kTall);
  const float width = kTall.x / 640;  // What a unit is drawn across, and down what keeps its shape.
  const Rect card = drawn(at("card")), slot = drawn(at("slot")), list = drawn(at("list"));
  EXPECT_NEAR(card.height, 200 * width, 1) << "the card stands as tall for its width as laid out";
  EXPECT_NEAR(slot.height, slot.width, 1) << "and so does what it holds";
  EXPECT_NEAR(list.yMax(), 920 * kTall.y / 960, 1) << "the list still ends where the screen lays it out " << list.y;
  EXPECT_GT(list.height, 600 * kTall.y / 960) << "and takes the height that the card leaves";
  for (const char* row : {"row0", "row1", "row2"}) {
    const Rect box = drawn(at(row));
    EXPECT_NEAR(box.height, 150 * width, 1) << row << " keeps its height";
  }
  EXPECT_NEAR(drawn(at("row1")).y, list.y + 150 * width, 1) << "the rows follow each other down the list";

  // A tap lands on what is drawn there, in the card and in the list alike.
  tap(slot.center() * Vec2(640, 960) / kTall);
  EXPECT_EQ(clicksOf("slot"), 1);
  const Rect row3 = drawn(at("row3"));
  ASSERT_LT(row3.y + 20, list.yMax()) << "a fourth row shows in the list that grew";
  tap(Vec2(row3.center().x, row3.y + 10) * Vec2(640, 960) / kTall);
  EXPECT_EQ(clicksOf("row3"), 1);
  EXPECT_EQ(clicksOf("row2"), 0);
}

TEST_F(PaneHeightsTest, TheListFollowsTheFingerAndARowKeepsItsShapeAcrossTheEdge) {
  useScreen(kTall);
  const float width = kTall.x / 640;
  const Rect row1 = drawn(at("row1"));
  const Vec2 from = row1.center(), to = from - Vec2(0, 200);
  const auto virtualOf = [](Vec2 pixel) { return pixel * Vec2(640, 960) / kTall; };
  press(virtualOf(from));
  for (int step = 1; step <= 4; ++step) move(virtualOf(glm::mix(from, to, step / 4.f)));
  frames();
  EXPECT_NEAR(drawn(at("row1")).center().y, to.y, 2) << "the row stays under the finger";
  // The first row now reaches past the list's top, over the card that keeps its height: it is drawn as the list's
  // window takes it, not squeezed as the card is.
  const Rect row0 = drawn(at("row0")), list = drawn(at("list"));
  EXPECT_LT(row0.y, list.y);
  EXPECT_NEAR(row0.height, 150 * width, 1);
  release(virtualOf(to));
}

TEST_F(PaneHeightsTest, OnTheDesignPhoneAndATabletNothingMoves) {
  for (const Vec2 size : {Vec2(640, 960), Vec2(1536, 2048)}) {
    useScreen(size);
    const Vec2 scale = size / Vec2(640, 960);
    const Rect card = drawn(at("card")), row0 = drawn(at("row0")), list = drawn(at("list"));
    EXPECT_NEAR(card.height, 200 * scale.y, 1) << size.x;
    EXPECT_NEAR(list.height, 600 * scale.y, 1) << size.x;
    EXPECT_NEAR(row0.height, 150 * scale.y, 1) << size.x;
  }
}

}  // namespace
}  // namespace engine
