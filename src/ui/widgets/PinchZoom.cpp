/*
 * Turns the change in distance between two touches into a change of the camera's orthographic size
 * or field of view, once per `Update`.
 */
#include "ui/widgets/PinchZoom.h"

#include "engine/input/Input.h"
#include "engine/world/Camera.h"

namespace vellgard {

VG_DESCRIBE(PinchZoom) { VG_FIELDS(perspectiveZoomSpeed, orthoZoomSpeed); }

void PinchZoom::Update() {
  constexpr float kClosest = 0.1f, kWidestView = 179.9f;
  const auto touches = engine::Input::touches();
  auto* camera = node().get<engine::Camera>();
  if (touches.size() != 2 || !camera) return;
  const Vec2 span = touches[0].position - touches[1].position;
  // Previous distance less the present one: fingers that go from 100 to 120 apart give -20, which
  // at a speed of 0.1 narrows the view by 2 degrees.
  const float closing = glm::length(span - (touches[0].delta - touches[1].delta)) - glm::length(span);
  if (camera->orthographic)
    camera->orthographicSize = std::max(kClosest, camera->orthographicSize + closing * orthoZoomSpeed);
  else
    camera->fieldOfView = std::clamp(camera->fieldOfView + closing * perspectiveZoomSpeed, kClosest, kWidestView);
}

}  // namespace vellgard
