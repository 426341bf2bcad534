#pragma once

// What a field draws about its text besides the letters: the caret, and the band under a chosen text.

#include "engine/Geometry.h"
#include "engine/text/TextFormat.h"
#include "engine/text/TextLayout.h"

namespace engine::textmarks {

/// The caret, standing with the letters of the last line as the text's squeeze draws them.
Rect caret(const TextLayout& text);
/// The band behind a chosen text laid out with `align` at `origin`: each line's letters, as the text's squeeze draws
/// them, whichever way they read.
void fillChosen(const TextLayout& text, Align align, Vec2 origin, Color color);

}  // namespace engine::textmarks
