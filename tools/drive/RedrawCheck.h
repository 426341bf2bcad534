#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Rasteriser.h"

namespace drive {

/// Draws every frame as the game's window does, only in the parts that changed, onto a picture kept from frame to
/// frame, and compares it with the same frame drawn whole from nothing kept: a part left undrawn, or drawn from what a
/// camera kept too long, shows as pixels that differ.
class RedrawCheck {
 public:
  /// Draws the list by `parts`, which keeps its frames, and by a reference of its own. Returns a fault for the first
  /// frames that differ, and saves both pictures beside the shots, as "redraw-N-parts.png" and "redraw-N-whole.png".
  std::optional<std::string> check(engine::Rasteriser& parts, const engine::DrawList& list, glm::ivec2 size,
                                   const std::filesystem::path& shotFolder);

 private:
  std::optional<engine::Rasteriser> whole_;  ///< Made once there is GL.
  int frames_ = 0;                           ///< Drawn and compared so far, to name the frame that differs.
  int faults_ = 0;
};

}  // namespace drive
