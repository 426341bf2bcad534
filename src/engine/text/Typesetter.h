#pragma once

#include <string_view>

#include "engine/text/TextLayout.h"

namespace engine {

/// Lays a text out from scratch: shapes it, breaks it into lines, fits and aligns them. `TextLayout::of` caches this.
TextLayout typeset(std::string_view text, const TextFormat& format, Vec2 box);

}  // namespace engine
