#pragma once

#include <cstdint>
#include <optional>

#include "engine/Geometry.h"
#include "engine/render/Insets.h"

namespace engine {

enum class Effect : std::uint8_t {
  None,
  Grey,        ///< Drained of colour, then tinted.
  Additive,    ///< Adds light to what is behind.
  Silhouette,  ///< The tint alone, in the shape of the picture.
};

/// How a picture is put on the screen.
struct Paint {
  Color color{1, 1, 1, 1};  ///< Multiplies the picture; clamped to 0..1.
  Effect effect = Effect::None;
  Rect part{0, 0, 1, 1};           ///< The share of the picture to show, from its top left. A part is never sliced.
  std::optional<Insets> border{};  ///< Replaces the picture's own nine-slice border.

  bool operator==(const Paint&) const = default;
};

/// The part of a picture of size `picture` that fills a box of size `box` at the picture's own proportions: its middle,
/// cut at the sides or at the top and bottom. The whole picture where either has no area.
Rect coveringPart(Vec2 box, Vec2 picture);

/// A corner of a free-form triangle; `uv` runs from 0 to 1 over the picture, from its top left.
struct Vertex {
  Vec2 position{};
  Vec2 uv{};
  Color color{1, 1, 1, 1};

  bool operator==(const Vertex&) const = default;
};

/// How laid-out text is coloured.
struct TextPaint {
  Color color{1, 1, 1, 1};  ///< Of the runs that markup leaves uncoloured.
  Color tint{1, 1, 1, 1};   ///< Multiplies everything, outline and shadow too.
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;
  Color shadowColor{0, 0, 0, 0};
  Vec2 shadowOffset{0, 2};

  bool operator==(const TextPaint&) const = default;
};

/// The colour in which letters that markup colours are drawn, in a text whose other letters are `ink`, drawn on
/// `ground` where what lies behind the letters can be told. As written, unless the game sets a rule of its own: a
/// colour chosen for one ground may be hard to read on another.
using MarkupInk = Color (*)(Color marked, Color ink, std::optional<Color> ground);
void setMarkupInk(MarkupInk rule);
Color markupInk(Color marked, Color ink, std::optional<Color> ground = std::nullopt);

}  // namespace engine
