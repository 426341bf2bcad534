// The inks in which coloured words of a text are drawn. Texts colour words as they were written for dark grounds, in
// bright greens and reds; on paper those are put in the theme's own inks of the same hue, which read there.
#pragma once

#include <optional>

#include "engine/Geometry.h"

namespace vellgard::MarkupInks {

/// Makes the rule below the one by which every text draws its coloured words.
void install();
/// The colour drawn for `marked` in a text whose other letters are `ink`, on `ground`, what lies behind the letters:
/// on a dark ground, as wood, as written; on a light one, as paper, a colour too light to read there gives way to the
/// theme's ink of its hue. Where the ground cannot be told, the letters tell it: dark ones are written for paper.
engine::Color onGround(engine::Color marked, engine::Color ink, std::optional<engine::Color> ground = std::nullopt);
/// Whether dark letters read better than light ones on a ground of this colour, as on the theme's paper.
bool isPaperGround(engine::Color ground);
/// Whether `ink`, the colour of a style's letters, is dark, as the theme's letters on paper are; those on its wood and
/// cloth are light.
bool isPaperInk(engine::Color ink);

}  // namespace vellgard::MarkupInks
