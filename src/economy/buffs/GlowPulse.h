// The opacity of a glow that swells and fades, by one whole each second.
#pragma once

namespace vellgard {

class GlowPulse {
 public:
  explicit GlowPulse(float dimmest) : dimmest_(dimmest), alpha_(dimmest) {}

  /// Returns the new opacity.
  float advance(float seconds) {
    alpha_ += seconds * direction_;
    if (alpha_ >= 1) direction_ = -1;
    if (alpha_ <= dimmest_) direction_ = 1;
    return alpha_;
  }

 private:
  float dimmest_, alpha_, direction_ = 1;
};

}  // namespace vellgard
