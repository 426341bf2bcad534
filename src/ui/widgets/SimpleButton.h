// The light button. It has no face until its style is given one.
#pragma once

#include "ui/widgets/UIElement.h"

namespace vellgard {

class SimpleButton : public SimpleUIElement {
  VG_CLASS(SimpleButton, SimpleUIElement)

  /// Offered to the `ButtonActionListener` before `OnClick` gets the click.
  std::string action, actionParam, transition;
  Value clickParam;

  void Draw() override;
  /// Passes `clickParam` on, whatever `param` is.
  void Click(const Value& param = {}) override;
  void EnableBlueButton(bool enable);

 private:
  bool isDown = false;
};

}  // namespace vellgard
