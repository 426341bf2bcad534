// The stars that stand beside a level of a prestige stage.
#pragma once

#include "engine/render/Picture.h"

namespace vellgard {

/// Empty for stage 0.
inline engine::Picture prestigeStars(int stage) {
  constexpr int kMostStars = 3;
  if (stage < 1) return {};
  return engine::Picture::load(fmt::format("Textures/UI/Level/Star{}", std::min(stage, kMostStars)));
}

}  // namespace vellgard
