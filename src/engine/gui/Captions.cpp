#include "engine/gui/Captions.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Gui.h"
#include "engine/gui/Style.h"

namespace engine::captions {
namespace {

// Shares of the picture's side, as the icons' lettering stood when it was painted in: letters 28 of 100 tall on a
// base line at 90, at most 82 wide, cream with a dark rim; or in the middle, 40 of 100 tall.
struct Place {
  float size, top, height;
};
constexpr Place kFoot{0.28f, 0.6f, 0.36f}, kMiddle{0.4f, 0.2f, 0.6f};
constexpr float kSmallest = 0.55f;  ///< Of the caption's size, where it must shrink to fit.
constexpr float kWidth = 0.82f;
constexpr float kRim = 0.035f;
constexpr Color kLetters = Color::rgb(0xfff6dc);
constexpr Color kRimColour = Color::rgb(0x1a1008);

std::function<std::string(const std::string&)>& reader() {
  static std::function<std::string(const std::string&)> read;
  return read;
}

Color drained(Color colour) {
  const float grey = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
  return {grey, grey, grey, colour.a};
}

}  // namespace

void setReader(std::function<std::string(const std::string& key)> read) { reader() = std::move(read); }

std::string textOf(const Picture& picture) {
  const std::string& key = picture.caption();
  if (key.empty()) return {};
  return reader() ? reader()(key) : key;
}

void draw(const Rect& drawn, const Picture& picture, const Paint& paint) {
  if (picture.caption().empty() || paint.part != Rect{0, 0, 1, 1}) return;
  if (paint.effect == Effect::Additive || paint.effect == Effect::Silhouette) return;
  const std::string text = textOf(picture);
  if (text.empty()) return;
  const float width = std::abs(drawn.width), height = std::abs(drawn.height);
  if (width <= 0 || height <= 0) return;
  const Vec2 corner(std::min(drawn.x, drawn.x + drawn.width), std::min(drawn.y, drawn.y + drawn.height));
  const float side = std::min(width, height);

  const Place& place = picture.captionInMiddle() ? kMiddle : kFoot;
  Style style;
  style.text.size = place.size * side;
  style.text.minSize = kSmallest * style.text.size;
  style.text.weight = Weight::Bold;
  style.text.align = Align::Center;
  style.text.fit = Fit::Shrink;
  style.text.markup = false;
  Color letters = kLetters, rim = kRimColour;
  if (paint.effect == Effect::Grey) letters = drained(letters);
  letters = {letters.r * paint.color.r, letters.g * paint.color.g, letters.b * paint.color.b, paint.color.a};
  rim.a = paint.color.a;
  style.normal.textColor = letters;
  style.outlineColor = rim;
  style.outlineWidth = kRim * side;
  const Rect box{corner.x + width * (1 - kWidth) / 2, corner.y + height * place.top, width * kWidth,
                 height * place.height};
  Gui::label(box, text, style);
}

}  // namespace engine::captions
