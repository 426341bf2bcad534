// The little show that a guardian's row plays before it asks for the next level, as a function of time.
#pragma once

namespace vellgard {

/// One frame of it. Shares and opacities run from 0 to 1; the default is the row at rest.
struct UpgradeShow {
  static constexpr float kSeconds = 3.2f;

  static UpgradeShow at(float seconds);
  /// The opacity of the halo that invites a tap on the item; it repeats every two seconds.
  static float itemPulse(float seconds);

  /// The stretch of the bar that is lit: it fills from the left, and drains from the left.
  float barFrom = 0, barTo = 0;
  float highlightAlpha = 0;
  /// How much of the cost has left the count.
  float spent = 0;
  float iconFill = 0, iconAlpha = 1;
  float flare = 0;
  float ringScale = 1, ringAlpha = 0;
  /// The new percent flies into its label.
  float digitScale = 0, digitAlpha = 0;
  bool showsNewPercent = false;
};

}  // namespace vellgard
