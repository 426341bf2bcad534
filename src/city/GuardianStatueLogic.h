// Asks the city view to look at the guardian statue again.
#pragma once

namespace vellgard {

class GuardianStatueLogic {
 public:
  static void UpdateBuildingState();
  static void UpdateEventSeed() { UpdateBuildingState(); }
};

}  // namespace vellgard
