#pragma once

// A player as the world map knows them.

#include <cstdint>
#include <string>

#include "engine/runtime/Ref.h"

namespace vellgard {

struct UserInfo : engine::Record {
  int iId = 0;
  std::string sUserName;
  int iLevel = 0;
  std::int64_t iMight = 0;
  int iRaceId = 0;
};

}  // namespace vellgard
