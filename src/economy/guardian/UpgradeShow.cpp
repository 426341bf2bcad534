/*
 * Turns the seconds since the show began into one frame and keeps no state, so a frame can be
 * asked for at whatever time and in whatever order. Every effect has a track of two ramps, up and
 * down, from which `at` derives positions, sizes and opacities; `itemPulse` loops a track of its
 * own.
 */
#include "economy/guardian/UpgradeShow.h"

#include <algorithm>
#include <cmath>

namespace vellgard {
namespace {

/// Two phases, each with its start and its length in seconds.
struct Track {
  float start, duration, second, secondDuration;

  float rise(float time) const { return std::clamp((time - start) / duration, 0.f, 1.f); }
  float fall(float time) const { return std::clamp((time - second) / secondDuration, 0.f, 1.f); }
  // Up, hold, down: `kIcon` gives 0.5 at 1 s, 1 from 2 to 2.7 s, and 0 again from 3.2 s.
  float level(float time) const { return rise(time) - fall(time); }
  bool isOver(float time) const { return time > second + secondDuration; }
};

// `kIcon` ends last, at 2.7 + 0.5 = 3.2 s, which is `kSeconds`; the two have to change together.
constexpr Track kBar{0, 1, 1, 1}, kIcon{0, 2, 2.7f, 0.5f}, kFlare{2, 0.5f, 2.5f, 0.2f}, kRing{2, 0.2f, 2.2f, 0.5f},
    kDigits{2.2f, 0.2f, 2.4f, 0.3f}, kItemPulse{0, 1, 1, 1};
constexpr float kRingGrowth = 2, kLargestDigits = 4;
constexpr float kDimmestPulse = 0.2f, kBrightestPulse = 0.9f;

}  // namespace

UpgradeShow UpgradeShow::at(float seconds) {
  return {.barFrom = kBar.fall(seconds),
          .barTo = kBar.rise(seconds),
          .highlightAlpha = kBar.level(seconds),
          .spent = kIcon.rise(seconds),
          .iconFill = kIcon.level(seconds),
          .iconAlpha = 1 - kIcon.fall(seconds),
          .flare = kFlare.level(seconds),
          .ringScale = 1 + kRingGrowth * kRing.fall(seconds),
          .ringAlpha = kRing.level(seconds),
          .digitScale = kLargestDigits * (1 - kDigits.fall(seconds)),
          .digitAlpha = kDigits.isOver(seconds) ? 0 : kDigits.rise(seconds),
          .showsNewPercent = kDigits.isOver(seconds)};
}

float UpgradeShow::itemPulse(float seconds) {
  const float period = kItemPulse.second + kItemPulse.secondDuration;
  // Halfway up and halfway down, at 0.5 s and 1.5 s, the opacity is 0.55.
  return std::lerp(kDimmestPulse, kBrightestPulse, kItemPulse.level(std::fmod(seconds, period)));
}

}  // namespace vellgard
