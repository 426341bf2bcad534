// The version check at sign-up: each game data table is either loaded from the device or downloaded.
#pragma once

#include <vector>

#include "core/HashObject.h"
#include "gamedata/TableSource.h"

namespace vellgard {

/// The flags of `SaveGdsToLocal` tell when each table is usable.
class CheckGds {
 public:
  static constexpr int COMPULSIVE_DOWNLOAD = -2;
  static constexpr int UNUSED_DOWNLOAD = -1;

  static CheckGds& GetInstance();
  /// For a restart: stops the writer, drops the tables and goes back to the start-up strings.
  static void Free();

  /// The world and race must have been stored. Throws, before any table is touched, when the answer lacks the
  /// digests or a version that every server must list.
  void startCheckGds(const Hash& signUpAnswer);

  static bool IsDownloadGds(int localVersion, int serverVersion);
  static bool IsDownloadGdsForString(int ownRaceVersion, int otherRaceVersion, int commonVersion);

 private:
  void Init();
  /// Forgets the version of every table whose cache file is missing.
  void RefreshLocalGDSVersions() const;
  static void CheckStringGds(const GdsInfo& offer);

  std::vector<TableSource> tables_;
};

}  // namespace vellgard
