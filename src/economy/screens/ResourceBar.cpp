/*
 * Swaps `valueChangedFunc` for the length of the base class's draw, so that values under the
 * finger go to `valueChangingFunc` and the owner's function gets just the last one, after release.
 * `touchDownFunc` is taken over on every draw.
 */
#include "economy/screens/ResourceBar.h"

namespace vellgard {

VG_DESCRIBE(ResourceBar) {}

void ResourceBar::Draw() {
  touchDownFunc = [this](bool pressed, Slider&) { isPressed = pressed; };
  const auto onFinished = std::exchange(valueChangedFunc, [this](std::int64_t value) {
    isUnreported = true;
    if (valueChangingFunc) valueChangingFunc(value);
  });
  Super::Draw();
  valueChangedFunc = onFinished;
  if (!isPressed && std::exchange(isUnreported, false) && onFinished) onFinished(GetCurValue());
}

}  // namespace vellgard
