// Whether the city shows day and night. The city never takes that path, so the switch reads as off whatever is stored.
#pragma once

#include "core/Engine.h"

namespace vellgard {

class DayNightSwitch {
 public:
  static constexpr char kPreference[] = "DayNightSettings";

  static void Init();
  static void UpdateByServer(bool enabled) { enabledByServer = enabled; }
  static bool IsEnabled() { return false; }
  /// Off returns the city's colours to full daylight at once.
  static void SetPlayerPref(bool enabled);

 private:
  static inline bool playerPrefSetted = false;
  static inline bool enabledByPref = true;
  static inline bool enabledByServer = true;
};

}  // namespace vellgard
