#pragma once

#include <filesystem>

#include "app/ClientOptions.h"

namespace drive {

/// One journey file and how to play it.
struct Journey {
  std::filesystem::path file;
  vellgard::ClientOptions options;   ///< Without a data folder, a temporary one is used.
  std::filesystem::path shotFolder;  ///< Empty takes no shots.
  bool verbose = false;
  bool checkRedraws = false;  ///< As the option of that name.

  /// What a process hands on when it relaunches.
  int resumeLine = 0;
  double unixTime = 0;
  bool ownsDataDir = false;
};

/// Plays it in this process, and says what went wrong. True if it passed.
bool play(Journey journey);

/// Gives the device this language ("fr"), and so a game that has none chosen yet, for this process and the journeys
/// that it starts.
void speakLanguage(const std::string& code);

}  // namespace drive
