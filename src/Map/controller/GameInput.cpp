/*
 * Answers the zoom axis from the wheel or from a pinch, whose last finger positions stay in the
 * shared oldPositions between calls.
 */
#include "Map/controller/GameInput.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"

namespace vellgard {

using engine::Input;

float GameInput::GetAxis(std::string_view type) {
  if (type != kZoomAxis) return 0;
  if (Input::touchCount() < 2) {
    // Without this, the next pinch would be measured from where the last one ended and the zoom
    // would jump.
    endPinch();
    return engine::device::isMobile() ? 0 : Input::wheel();
  }
  const engine::Touch &first = Input::touch(0), &second = Input::touch(1);
  if (first.phase != engine::TouchPhase::Moved && second.phase != engine::TouchPhase::Moved) return 0;
  const auto old = std::exchange(oldPositions, std::pair(first.position, second.position));
  return old ? checkEnlarge(old->first, old->second, first.position, second.position) : 0;
}

}  // namespace vellgard
