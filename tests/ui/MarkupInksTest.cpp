/*
 * Checks the ink in which coloured words of a marked-up text are drawn, first as a plain rule and
 * then through the drawing itself. The early tests hand MarkupInks::onGround a written colour and
 * the ink of the letters around it. The later ones install the rule in the engine, put a text on a
 * draw list, let a Batcher build it and read the colours back from the points. Installing comes
 * before the text is built, so those tests begin with it.
 */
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

// Turns a colour of 0 to 1 into the bytes that a batch's points carry. Adding 0.5 rounds to the
// nearest, as the conversion to bytes cuts off the fraction: an alpha of 0.5 gives 127.5, then
// 128.
glm::u8vec4 packed(Color color) { return glm::u8vec4(engine::Vec4(color.r, color.g, color.b, color.a) * 255.f + 0.5f); }

TEST(MarkupInks, ColoursTooLightForPaperTakeTheThemesInkOfTheirHueAndKeepTheirAlpha) {
  struct Case {
    std::uint32_t written;
    const char* drawn;
  };
  // White and grey have no hue to go by, so the plain ink is expected for them.
  const Case cases[] = {{0x01ff00, "green"}, {0x3efd00, "green"},   {0x01bf51, "green"}, {0xff0000, "red"},
                        {0xfd0000, "red"},   {0xff0ff0, "#8a2b96"}, {0xffa500, "amber"}, {0xffff66, "amber"},
                        {0x37d2ff, "blue"},  {0xffffff, "ink"},     {0xc0c0c0, "ink"}};
  for (const auto& [written, drawn] : cases) {
    const Color shown = MarkupInks::onGround(Color::rgb(written, 0.5f), paperInk());
    Color expected = Theme::color(drawn);
    // The theme's colour brings an alpha of its own, so the written 0.5 takes its place before the
    // two are compared.
    expected.a = 0.5f;
    EXPECT_EQ(shown, expected) << std::hex << written;
  }
}

TEST(MarkupInks, DarkColoursOnPaperAndEveryColourOnWoodStayAsWritten) {
  for (const std::uint32_t dark : {0x780a00U, 0xaa283eU, 0xb3261eU, 0x2a7420U, 0x000000U})
    EXPECT_EQ(MarkupInks::onGround(Color::rgb(dark), paperInk()), Color::rgb(dark)) << std::hex << dark;
  // 0x780a00 stands in both loops: light letters leave even a dark colour alone.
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
  // Neighbouring points of one colour fold into one entry, so ab, c, de and f give four. If f kept
  // the red of de, there would be three.
  for (const engine::Batcher::Batch& batch : batcher.build(list, {400, 400}))
    for (const engine::Batcher::Point& point : batch.points)
      if (runs.empty() || runs.back() != point.color) runs.push_back(point.color);
  const std::vector expected{packed(Theme::color("green")), packed(paperInk()), packed(Theme::color("red")),
                             packed(Theme::color("green"))};
  EXPECT_EQ(runs, expected);
}

/// The colour in which a bright green word is drawn, in letters of `letters`, after `ground` has drawn what is behind.
glm::u8vec4 greenWordOn(const std::function<void(engine::DrawList&)>& ground, engine::TextPaint letters) {
  MarkupInks::install();
  engine::GlyphAtlas glyphs;
  engine::Batcher batcher(glyphs);
  engine::DrawList list;
  list.reset(engine::Vec2(400));
  ground(list);
  list.text(
      engine::TextLayout::of("<color=#01ff00>word</color>", {.size = 20, .fit = engine::Fit::Overflow}, {400, 50}),
      {20, 20}, letters);
  const auto batches = batcher.build(list, {400, 400});
  // The word went on the list after the ground, so the last point is taken as one of its letters;
  // this needs a build that gave at least one batch with points.
  return batches.back().points.back().color;
}

/// What the word stands on decides its ink, whatever the colour of the letters around it; where that cannot be told,
/// as over a camera's view or over nothing, the letters do.
TEST(MarkupInks, TheGroundBehindAWordDecidesItsInk) {
  // Captures by copy, as the function it returns is called after this one has ended.
  const auto fill = [](std::uint32_t colour, float alpha = 1) {
    return [=](engine::DrawList& list) { list.fill({0, 0, 400, 100}, Color::rgb(colour, alpha)); };
  };
  const auto camera = [](engine::DrawList& list) { list.custom(1, [](const engine::Surface&) {}); };
  const auto nothing = [](engine::DrawList&) {};
  const Color green = Theme::color("green"), written = Color::rgb(0x01ff00);
  const engine::TextPaint outlined{.color = woodInk(), .outlineColor = Color::black(), .outlineWidth = 2};
  struct Case {
    const char* what;
    std::function<void(engine::DrawList&)> ground;
    engine::TextPaint letters;
    Color drawn;
  };
  // The veil, black at 0.8, leaves a fifth of the parchment: 236, 220 and 183 fall to about 47, 44
  // and 37, so the word stands on something dark. In the outlined case the black edge lies between
  // the letters and the parchment, so the word stays as written.
  const Case cases[] = {
      {"light letters on parchment", fill(0xecdcb7), {.color = woodInk()}, green},
      {"dark letters on dark wood", fill(0x4a2e16), {.color = paperInk()}, written},
      {"dark letters on parchment", fill(0xecdcb7), {.color = paperInk()}, green},
      {"light letters on wood", fill(0x4a2e16), {.color = woodInk()}, written},
      {"letters in a dark outline on parchment", fill(0xecdcb7), outlined, written},
      {"parchment seen through a dark veil",
       [&](engine::DrawList& list) { fill(0xecdcb7)(list), fill(0, 0.8f)(list); },
       {.color = paperInk()},
       written},
      {"dark letters over a camera's view", camera, {.color = paperInk()}, green},
      {"light letters over nothing", nothing, {.color = woodInk()}, written},
  };
  for (const auto& [what, ground, letters, drawn] : cases)
    EXPECT_EQ(greenWordOn(ground, letters), packed(drawn)) << what;
}

}  // namespace
}  // namespace vellgard
