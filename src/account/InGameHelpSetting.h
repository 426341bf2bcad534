// A help topic: the parameter of the menu "InGameHelp".
#pragma once

#include "core/Engine.h"

namespace vellgard {

struct InGameHelpSetting : engine::Record {
  std::string type, key, name;
};

}  // namespace vellgard
