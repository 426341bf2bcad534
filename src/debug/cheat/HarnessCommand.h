// The command that leaves the game for a test stage: the harness that stands in for the game root.
#pragma once

#include "debug/cheat/ChatCheatHandler.h"

namespace vellgard::Cheat {

/// "harness [connect [server]] [endless | war [phase] | gearskills]": a stage on a local seed, or signed up with the
/// realm; with "endless" it shows the test of the endless list, with "war" the siege on a made-up alliance war, in the
/// phase named or numbered (its scene's otherwise), with "gearskills" the grid of a gear's skill lines.
class HarnessCommand : public IChatCheatCommand {
 public:
  std::optional<std::string> Excute(const std::string& arguments) override;
};

}  // namespace vellgard::Cheat
