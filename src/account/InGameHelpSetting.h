// A help topic: the parameter of the menu "InGameHelp", and the way every help button opens it.
#pragma once

#include <string>

#include "core/Engine.h"

namespace vellgard {

struct InGameHelpSetting : engine::Record {
  std::string type, key, name;
};

/// Opens the help at a topic: `type` "building" with a building's type as `key`, or "other" with a topic's key.
void openInGameHelp(std::string type, std::string key, std::string name);
/// Whether this version has the help screens. Until it does, help buttons stay hidden rather than do nothing.
bool hasInGameHelp();

}  // namespace vellgard
