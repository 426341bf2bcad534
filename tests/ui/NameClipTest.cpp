/*
 * Checks that a label which shortens a right-to-left name to fit its width still closes the name's
 * isolate and keeps the number behind it, both in the string and in the laid-out glyphs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "tests/support/WidgetStage.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

using NameClip = WidgetStage;

TEST_F(NameClip, ANameCutShortKeepsItsIsolateAndTheNumberAfterItKeepsItsPlace) {
  auto& label = add<Label>({0, 0, 300, 40});
  // The ellipsis ends the name, on the side its script reads to.
  const std::string hebrew = "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD";
  label.SetTextClip(engine::Markup::escape(hebrew + " " + hebrew + " " + hebrew + " " + hebrew), " (1001)");
  EXPECT_TRUE(label.txt.ends_with("...\u2069 (1001)")) << label.txt;
  EXPECT_LE(label.GetWidth(), label.rect.width);
  const auto layout = engine::TextLayout::of(label.txt, {}, {engine::TextLayout::kUnbounded, 100});
  const auto& glyphs = layout->glyphs;
  // Glyph clusters are compared with offsets into plainText, so the offset of "(1001)" parts the
  // glyphs of the name from those of the number.
  const std::size_t number = layout->plainText.find("(1001)");
  const auto opening = std::ranges::find(glyphs, number, &engine::TextLayout::Glyph::cluster);
  ASSERT_NE(opening, glyphs.end());
  for (const auto& glyph : glyphs)
    if (glyph.cluster < number) EXPECT_LT(glyph.position.x, opening->position.x) << glyph.cluster;
}

}  // namespace
}  // namespace vellgard
