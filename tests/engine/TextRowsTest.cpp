#include "engine/gui/TextRows.h"

#include <gmock/gmock.h>

#include "engine/runtime/Clock.h"

namespace engine {
namespace {

constexpr Vec2 kRoom{110, 40};
constexpr std::string_view kLong = "Much too long a caption";

/// A bar of buttons, each keyed by its place in `captions`, drawn one frame after another.
struct TextRowsTest : testing::Test {
  /// Draws one frame of the bar, and gives the size that each caption was drawn at.
  std::vector<float> frame(const std::vector<std::string>& captions) {
    clock::beginFrame(0.02);
    std::vector<float> sizes;
    for (std::size_t i = 0; i < captions.size(); ++i)
      sizes.push_back(TextRows::fit(row, &members[i], style, {captions[i]}, kRoom));
    return sizes;
  }

  int holder = 0;
  TextRow row{&holder, {800, 70}};
  Style style;
  char members[8] = {};
};

TEST_F(TextRowsTest, AShrunkCaptionTakesItsBarDownWithItAndIsLaidOutOncePerChange) {
  frame({"Back", "Delete", std::string(kLong)});
  const auto sizes = frame({"Back", "Delete", std::string(kLong)});
  EXPECT_LT(sizes[2], style.text.size);
  EXPECT_GE(sizes[2], style.text.minSize);
  EXPECT_THAT(sizes, testing::Each(sizes[2]));
  EXPECT_EQ(TextRows::size(row, style), sizes[2]);

  // Frames in which nothing changes lay nothing out.
  const auto before = TextRows::layoutsMade();
  for (int i = 0; i < 50; ++i) frame({"Back", "Delete", std::string(kLong)});
  EXPECT_EQ(TextRows::layoutsMade(), before);

  // A caption that changes is laid out once, and its row reads at its own size again once it fits: those drawn
  // before it in the frame of the change, from the next frame.
  EXPECT_THAT(frame({"Back", "Delete", "Fine"}), testing::ElementsAre(sizes[2], sizes[2], style.text.size));
  EXPECT_EQ(TextRows::layoutsMade(), before + 1);
  EXPECT_THAT(frame({"Back", "Delete", "Fine"}), testing::Each(style.text.size));
  EXPECT_EQ(TextRows::layoutsMade(), before + 1);
}

TEST_F(TextRowsTest, AButtonThatIsNoLongerDrawnLeavesItsBar) {
  frame({"Back", std::string(kLong)});
  EXPECT_LT(frame({"Back", std::string(kLong)})[0], style.text.size);
  // The long one's last frame still counts in the next, which draws the others; after that it is gone.
  frame({"Back"});
  EXPECT_EQ(frame({"Back"})[0], style.text.size);
  // Drawn again, it takes the bar down again without a new layout: its caption is as it was.
  const auto before = TextRows::layoutsMade();
  frame({"Back", std::string(kLong)});
  EXPECT_LT(frame({"Back", std::string(kLong)})[0], style.text.size);
  EXPECT_EQ(TextRows::layoutsMade(), before + 1);
}

TEST_F(TextRowsTest, OnlyCaptionsOfOneHolderBandAndLettersShareASize) {
  frame({std::string(kLong)});
  const float shrunk = frame({std::string(kLong)})[0];
  ASSERT_LT(shrunk, style.text.size);

  int otherHolder = 0;
  Style bigger = style;
  bigger.text.size += 4;
  Style ellipsis = style;
  ellipsis.text.fit = Fit::Ellipsis;
  const struct {
    const char* what;
    TextRow row;
    const Style& style;
  } cases[] = {
      {"another holder", {&otherHolder, {800, 70}}, style},
      {"another band", {&holder, {700, 70}}, style},
      {"larger letters", row, bigger},
      {"letters that never shrink", row, ellipsis},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TextRows::fit(c.row, &members[5], c.style, {"Go"}, kRoom), c.style.text.size);
  }
  // A button without a caption is no part of a bar.
  EXPECT_EQ(TextRows::fit(row, &members[6], style, {}, kRoom), style.text.size);
  EXPECT_EQ(TextRows::fit(row, &members[0], style, {std::string_view(kLong)}, kRoom), shrunk);
}

TEST_F(TextRowsTest, AShrunkStyleIsTheSameStyleAtTheSmallerSize) {
  style.text.weight = Weight::Bold;
  const Style row = TextRows::shrunk(style, 15);
  EXPECT_EQ(row.text.size, 15);
  EXPECT_EQ(row.text.weight, Weight::Bold);
  EXPECT_EQ(TextRows::shrunk(style, 40).text.size, style.text.size);
}

}  // namespace
}  // namespace engine
