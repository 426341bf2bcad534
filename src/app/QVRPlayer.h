#pragma once

// The current player's record, which the game root fills from the seed.

#include <cstdint>
#include <string>

namespace vellgard {

class QVRPlayer {
 public:
  static QVRPlayer& CurrentPlayer();
  static void Clear() { CurrentPlayer() = {}; }

  /// The seed's total of gems, which every spending and every credit moves; the last amount set without a seed.
  int Gems() const;
  /// Also moves the seed's total, and with it the HUD, to the new amount. Does nothing without a seed.
  void SetGems(int gems);

  std::string Name;
  std::int64_t Tvuid = 0;
  bool InTestWorld = false;
  std::int64_t Might = 0;
  int Title = 0;  ///< The player's level.
  std::int64_t DatejoinUnixTime = 0;
  std::int64_t TruceExpireUnixTime = 0;
  std::int64_t BeginnerProtectionExpireUnixTime = 0;
  int CntLogins = 0;
  int PVERank = -1;  ///< Until the campaign leaderboard has told.

 private:
  int gems_ = 0;
};

}  // namespace vellgard
