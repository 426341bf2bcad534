// The command that lets the knight skill library answer on the device, with the tester's stand-in.
#pragma once

#include "debug/cheat/ChatCheatHandler.h"

namespace vellgard::Cheat {

/// "skillfake on" or "skillfake off".
class KnightSkillFakeCommand : public IChatCheatCommand {
 public:
  std::optional<std::string> Excute(const std::string& arguments) override;
};

}  // namespace vellgard::Cheat
