/*
 * Turns the text sizes and colours that code picks by name into values for the engine's styles.
 * Sizes come from a table indexed by the enum, colours from a table searched by key. A colour is
 * given either as its own fixed value or, when the whole style is known, as the theme's shade for
 * the ground that style is meant for.
 */
#include "ui/widgets/FontMgr.h"

#include "engine/device/Device.h"
#include "engine/gui/Theme.h"
#include "ui/widgets/MarkupInks.h"

namespace vellgard {
namespace {

using engine::Color;

/// In the order of `FontType`.
constexpr float kSizes[] = {21, 21, 21, 25, 25, 28, 28, 20, 19, 18};
// Taken off each size, so `Font_Big` is 28 elsewhere and 26 on Android.
constexpr float kSmallerOnAndroid = 2;

/// A colour's own value, and the theme colours that take its place where that would be hard to read.
struct Shades {
  std::uint32_t value;
  // An empty name means that the colour keeps its own value on that ground.
  std::string_view onPaper{}, onDark{};
};

// It names no theme colours, so it looks the same on paper and on dark.
constexpr Shades kMissing{0xff50df};
constexpr std::pair<FontColor, Shades> kShades[] = {
    {FontColor::Description_Dark, {0xcfa972, "inkSoft", "creamSoft"}},
    {FontColor::Title, {0xebd0a8, "ink", "cream"}},
    {FontColor::OneLvTabDown, {0xffffff}},
    {FontColor::OneLvTabNormal, {0x75c1ea, "ink"}},
    {FontColor::TwoLvTabDown, {0xf9ed91}},
    {FontColor::TwoLvTabNormal, {0x75c1ea, "ink"}},
    {FontColor::Red, {0xf3143e, "red", "redLight"}},
    {FontColor::Yellow, {0xea9203, "#a85f00", "gold"}},
    {FontColor::Blue, {0x37d2ff, "blue", "blueLight"}},
    {FontColor::SmallTitle, {0x81511c, "ink", "gold"}},
    {FontColor::Description_Light, {0x996c33, "inkSoft", "creamSoft"}},
    {FontColor::Grey, {0x9c9c9c, "#77705f"}},
    {FontColor::Button_White, {0xffffff, "ink", "cream"}},
    {FontColor::Green, {0x21ff0c, "green", "greenLight"}},
    {FontColor::DarkGreen, {0x008b27, "green", "greenLight"}},
    {FontColor::TabNormal_Light, {0xcfa972, "inkSoft", "creamSoft"}},
    {FontColor::Milk_White, {0xf7e9d3, "ink", "cream"}},
    {FontColor::Dark_Red, {0x720000, "red", "redLight"}},
    {FontColor::Pure_Green, {0x00ff00, "green", "greenLight"}},
    {FontColor::Sale_Gray, {0xb5b5b5, "#77705f"}},
    {FontColor::Light_Yellow, {0xfedfa1, "inkSoft"}},
    {FontColor::Purple, {0xdf45db, "#8a2b96"}},
};

const Shades& shadesOf(FontColor type) {
  for (const auto& [named, shades] : kShades)
    if (named == type) return shades;
  return kMissing;
}

/// The theme writes dark on paper and light on everything else.
bool isForPaper(const engine::Style& style) {
  // The theme's style of that name is asked first, because the one passed in may already carry
  // another text colour, which would change the answer.
  const engine::Style* original = engine::Theme::findStyle(style.name);
  const Color ink = (original ? *original : style).normal.textColor.value_or(Color::black());
  return MarkupInks::isPaperInk(ink);
}

}  // namespace

void FontMgr::Init() {
  engine::Theme::defaultStyle().measure("0");
  MarkupInks::install();
}

void FontMgr::SetStyleFont(engine::Style& style, FontType type) {
  const auto index = static_cast<std::size_t>(type);
  // A value outside the table, also a negative one that the cast makes huge, gets the default
  // size.
  style.text.size =
      kSizes[index < std::size(kSizes) ? index : 0] - (engine::device::isAndroid() ? kSmallerOnAndroid : 0);
}

FontType FontMgr::GetFontType(std::string_view typeStr) {
  using enum FontType;
  static constexpr std::pair<std::string_view, FontType> types[] = {
      {"font_small", Font_Small},  {"font_small_bold", Font_Small},
      {"font_middle", Font_Middl}, {"font_middle_bold", Font_Middl_Bold},
      {"font_big", Font_Big},      {"font_big_bold", Font_Big_Bold}};
  for (const auto& [name, type] : types)
    if (name == typeStr) return type;
  // Names must match exactly; an unknown or empty one ends here, and none leads to the `Font_Min`
  // sizes.
  return Font_Default;
}

Color FontMgr::GetColorByType(FontColor colorType) { return Color::rgb(shadesOf(colorType).value); }

Color FontMgr::GetColorFor(const engine::Style& style, FontColor colorType) {
  const Shades& shades = shadesOf(colorType);
  const std::string_view name = isForPaper(style) ? shades.onPaper : shades.onDark;
  // `Title` looks up "ink" on paper and "cream" on dark. `Grey` has no name for dark and stays
  // 0x9c9c9c there, as does a colour whose name the theme does not find.
  const auto themed = name.empty() ? std::nullopt : engine::Theme::findColor(name);
  return themed.value_or(Color::rgb(shades.value));
}

void FontMgr::SetStyleTextColor(engine::StyleState& state, FontColor colorType) {
  state.textColor = GetColorByType(colorType);
}

}  // namespace vellgard
