#include "ui/widgets/MarkupInks.h"

#include <gtest/gtest.h>

#include "engine/gui/Theme.h"
#include "engine/render/Batcher.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Paint.h"
#include "engine/text/TextLayout.h"

namespace vellgard {
namespace {

using engine::Color;
using engine::Theme;

Color paperInk() { return Theme::color("ink"); }
Color woodInk() { return Theme::color("cream"); }

TEST(MarkupInks, ColoursTooLightForPaperTakeTheThemesInkOfTheirHueAndKeepTheirAlpha) {
  struct Case {
    std::uint32_t written;
    const char* drawn;
  };
  const Case cases[] = {{0x01ff00, "green"}, {0x3efd00, "green"},   {0x01bf51, "green"}, {0xff0000, "red"},
                        {0xfd0000, "red"},   {0xff0ff0, "#8a2b96"}, {0xffa500, "amber"}, {0xffff66, "amber"},
                        {0x37d2ff, "blue"},  {0xffffff, "ink"},     {0xc0c0c0, "ink"}};
  for (const auto& [written, drawn] : cases) {
    const Color shown = MarkupInks::onGround(Color::rgb(written, 0.5f), paperInk());
    Color expected = Theme::color(drawn);
    expected.a = 0.5f;
    EXPECT_EQ(shown, expected) << std::hex << written;
  }
}

TEST(MarkupInks, DarkColoursOnPaperAndEveryColourOnWoodStayAsWritten) {
  for (const std::uint32_t dark : {0x780a00U, 0xaa283eU, 0xb3261eU, 0x2a7420U, 0x000000U})
    EXPECT_EQ(MarkupInks::onGround(Color::rgb(dark), paperInk()), Color::rgb(dark)) << std::hex << dark;
  for (const std::uint32_t bright : {0x01ff00U, 0xff0000U, 0x780a00U})
    EXPECT_EQ(MarkupInks::onGround(Color::rgb(bright), woodInk()), Color::rgb(bright)) << std::hex << bright;
}

TEST(MarkupInks, OnceInstalledEveryTextDrawsItsColouredWordsByTheRule) {
  MarkupInks::install();
  EXPECT_EQ(engine::markupInk(Color::rgb(0x01ff00), paperInk()), Theme::color("green"));
}

/// The batcher works out the ink of a run of marked letters once: each run, even one that follows another marked run
/// straight away, still draws in the ink of its own colour.
TEST(MarkupInks, EachRunOfColouredWordsInATextOnPaperDrawsInItsOwnInk) {
  MarkupInks::install();
  engine::GlyphAtlas glyphs;
  engine::Batcher batcher(glyphs);
  engine::DrawList list;
  list.reset(engine::Vec2(400));
  const auto layout =
      engine::TextLayout::of("<color=#01ff00>ab</color>c<color=#ff0000>de</color><color=#01ff00>f</color>",
                             {.size = 20, .fit = engine::Fit::Overflow}, {400, 50});
  list.text(layout, {0, 0}, {.color = paperInk()});

  std::vector<glm::u8vec4> runs;
  for (const engine::Batcher::Batch& batch : batcher.build(list, {400, 400}))
    for (const engine::Batcher::Point& point : batch.points)
      if (runs.empty() || runs.back() != point.color) runs.push_back(point.color);
  const auto packed = [](Color color) {
    return glm::u8vec4(engine::Vec4(color.r, color.g, color.b, color.a) * 255.f + 0.5f);
  };
  const std::vector expected{packed(Theme::color("green")), packed(paperInk()), packed(Theme::color("red")),
                             packed(Theme::color("green"))};
  EXPECT_EQ(runs, expected);
}

}  // namespace
}  // namespace vellgard
