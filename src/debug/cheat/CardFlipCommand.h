// The command that lets the memory game play against the card server on the device.
#pragma once

#include "debug/cheat/ChatCheatHandler.h"

namespace vellgard::Cheat {

/// "cardfake on" or "cardfake off": where the memory game's requests go from now on.
class CardFlipFakeCommand : public IChatCheatCommand {
 public:
  std::optional<std::string> Excute(const std::string& arguments) override;
};

}  // namespace vellgard::Cheat
