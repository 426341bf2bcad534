#include "ui/widgets/MarkupInks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/gui/Theme.h"
#include "engine/render/Paint.h"

namespace vellgard::MarkupInks {
namespace {

using engine::Color;

/// Contrast of 4.5 to one against the theme's paper: the theme's own inks of colour stay as they are.
constexpr float kDarkestUnread = 0.135f;
/// Below this spread of its channels a colour is a grey, or white, and gives way to plain ink.
constexpr float kGreyBelow = 0.15f;
/// The ground on which black and white letters stand out alike: lighter ones are paper.
constexpr float kEvenGround = 0.18f;

float linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float luminance(Color color) {
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

/// 0 to 360, red at 0.
float hueOf(Color color) {
  const float top = std::max({color.r, color.g, color.b});
  const float spread = top - std::min({color.r, color.g, color.b});
  if (spread <= 0) return 0;
  float hue = top == color.r   ? std::fmod((color.g - color.b) / spread, 6.f)
              : top == color.g ? (color.b - color.r) / spread + 2
                               : (color.r - color.g) / spread + 4;
  hue *= 60;
  return hue < 0 ? hue + 360 : hue;
}

/// The theme's paper inks by hue, each from where the one before ends; red again past the last.
struct Family {
  float upTo;
  std::string_view ink;
};
constexpr std::array kFamilies{Family{20, "red"},   Family{70, "amber"},    Family{170, "green"},
                               Family{265, "blue"}, Family{330, "#8a2b96"}, Family{360, "red"}};

Color paperInk(std::string_view name, float alpha) {
  Color ink = engine::Theme::findColor(name).value_or(Color::black());
  ink.a = alpha;
  return ink;
}

}  // namespace

bool isPaperInk(Color ink) { return ink.r + ink.g + ink.b < 1.5f; }

bool isPaperGround(Color ground) { return luminance(ground) > kEvenGround; }

void install() { engine::setMarkupInk(&onGround); }

Color onGround(Color marked, Color ink, std::optional<Color> ground) {
  const bool onPaper = ground ? isPaperGround(*ground) : isPaperInk(ink);
  if (!onPaper || luminance(marked) <= kDarkestUnread) return marked;
  if (std::max({marked.r, marked.g, marked.b}) - std::min({marked.r, marked.g, marked.b}) < kGreyBelow)
    return paperInk("ink", marked.a);
  const float hue = hueOf(marked);
  const auto family = std::ranges::find_if(kFamilies, [hue](const Family& f) { return hue < f.upTo; });
  return paperInk(family == kFamilies.end() ? "red" : family->ink, marked.a);
}

}  // namespace vellgard::MarkupInks
