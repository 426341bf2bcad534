// The claim of the moon runes' rewards, and what its answer does, as the HUD's moon button and the tutorial use it.
#pragma once

#include <string>

#include "core/HashObject.h"
#include "net/http/Request.h"

namespace vellgard {

class MoonRuneDataProvider {
 public:
  /// Claims the first phase's reward with the task that the record holds.
  static void ClaimPhaseOneReward();
  static void OnPhaseOneOk(const Hash& answer);
  static void OnPhaseOneError(const std::string& message, const std::string& code);

  /// The request's parameters for the first phase, and for a rune of the second.
  static Params PhaseOneParams();
  static Params PhaseTwoParams(int eventId, int itemType);
  /// Credits the answer's rewards and tells the player; false when it holds none, and then nothing happens.
  static bool ApplyRewards(const Hash& answer);
};

}  // namespace vellgard
