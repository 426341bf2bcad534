// The inks in which coloured words of a text are drawn. Texts colour words as they were written for dark grounds, in
// bright greens and reds; on paper those are put in the theme's own inks of the same hue, which read there.
#pragma once

#include "engine/Geometry.h"

namespace vellgard::MarkupInks {

/// Makes the rule below the one by which every text draws its coloured words.
void install();
/// The colour drawn for `marked` in a text whose other letters are `ink`: on light letters, as for wood, as written;
/// on dark letters, as for paper, a colour too light to read there gives way to the theme's ink of its hue.
engine::Color onGround(engine::Color marked, engine::Color ink);
/// Whether `ink`, the colour of a style's letters, is dark, as the theme's letters on paper are; those on its wood and
/// cloth are light.
bool isPaperInk(engine::Color ink);

}  // namespace vellgard::MarkupInks
