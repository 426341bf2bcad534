// On a screen wider than the design's, letters drawn narrower to keep their shape are laid out and measured so: what
// a style measures is what is drawn, and a paragraph fills its box.
#include <gtest/gtest.h>

#include "engine/gui/Gui.h"
#include "engine/render/Batcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Screen.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

constexpr Vec2 kDesign(640, 960);
/// A tablet's 1200 by 1600, whose letters are drawn 0.89 as wide as on the phone.
constexpr Vec2 kTablet(1200, 1600);
constexpr const char* kParagraph =
    "Your stewards have kept the cities in good order while you were away. Reports of every march come here, and "
    "letters from the rulers of the realm.";

/// Left and right of the letters' quads, in design units across.
struct Span {
  float left = 1e9f, right = -1e9f;
  float width() const { return right - left; }
};

struct NarrowLettersTest : testing::Test {
  NarrowLettersTest() { Screen::setSize(int(kTablet.x), int(kTablet.y)); }
  ~NarrowLettersTest() override {
    Screen::setSize(int(kDesign.x), int(kDesign.y));
    Gui::setDesignScreen(kDesign);
  }

  /// Draws the label under the menus' matrix, and gives where its letters are drawn, line by line, in design units.
  std::vector<Span> drawnLines(const Rect& box, std::string_view text, const Style& style) {
    const Vec2 scale = Screen::size() / kDesign;
    DrawList& list = DrawList::current();
    list.reset(Screen::size());
    Gui::runPass({GuiEventType::Repaint}, [&] {
      Gui::runClient(0, [&] {
        Gui::setStretchedMatrix(scale);
        Gui::label(box, text, style);
      });
    });
    std::vector<Span> lines;
    float lineTop = -1;
    GlyphAtlas glyphs;
    Batcher batcher(glyphs);
    for (const Batcher::Batch& batch : batcher.build(list, glm::ivec2(Screen::size())))
      for (std::size_t at = 0; at + 6 <= batch.points.size(); at += 6) {
        Span letter;
        float top = 1e9f;
        for (std::size_t corner = at; corner < at + 6; ++corner) {
          letter.left = std::min(letter.left, batch.points[corner].position.x / scale.x);
          letter.right = std::max(letter.right, batch.points[corner].position.x / scale.x);
          top = std::min(top, batch.points[corner].position.y / scale.y);
        }
        // A letter well below the last starts a line.
        if (lines.empty() || top > lineTop + style.text.size * 0.8f) {
          lines.emplace_back();
          lineTop = top;
        }
        lines.back().left = std::min(lines.back().left, letter.left);
        lines.back().right = std::max(lines.back().right, letter.right);
      }
    return lines;
  }
};

/// Measured where nothing is drawn, as a menu's widgets are when they are filled, and within a menu's drawing, a text
/// is as wide as its letters are drawn, however it is aligned: a label placed after it follows it without a gap.
TEST_F(NarrowLettersTest, AMeasuredTextIsAsWideAsItIsDrawn) {
  Gui::setDesignScreen(kDesign);
  EXPECT_NEAR(Gui::letterWidth(), (1600.f / 960) / (1200.f / 640), 1e-5f);
  for (const Align align : {Align::Left, Align::Center, Align::Right}) {
    Style style;
    style.text = {.size = 24, .align = align, .fit = Fit::Overflow};
    const std::string_view text = "Troops moved from";
    const float measured = style.widthOf(text);
    const Rect box{100, 200, 400, 40};
    const auto lines = drawnLines(box, text, style);
    ASSERT_EQ(lines.size(), 1u);
    // The letters' ink starts a little after the pen and ends a little before its advance.
    EXPECT_NEAR(lines[0].width(), measured, 3) << int(align);
    const float expectedLeft = box.x + (box.width - measured) * horizontalShare(align);
    EXPECT_NEAR(lines[0].left, expectedLeft, 2) << "aligned " << int(align) << " in its box";
  }
}

/// Wrapped at a box, a paragraph's lines take as many words as the box has room for as drawn: the widest ends near
/// its right edge, and the paragraph needs fewer lines than letters at the phone's width would.
TEST_F(NarrowLettersTest, AWrappedParagraphFillsItsBox) {
  Gui::setDesignScreen(kDesign);
  Style style;
  style.text = {.size = 22, .wrap = true, .fit = Fit::Overflow};
  const Rect box{40, 100, 360, 400};
  const auto lines = drawnLines(box, kParagraph, style);
  ASSERT_GT(lines.size(), 2u);
  float widest = 0;
  for (const Span& line : lines) {
    EXPECT_LE(line.right, box.xMax() + 1) << "no line runs out of its box";
    widest = std::max(widest, line.right);
  }
  EXPECT_GT(widest, box.xMax() - 30) << "the widest line reaches its box's edge";
  const float lineHeight = style.lineHeight();
  EXPECT_EQ(style.heightOf(kParagraph, box.width), std::ceil(float(lines.size()) * lineHeight))
      << "measured as tall as drawn";
  const auto full = TextLayout::of(kParagraph, style.text, box.size());
  EXPECT_LT(lines.size(), std::size_t(full->lineCount)) << "narrower letters need fewer lines";
}

/// Before the screen is named, and within a scope that measures as a view keeping the design's shape does, text is
/// measured at its full width; on the design's own shape the letters are never narrowed.
TEST_F(NarrowLettersTest, WhatMeasuresAtFullWidth) {
  Style style;
  style.text = {.size = 24, .fit = Fit::Overflow};
  const float full = TextLayout::measure("Capacity:", style.text).x;
  Gui::setDesignScreen(kDesign);
  EXPECT_LT(style.widthOf("Capacity:"), full - 5);
  {
    const GuiMeasuring unsqueezed({1, 1});
    EXPECT_EQ(style.widthOf("Capacity:"), std::ceil(full));
  }
  Screen::setSize(1280, 1920);
  Gui::setDesignScreen(kDesign);
  EXPECT_EQ(Gui::letterWidth(), 1);
  EXPECT_EQ(style.widthOf("Capacity:"), std::ceil(full));
}

/// A caret, or a link over some of a text's letters, stands where the layout puts it: along a line the layout already
/// holds the narrower letters, and across it the letters shrink towards the line's middle.
TEST_F(NarrowLettersTest, APlaceBesideTheLettersIsWhereTheyAreDrawn) {
  Gui::setDesignScreen(kDesign);
  Style style;
  style.text = {.size = 24, .fit = Fit::Overflow};
  const auto layout = TextLayout::of("Meet me at 405,409", Gui::textFormat(style.text), {400, 40});
  ASSERT_FALSE(layout->lines.empty());
  const Vec2 anchor = layout->lines.back().anchor;
  Vec2 wide, tall;
  Gui::runPass({GuiEventType::Repaint}, [&] {
    Gui::runClient(0, [&] {
      Gui::setStretchedMatrix(Screen::size() / kDesign);
      wide = Gui::drawnInText(layout->caret.position(), anchor);
      Gui::setStretchedMatrix({1.6875f, 2.4375f});
      tall = Gui::drawnInText(layout->caret.position(), anchor);
    });
  });
  EXPECT_NEAR(wide.x, layout->caret.x, 1e-3f) << "already narrowed along the line";
  EXPECT_NEAR(wide.y, layout->caret.y, 1e-3f);
  EXPECT_NEAR(tall.y - anchor.y, (layout->caret.y - anchor.y) * 1.6875f / 2.4375f, 1e-3f) << "shrunk across it";
}

}  // namespace
}  // namespace engine
