/*
 * Turns the words on and off into a switch on the card flip controller.
 */
#include "debug/cheat/CardFlipCommand.h"

#include "core/Text.h"
#include "minigames/cardflip/CardFlipGameController.h"

namespace vellgard::Cheat {

std::optional<std::string> CardFlipFakeCommand::Excute(const std::string& arguments) {
  const std::string flag(Text::trim(arguments));
  // The match is exact, so "On" or an empty argument throws before the switch is touched.
  if (flag != "on" && flag != "off") throw CheatFailure("cardfake takes on or off, not " + flag);
  Controllers::CardFlipGame::CardFlipGameController::SetPlayOnDevice(flag == "on");
  return flag == "on" ? "The memory game plays on the device" : "The memory game plays against the server";
}

}  // namespace vellgard::Cheat
