// The names down a column of a list's rows read at one size, in both widget kits: a long one that must shrink takes
// the others of its column down with it, and nothing outside the list.
#include <gmock/gmock.h>

#include <string>
#include <tuple>

#include "engine/panes/PaneCamera.h"
#include "engine/panes/PaneLayout.h"
#include "engine/panes/PaneWidget.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Templates.h"
#include "engine/text/TextLayout.h"
#include "tests/support/WidgetStage.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/UIList.h"

namespace vellgard {
namespace {

constexpr std::string_view kLong = "Brotherhood of the Ashen Vale";

/// The size each text was drawn at in the last frame.
float drawnSize(std::string_view text) {
  for (const auto& command : engine::DrawList::current().commands())
    if (const auto* shape = std::get_if<engine::DrawList::TextShape>(&command.shape))
      if (shape->layout->plainText == text) return shape->layout->size;
  std::string drawn;
  for (const auto& command : engine::DrawList::current().commands())
    if (const auto* shape = std::get_if<engine::DrawList::TextShape>(&command.shape))
      drawn += std::string(shape->layout->plainText) + "|";
  ADD_FAILURE() << text << " is not drawn: " << drawn;
  return 0;
}

class ListColumnsTest : public WidgetStage {
 protected:
  Label& label(Node& parent, std::string text, const Rect& rect) {
    Label& made = Node::create("name", &parent).add<Label>();
    made.rect = rect;
    made.txt = std::move(text);
    return made;
  }
};

TEST_F(ListColumnsTest, ANameThatShrinksTakesItsColumnDownButNoOtherColumnNorLabel) {
  UIList& list = add<UIList>({0, 100, 640, 400});
  const std::vector<std::pair<std::string, Rect>> rows{{"Oakhearts", {20, 0, 200, 40}},
                                                       {std::string(kLong), {20, 50, 200, 40}},
                                                       {"Elm", {20, 100, 200, 40}},
                                                       {"Osric", {240, 0, 300, 40}}};
  for (const auto& [text, rect] : rows) list.items.emplace_back(label(list.node(), text, rect));
  const float full = label(owner->node(), "Ashguard", {20, 600, 200, 40}).mystyle.text.size;
  owner->widgets.emplace_back(*owner->node().children().back()->get<Label>());
  frames(2);

  const float shrunk = drawnSize(kLong);
  ASSERT_LT(shrunk, full);
  EXPECT_EQ(drawnSize("Oakhearts"), shrunk);
  EXPECT_EQ(drawnSize("Elm"), shrunk);
  EXPECT_EQ(drawnSize("Osric"), full) << "another column";
  EXPECT_EQ(drawnSize("Ashguard"), full) << "outside the list";

  // Once the long name is gone from the list, the column reads at its own size again.
  list.items[1].as<Label>()->txt = "Ember";
  frames(2);
  EXPECT_EQ(drawnSize("Oakhearts"), full);
}

// In the retained kit every row of the layout counts from the first frame, those scrolled out of sight among them.
TEST_F(ListColumnsTest, ARowOfAPaneListTakesItsColumnDownFromTheFirstFrame) {
  std::string rows;
  for (const std::string_view name : {std::string_view("Ashguard"), kLong, std::string_view("Cinderfall")})
    rows +=
        "    - {type: PaneWidget, size: [596, 66], children: {name: {type: PaneLabel, rect: [108, 12, 300, 42], text: "
        "\"" +
        std::string(name) + "\"}, score: {type: PaneLabel, rect: [418, 12, 160, 42], text: \"4,900\"}}}\n";
  Node& root = engine::templates::build(engine::Data::parse(R"(
type: PaneCamera
automatic: true
children:
  grid:
    type: PaneGrid
    rect: [22, 244, 596, 120]
    cell: [596, 66]
    children:
)" + rows,
                                                            "list"));
  frames(1);
  const float shrunk = drawnSize(kLong);
  ASSERT_LT(shrunk, root.findDescendant("name")->get<engine::PaneLabel>()->style.text.size);
  EXPECT_EQ(drawnSize("Ashguard"), shrunk);
  EXPECT_EQ(drawnSize("Cinderfall"), shrunk) << "below the others";
  engine::destroy(&root);
}

// A list that places its rows itself, as one that shows only the rows near its window, marks the node that holds
// them; a node that holds rows unmarked keeps each name at its own size.
TEST_F(ListColumnsTest, ARowOfAListThatPlacesItsRowsReadsAtItsColumnsSizeOnceTheListMarksThem) {
  for (const bool marked : {true, false}) {
    std::string rows;
    float y = 0;
    for (const std::string_view name : {std::string_view("Ashguard"), kLong}) {
      rows += "    - {type: PaneWidget, position: [0, " + std::to_string(int(y)) +
              "], size: [596, 66], children: {name: {type: PaneLabel, rect: [108, 12, 300, 42], text: \"" +
              std::string(name) + "\"}}}\n";
      y -= 70;
    }
    Node& root = engine::templates::build(engine::Data::parse(R"(
type: PaneCamera
automatic: true
children:
  rows:
    position: [22, 244]
)" + std::string(marked ? "    components: [{type: PaneListRows}]\n" : "") +
                                                                  "    children:\n" + rows,
                                                              "list"));
    frames(1);
    const float full = root.findDescendant("name")->get<engine::PaneLabel>()->style.text.size;
    const float shrunk = drawnSize(kLong);
    ASSERT_LT(shrunk, full);
    EXPECT_EQ(drawnSize("Ashguard"), marked ? shrunk : full) << (marked ? "marked" : "unmarked");
    engine::destroy(&root);
  }
}

/// A window two rows high over a grid of board rows, as a list of rankings is laid out.
Node& boardWindow(const char* name) {
  return engine::templates::build(engine::Data::parse(R"(
type: PaneCamera
automatic: true
children:
  window:
    type: PanePanel
    rect: [22, 244, 596, 132]
    clips: true
    children: {grid: {type: PaneGrid, rect: [0, 0, 596, 66], cell: [596, 66]}}
)",
                                                      name));
}

/// A row of a board: a name, and a score beside it.
Node& boardRow(Node& grid, std::string_view name) {
  Node& row = engine::templates::build(engine::Data::parse(R"(
type: PaneWidget
size: [596, 66]
children:
  name: {type: PaneLabel, rect: [108, 12, 300, 42]}
  score: {type: PaneLabel, rect: [418, 12, 160, 42], text: "4,900"}
)",
                                                           "row"),
                                       &grid);
  row.find("name")->get<engine::PaneLabel>()->text = name;
  grid.get<engine::PaneLayout>()->requestReposition();
  return row;
}

// The column's size is kept from frame to frame, and follows whatever changes it: rows that come and go, a text that
// changes in a row out of sight, a row hidden, and the room of a label.
TEST_F(ListColumnsTest, APaneColumnFollowsItsRowsTheirTextsAndTheirRoom) {
  Node& root = boardWindow("board");
  Node& grid = *root.find("window/grid");
  for (const std::string_view name : {"Ashguard", "Cinderfall", "Elm", "Oakhearts"}) boardRow(grid, name);
  frames(2);
  const float full = grid.findDescendant("name")->get<engine::PaneLabel>()->style.text.size;
  ASSERT_EQ(drawnSize("Ashguard"), full);

  Node& added = boardRow(grid, kLong);
  frames(1);
  const float shrunk = drawnSize("Ashguard");
  EXPECT_LT(shrunk, full) << "a longer row added below the window";
  EXPECT_EQ(drawnSize("Cinderfall"), shrunk);

  engine::destroy(&added);
  frames(2);
  EXPECT_EQ(drawnSize("Ashguard"), full) << "the longer row removed";

  Node& outOfSight = *grid.children().back();
  auto& hidden = *outOfSight.find("name")->get<engine::PaneLabel>();
  hidden.text = kLong;
  frames(1);
  EXPECT_EQ(drawnSize("Ashguard"), shrunk) << "a row out of sight whose name lengthens";

  outOfSight.setActive(false);
  frames(1);
  EXPECT_EQ(drawnSize("Ashguard"), full) << "that row hidden";

  outOfSight.setActive(true);
  frames(1);
  ASSERT_EQ(drawnSize("Ashguard"), shrunk);
  hidden.size.x = 480;
  frames(1);
  EXPECT_EQ(drawnSize("Ashguard"), full) << "the long name given room of its own";
  engine::destroy(&root);
}

// A count-down changes only its text, every second; the column keeps its size unless that text changes it, and follows
// at once when it does: a form one figure longer shrinks it, and the shorter one gives the room back.
TEST_F(ListColumnsTest, APaneColumnFollowsACountDownThatChangesItsLength) {
  Node& root = boardWindow("queue");
  Node& grid = *root.find("window/grid");
  const engine::Style style = engine::PaneLabel().style;
  const int minutes = int(style.widthOf({"9:59"})), hours = int(style.widthOf({"9:59:59"}));
  ASSERT_GT(style.widthOf({"10:00"}), minutes);
  ASSERT_GT(style.widthOf({"10:00:00"}), hours);
  const auto row = [&](std::string_view name, std::string_view left, std::string_view leftLong) -> Node& {
    Node& made = engine::templates::build(engine::Data::parse(R"(
type: PaneWidget
size: [596, 66]
children:
  name: {type: PaneLabel, rect: [108, 12, 300, 42]}
  left: {type: PaneLabel, rect: [418, 12, )" + std::to_string(minutes) +
                                                                  R"(, 42]}
  leftLong: {type: PaneLabel, rect: [500, 12, )" + std::to_string(hours) +
                                                                  R"(, 42]}
)",
                                                              "row"),
                                          &grid);
    for (const auto& [label, text] : {std::pair("name", name), {"left", left}, {"leftLong", leftLong}})
      made.find(label)->get<engine::PaneLabel>()->text = text;
    grid.get<engine::PaneLayout>()->requestReposition();
    return made;
  };
  auto& ticking = *row("Ashguard", "9:59", "9:59:59").find("left")->get<engine::PaneLabel>();
  auto& tickingLong = *grid.children().back()->find("leftLong")->get<engine::PaneLabel>();
  row("Cinderfall", "4:10", "2:05:00");
  Node& below = row("Elm", "3:00", "1:00:00");
  frames(2);
  const float full = style.text.size;
  ASSERT_EQ(drawnSize("4:10"), full);
  ASSERT_EQ(drawnSize("2:05:00"), full);

  struct Tick {
    engine::PaneLabel* label;
    std::string_view text, other;
    bool shrinks;
  };
  for (const Tick& tick :
       {Tick{&ticking, "10:00", "4:10", true}, Tick{&ticking, "9:59", "4:10", false},
        Tick{&tickingLong, "10:00:00", "2:05:00", true}, Tick{&tickingLong, "9:59:59", "2:05:00", false}}) {
    tick.label->text = tick.text;
    frames(1);
    const float drawn = drawnSize(tick.other);
    EXPECT_EQ(drawn < full, tick.shrinks) << tick.text;
    EXPECT_EQ(drawnSize(tick.text), drawn) << tick.text << " reads at its column's size";
    EXPECT_EQ(drawnSize("Cinderfall"), full) << "the names keep theirs";
  }

  // A count-down that lengthens below the window, in the same frame as a longer row is added, and the two going back.
  auto& outOfSight = *below.find("leftLong")->get<engine::PaneLabel>();
  outOfSight.text = "10:00:00";
  Node& added = boardRow(grid, kLong);
  frames(1);
  EXPECT_LT(drawnSize("2:05:00"), full) << "a count-down out of sight that lengthens";
  EXPECT_LT(drawnSize("Cinderfall"), full) << "a longer row added";
  outOfSight.text = "9:59:59";
  engine::destroy(&added);
  frames(2);
  EXPECT_EQ(drawnSize("2:05:00"), full);
  EXPECT_EQ(drawnSize("Cinderfall"), full);
  engine::destroy(&root);
}

}  // namespace
}  // namespace vellgard
