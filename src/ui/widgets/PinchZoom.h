// Zooms the camera on its node while two fingers pinch.
#pragma once

#include "core/Engine.h"

namespace vellgard {

class PinchZoom : public Component {
  VG_CLASS(PinchZoom, Component)

  /// Degrees, and units of orthographic size, per pixel.
  float perspectiveZoomSpeed = 0.1f, orthoZoomSpeed = 0.1f;

  void Update() override;
};

}  // namespace vellgard
