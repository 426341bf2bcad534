#pragma once

// An entry of the list of worlds.

#include <cstdint>
#include <string>

#include "engine/runtime/Ref.h"

namespace vellgard {

struct WorldInfo : engine::Record {
  int worldId = 0;
  std::string worldName;
  std::string worldDate;  ///< The opening date, as shown.
  bool selected = false;
  bool isTest = false;
  bool isPvPServer = false;
  int population = 0;

  bool bRegisted = false;  ///< The player has a city there.
  std::string playerName;
  int playerRace = -1;
  std::int64_t playerMight = 0;
  int playerLevel = 0;
  std::int64_t lastLogin = 0;
};

}  // namespace vellgard
