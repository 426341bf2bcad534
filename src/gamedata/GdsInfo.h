// One downloaded table on its way to the background writer.
#pragma once

#include <string>

namespace vellgard {

struct GdsInfo {
  int gdsType = 0;         ///< One of the type ids of `SaveGdsToLocal`.
  std::string gdsContent;  ///< Unpacked.
  int raceId = 0;
  int serverGdsVersion = 0;
  bool loadToRam = false;
  bool bReload = false;

  // One strings download brings three sets, each with a version of its own.
  int serverOtherRaceVersion = 0;
  int serverCommonVersion = 0;
};

}  // namespace vellgard
