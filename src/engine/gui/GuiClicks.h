// Between the GUI's passes and its memory of clicks.
#pragma once

#include "engine/gui/Gui.h"

namespace engine::guiclicks {

/// Before and after each painting pass, which shows what a click brought under the finger.
void beforePainting();
void afterPainting();

}  // namespace engine::guiclicks
