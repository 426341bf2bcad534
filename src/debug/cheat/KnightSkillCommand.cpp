/*
 * Switches the skill library between the device and the realm, then asks for its data again. The
 * request has to follow the switch, or it would still go to the side just left.
 */
#include "debug/cheat/KnightSkillCommand.h"

#include "core/Text.h"
#include "knights/GeneralSkillManager.h"

namespace vellgard::Cheat {

std::optional<std::string> KnightSkillFakeCommand::Excute(const std::string& arguments) {
  const std::string flag(Text::trim(arguments));
  if (flag != "on" && flag != "off") throw CheatFailure("skillfake takes on or off, not " + flag);
  Controllers::KnightSkillLib::KnightSkillLibController::Instance().SetIsNetDebug(flag == "on");
  // What the library showed came from the other side.
  GeneralSkillManager::instance().ReqLibraryData();
  return flag == "on" ? "The skill library answers on the device" : "The skill library asks the realm";
}

}  // namespace vellgard::Cheat
