// The step that shows how to drag a pane's widget onto its target and ends when it is dropped there.
#pragma once

#include "tutorial/feature/actions/FteStepActionVista.h"

namespace vellgard {

class ActionDragIndicatorVista : public FteStepActionVista {
 public:
  using FteStepActionVista::FteStepActionVista;
  /// The indicator measures the traced object and its target as it begins, so it is shown once the pane is open and
  /// the object found, as the tap steps' guidance is.
  void OnBeginDone() override;
};

}  // namespace vellgard
