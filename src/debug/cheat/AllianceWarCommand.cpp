/*
 * Parses the cheat's trimmed argument as a phase of the alliance war and sets it on the in-game
 * debug instance.
 */
#include "debug/cheat/AllianceWarCommand.h"

#include "core/Text.h"
#include "debug/harness/AllianceWar_Debug.h"

namespace vellgard::Cheat {

std::optional<std::string> AllianceWarStateCommand::Excute(const std::string& arguments) {
  const std::string name(Text::trim(arguments));
  const auto phase = AllianceWarDebugSeed::Parse(name);
  // Thrown before SetState, so an unknown name changes nothing.
  if (!phase) throw CheatFailure("warstate takes a phase of the war, not " + name);
  AllianceWar_InGameDebug::Instance().SetState(*phase);
  return "The alliance war goes to " + std::string(AllianceWarDebugSeed::NameOf(*phase));
}

}  // namespace vellgard::Cheat
