// Buttons side by side under one holder read at one size, and their captions are laid out only when they change.
#include <gmock/gmock.h>

#include "engine/gui/TextRows.h"
#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"
#include "tests/support/WidgetStage.h"
#include "ui/widgets/Button.h"

namespace vellgard {
namespace {

constexpr std::string_view kLong = "Transfer everything";

class ButtonBarTest : public WidgetStage {
 protected:
  Button& button(Node& holder, std::string caption, const Rect& rect) {
    Button& made = Node::create("button", &holder).add<Button>();
    made.rect = rect;
    made.txt = std::move(caption);
    owner->widgets.emplace_back(made);
    return made;
  }

  /// The size each caption was drawn at in the last frame.
  static float drawnSize(std::string_view caption) {
    for (const auto& command : engine::DrawList::current().commands())
      if (const auto* text = std::get_if<engine::DrawList::TextShape>(&command.shape))
        if (text->layout->plainText == caption) return text->layout->size;
    ADD_FAILURE() << caption << " is not drawn";
    return 0;
  }

  Node& bar = Node::create("bar");
};

TEST_F(ButtonBarTest, ACaptionThatShrinksTakesItsBarDownButNoButtonElsewhere) {
  const float full = button(bar, "Back", {0, 872, 112, 72}).mystyle.text.size;
  button(bar, "Delete", {120, 872, 112, 72});
  button(bar, std::string(kLong), {240, 872, 112, 72});
  button(bar, "Reply", {0, 700, 112, 72});  // on another line
  Node& other = Node::create("other");
  button(other, "Block", {360, 872, 112, 72});  // of another holder
  frames(2);

  const float shrunk = drawnSize(kLong);
  ASSERT_LT(shrunk, full);
  EXPECT_EQ(drawnSize("Back"), shrunk);
  EXPECT_EQ(drawnSize("Delete"), shrunk);
  EXPECT_EQ(drawnSize("Reply"), full);
  EXPECT_EQ(drawnSize("Block"), full);
}

TEST_F(ButtonBarTest, ABarIsLaidOutOncePerChangeAndFollowsTheButtonsDrawn) {
  button(bar, "Back", {0, 872, 112, 72});
  Button& changing = button(bar, std::string(kLong), {120, 872, 112, 72});
  frames(2);
  const float full = changing.mystyle.text.size, shrunk = drawnSize("Back");
  ASSERT_LT(shrunk, full);

  const auto before = engine::TextRows::layoutsMade();
  frames(30);
  EXPECT_EQ(engine::TextRows::layoutsMade(), before) << "frames in which nothing changes lay nothing out";

  changing.txt = "Go";
  frames(2);
  EXPECT_EQ(engine::TextRows::layoutsMade(), before + 1);
  EXPECT_EQ(drawnSize("Back"), full);

  // A button that its owner no longer draws, as an invitation's in place of a letter's, leaves the bar.
  changing.txt = std::string(kLong);
  frames(2);
  EXPECT_EQ(drawnSize("Back"), shrunk);
  owner->widgets.pop_back();
  frames(2);
  EXPECT_EQ(drawnSize("Back"), full);
}

}  // namespace
}  // namespace vellgard
