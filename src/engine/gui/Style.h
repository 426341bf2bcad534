#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/render/Paint.h"
#include "engine/render/Picture.h"
#include "engine/text/TextFormat.h"

namespace engine {

/// What a control shows. It only views its text, so make it in the call.
struct Content {
  Content() = default;
  Content(const char* words) : text(words) {}
  Content(const std::string& words) : text(words) {}
  Content(Picture picture) : image(std::move(picture)) {}
  Content(std::string_view words, Picture picture = {}, std::string_view tip = {})
      : text(words), image(std::move(picture)), tooltip(tip) {}

  std::string_view text;
  Picture image;
  std::string_view tooltip;
  bool caret = false;  ///< Blinks a caret after the text.
  /// Shows the whole text as chosen, on a faint band of the text's own colour, as a field does after Select all.
  bool selected = false;
};

/// Which of its looks a control wears.
struct ControlState {
  bool active = false;  ///< Pressed.
  bool on = false;      ///< Selected or ticked.
  bool disabled = false;
};

/// The look of one state. What it leaves out comes from the normal state.
struct StyleState {
  Picture background;
  std::optional<Color> textColor;
  std::optional<Color> fill;  ///< Plain colour behind the background.
  std::optional<Color> tint;  ///< Multiplies the background.
};

enum class ImagePosition : std::uint8_t { Left, Above, Right };

/// How a control looks: a value that a widget copies from the theme and may then change.
struct Style {
  std::string name;  ///< Of the theme's style that this began as.
  TextFormat text;
  StyleState normal;
  StyleState active;
  StyleState on;
  StyleState disabled;
  Insets padding;                ///< Between the rectangle and the content.
  Insets overflow;               ///< How far the background reaches beyond the rectangle.
  std::optional<Insets> border;  ///< Replaces the background's own nine-slice border.
  Vec2 contentOffset{};
  Vec2 pressOffset{};  ///< Moves the content while pressed.
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;
  Color shadowColor{0, 0, 0, 0};
  Vec2 shadowOffset{0, 2};
  ImagePosition imagePosition = ImagePosition::Left;
  float imageSize = 0;  ///< The largest side of the content's picture; 0 leaves it to the picture and the room.
  float imageGap = 6;

  /// The look of a state, with the gaps filled in from the normal one.
  StyleState resolve(ControlState state) const;
  TextPaint textPaint(ControlState state = {}) const;

  /// The room the content needs without wrapping, padding included.
  Vec2 measure(const Content& content) const;
  float widthOf(const Content& content) const { return measure(content).x; }
  /// The height the content needs in a rectangle of this width, padding included.
  float heightOf(const Content& content, float width) const;
  float lineHeight() const { return text.size * text.lineHeight; }
};

}  // namespace engine
