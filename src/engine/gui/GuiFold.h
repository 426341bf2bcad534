// Between the GUI's drawing and the screen around it that shares its height out (`GuiShareHeight`).
#pragma once

#include "engine/gui/Gui.h"

namespace engine::guifold {

/// Enters or leaves a screen that shares its height out: `folding` is the same screen while its map moves anything,
/// else none, so that where nothing folds drawing and hitting ask only that.
void share(const GuiShareHeight::Active* screen, const GuiShareHeight::Active* folding);
/// The screen that shares its height out around what is drawn, if any.
const GuiShareHeight::Active* sharing();
/// The screen whose map moves what is drawn, if any: the one that shares its height out, or, where its map moves
/// nothing, one around it whose map does.
const GuiShareHeight::Active* folding();
/// The matrix and the origin together, from the current coordinates to pixels.
const Affine& toPixels();
/// From the current coordinates to those of the screen that shares its height out, around what is drawn.
const Affine& toShared();
/// Before each painting pass, which names the screen that the finger meets next.
void beforePainting();
/// After it: the screen it painted last among those whose map moves anything is the one the finger meets next.
void afterPainting();
/// Runs `layOut`, a screen's drawing, as a pass that does not paint and that nothing touches, to learn what its boxes
/// ask of their heights before it paints; and whether such a pass is running.
void walk(const std::function<void()>& layOut);
bool walking();

}  // namespace engine::guifold
