// Whether the costly visual effects are on: the player's stored choice, once made, outranks the server's switch.
#pragma once

#include "core/Engine.h"

namespace vellgard {

class GfxSwitch {
 public:
  static constexpr char kPreference[] = "GfxSettings";

  /// Reads the stored choice.
  static void Init();
  static void UpdateByServer(bool enabled) { enabledByServer = enabled; }
  static bool IsEnabled() { return playerPrefSetted ? enabledByPref : enabledByServer; }
  /// Takes effect for what is made from then on.
  static void SetPlayerPref(bool enabled);

 private:
  static inline bool playerPrefSetted = false;
  static inline bool enabledByPref = true;
  static inline bool enabledByServer = true;
};

}  // namespace vellgard
