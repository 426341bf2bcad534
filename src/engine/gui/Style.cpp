/*
 * Turns a style and a control's states into the look to draw, and content into sizes and
 * positions. Measuring and arranging both size the picture through imageSizeIn and take the text's
 * format from Gui::textFormat, so a change to either reaches both. Nothing is kept between calls:
 * each result follows from the style and the arguments.
 */
#include "engine/gui/Style.h"

#include "engine/gui/ContentLayout.h"
#include "engine/gui/Gui.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// A field that the changes leave unset keeps what earlier states gave, so the order of calls
// decides which state wins.
void overlay(StyleState& look, const StyleState& changes) {
  if (changes.background) look.background = changes.background;
  if (changes.textColor) look.textColor = changes.textColor;
  if (changes.fill) look.fill = changes.fill;
  if (changes.tint) look.tint = changes.tint;
}

/// The size of the content's picture, shrunk in proportion until it fits the room.
Vec2 imageSizeIn(const Style& style, const Picture& image, Vec2 room) {
  // At least 1 each way, so that the divisions below hold for a picture without size.
  const Vec2 natural = glm::max(image.size(), Vec2(1));
  // With imageSize 0 the scale stops at 1, so the picture is not enlarged. A picture of 64 by 32
  // with imageSize 48 in a room of 100 by 12 has scales 0.75, 1.56 and 0.375, and comes out 24 by
  // 12.
  const float wanted = style.imageSize > 0 ? style.imageSize / std::max(natural.x, natural.y) : 1;
  return natural * std::max(0.f, std::min({wanted, room.x / natural.x, room.y / natural.y}));
}

// Text is measured and laid out as it is drawn here, its letters as narrow as the squeeze draws them.
Vec2 naturalSize(const Style& style, const Content& content, float width) {
  if (!content.image) return TextLayout::measure(content.text, Gui::textFormat(style.text), width);
  const Vec2 image = imageSizeIn(style, content.image, {width, TextLayout::kUnbounded});
  if (content.text.empty()) return image;
  const bool stacked = style.imagePosition == ImagePosition::Above;
  const bool bounded = width < TextLayout::kUnbounded;
  const Vec2 text = TextLayout::measure(content.text, Gui::textFormat(style.text),
                                        stacked || !bounded ? width : width - image.x - style.imageGap);
  return stacked ? Vec2(std::max(image.x, text.x), image.y + style.imageGap + text.y)
                 : Vec2(image.x + style.imageGap + text.x, std::max(image.y, text.y));
}

}  // namespace

// Disabled is laid on last and so wins over on, which wins over active.
StyleState Style::resolve(ControlState state) const {
  StyleState look = normal;
  if (state.active) overlay(look, active);
  if (state.on) overlay(look, on);
  if (state.disabled) overlay(look, disabled);
  return look;
}

// Picks the colour in the same precedence as resolve, without copying the pictures of a whole
// look.
TextPaint Style::textPaint(ControlState state) const {
  const auto& color = state.disabled && disabled.textColor ? disabled.textColor
                      : state.on && on.textColor           ? on.textColor
                      : state.active && active.textColor   ? active.textColor
                                                           : normal.textColor;
  return {color.value_or(Color::white()), Color::white(), outlineColor, outlineWidth, shadowColor, shadowOffset};
}

Vec2 Style::measure(const Content& content) const {
  // Rounded up before the padding is added: text 40.2 wide with 16 of padding asks for 57.
  return glm::ceil(naturalSize(*this, content, TextLayout::kUnbounded)) +
         Vec2(padding.horizontal(), padding.vertical());
}

float Style::heightOf(const Content& content, float width) const {
  return std::ceil(naturalSize(*this, content, width - padding.horizontal()).y) + padding.vertical();
}

ContentLayout ContentLayout::arrange(const Style& style, const Content& content, const Rect& room) {
  const bool hasText = !content.text.empty() || content.caret;
  if (!content.image)
    return {{},
            hasText ? TextLayout::of(content.text, Gui::textFormat(style.text), room.size()) : nullptr,
            room.position()};

  const Vec2 share(horizontalShare(style.text.align), verticalShare(style.text.align));
  const int axis = style.imagePosition == ImagePosition::Above ? 1 : 0;
  Vec2 imageRoom = room.size();
  // Keeps one line and the gap free for the text, or a tall picture could take the whole height.
  if (hasText && axis == 1) imageRoom.y -= style.lineHeight() + style.imageGap;
  const Vec2 imageSize = imageSizeIn(style, content.image, imageRoom);
  Vec2 imageAt = room.position() + (room.size() - imageSize) * share;
  if (!hasText) return {{imageAt.x, imageAt.y, imageSize.x, imageSize.y}, nullptr, {}};

  // The text is aligned in what the picture leaves, and the picture then moves up against it.
  const float taken = imageSize[axis] + style.imageGap;
  Vec2 textRoom = room.size(), textAt = room.position();
  textRoom[axis] -= taken;
  auto text = TextLayout::of(content.text, Gui::textFormat(style.text), textRoom);
  // Centred in 100, with a picture 20 wide on the left, a gap of 6 and text 40 wide: the text is
  // laid out in 74 and starts at 17, so the picture takes 17 and the text moves on by 26 to 43,
  // leaving 17 free on either side.
  imageAt[axis] = textAt[axis] + text->bounds.position()[axis];
  if (style.imagePosition == ImagePosition::Right)
    imageAt.x += text->bounds.width + style.imageGap;
  else
    textAt[axis] += taken;
  return {{imageAt.x, imageAt.y, imageSize.x, imageSize.y}, std::move(text), textAt};
}

}  // namespace engine
