#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/text/Markup.h"

namespace engine {
namespace {

constexpr const char* kSentence = "Strong against foot soldiers, weak against horse.";

TEST(Markup, TakesOutTagsAndKeepsWhatIsNone) {
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#ff0000>a</color><b>b</b>", "ab"},
      {"<color=\"#fd0000\">a</color>", "a"},
      {"[c][00FF00]a[-][/c]", "a"},
      {"1 < 2 > 0 [KEEP] <colour>", "1 < 2 > 0 [KEEP] <colour>"},
      {"<color=#12>a", "<color=#12>a"},
      {"</color>[-]a<", "a<"},
      {"a\xff\r\n", "a\uFFFD\n"},
  };
  for (const auto& [source, plain] : cases) EXPECT_EQ(Markup::parse(source).text, plain);
  EXPECT_EQ(Markup::parse("<b>a</b>", false).text, "<b>a</b>");
}

TEST(Markup, ColoursNest) {
  const auto spans = Markup::parse("<color=#ff0000>a[00ff0080]b[-]c</color>d").spans;
  ASSERT_EQ(spans.size(), 4U);
  EXPECT_EQ(spans[1].look.color, Color::rgb(0x00ff00, 128.f / 255));
  EXPECT_EQ(spans[2].look.color, Color::rgb(0xff0000));
  EXPECT_FALSE(spans[3].look.color);
}

TEST(TextLayout, WrapsWithinTheWidthInAnyScript) {
  for (const char* text : {kSentence, "城堡的仓库已经装满了粮食和木材请尽快升级", "Wwwwwwwwwwwwwwwwwwwwwwwwwwwww"}) {
    const auto layout = TextLayout::of(text, {.wrap = true}, {150, TextLayout::kUnbounded});
    EXPECT_GT(layout->lineCount, 1) << text;
    EXPECT_LE(layout->bounds.width, 151) << text;
    EXPECT_EQ(layout->size, TextFormat().size) << text;
  }
}

TEST(TextLayout, ABoxOfTheMeasuredSizeHoldsTheTextAtFullSize) {
  for (const bool wrap : {false, true}) {
    const TextFormat format{.wrap = wrap};
    const auto layout = TextLayout::of(kSentence, format, TextLayout::measure(kSentence, format, 200));
    EXPECT_EQ(layout->size, format.size);
    EXPECT_FALSE(layout->clipped);
  }
}

TEST(TextLayout, ShrinksBeforeItCutsAndOwnsUpToACut) {
  const float width = TextLayout::measure(kSentence, {}).x;
  const auto shrunk = TextLayout::of(kSentence, {}, {width * 0.8f, 40});
  EXPECT_LT(shrunk->size, TextFormat().size);
  EXPECT_FALSE(shrunk->clipped);

  const auto cut = TextLayout::of(kSentence, {}, {100, 40});
  EXPECT_TRUE(cut->clipped);
  EXPECT_LE(cut->bounds.width, 101);
  EXPECT_TRUE(TextLayout::of(kSentence, {.wrap = true}, {100, 20})->clipped);
  EXPECT_FALSE(TextLayout::of(kSentence, {.fit = Fit::Ellipsis}, {100, 40})->clipped);
  EXPECT_TRUE(TextLayout::of(kSentence, {.wrap = true}, {-5, NAN})->clipped);
}

TEST(TextLayout, DigitsAreEquallyWideSoTimersStandStill) {
  EXPECT_FLOAT_EQ(TextLayout::measure("11:11", {}).x, TextLayout::measure("40:08", {}).x);
}

}  // namespace
}  // namespace engine
