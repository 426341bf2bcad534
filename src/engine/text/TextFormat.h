#pragma once

#include <cstdint>

namespace engine {

/// Where content sits in its box.
enum class Align : std::uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// 0 at the left, 0.5 in the middle, 1 at the right.
constexpr float horizontalShare(Align align) { return static_cast<float>(static_cast<int>(align) % 3) / 2; }
/// 0 at the top, 0.5 in the middle, 1 at the bottom.
constexpr float verticalShare(Align align) {
  const int row = static_cast<int>(align) / 3;
  return static_cast<float>(row) / 2;
}

enum class Weight : std::uint8_t { Regular, Medium, SemiBold, Bold };

/// What happens to text that is too big for its box.
enum class Fit : std::uint8_t {
  Shrink,    ///< Gets smaller, down to `minSize`, and then ends in an ellipsis, which journeys count as a fault.
  Ellipsis,  ///< Keeps its size and ends in an ellipsis, by design.
  Overflow,  ///< Runs out of the box, by design.
  Clip,      ///< Runs out of the box and is cut at its edge, by design, as in an input field.
};

/// Everything that decides where the glyphs of a text go. Sizes are in design units.
struct TextFormat {
  float size = 22;
  float minSize = 14;
  float lineHeight = 1.2f;  ///< In multiples of the size.
  Weight weight = Weight::Medium;
  bool italic = false;
  Align align = Align::Left;
  bool wrap = false;
  Fit fit = Fit::Shrink;
  bool markup = true;  ///< Reads <color=#rrggbb[aa]>, <b>, <i>, <size=n>, [RRGGBB], [-], [b], [i] and [c].
  /// Reads from left to right as a whole, whatever script its first letters are in: for the game's own sentence with
  /// names set into it, so that a Hebrew name at its start, or an empty one, does not turn the brackets and figures
  /// after it. Otherwise a text reads in the direction of its first letter.
  bool leftToRight = false;
  /// How wide the letters are drawn along a line, as a share of their width at their size: a screen of another shape
  /// than the design's draws them narrower to keep their shape. Lines are laid out with letters so narrow, so that a
  /// line holds as many as it shows and a text is measured as wide as it is drawn.
  float letterWidth = 1;

  bool operator==(const TextFormat&) const = default;
};

}  // namespace engine
