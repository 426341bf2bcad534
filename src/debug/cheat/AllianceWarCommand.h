// The command that puts the alliance war into one of its phases with made-up data.
#pragma once

#include "debug/cheat/ChatCheatHandler.h"

namespace vellgard::Cheat {

/// "warstate AlliWarSieging", or a phase's number from 0 to 5; "Invalid" or 5 gives an empty war.
class AllianceWarStateCommand : public IChatCheatCommand {
 public:
  std::optional<std::string> Excute(const std::string& arguments) override;
};

}  // namespace vellgard::Cheat
