// A slider for an amount of a resource, which tells its owner of each value under the finger and of the final one.
#pragma once

#include "ui/widgets/Slider.h"

namespace vellgard {

class ResourceBar : public Slider {
  VG_CLASS(ResourceBar, Slider)

  /// While it is dragged; `valueChangedFunc` is called on release.
  std::function<void(std::int64_t)> valueChangingFunc;

  void Draw() override;

 private:
  bool isUnreported = false;
  bool isPressed = false;
};

}  // namespace vellgard
