#include "ui/widgets/MarkupInks.h"

#include <gtest/gtest.h>

#include "engine/gui/Theme.h"
#include "engine/render/Paint.h"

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

}  // namespace
}  // namespace vellgard
