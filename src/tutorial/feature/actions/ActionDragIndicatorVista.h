// The step that shows how to drag a pane's widget onto its target and ends when it is dropped there.
#pragma once

#include "tutorial/feature/actions/FteStepActionVista.h"

namespace vellgard {

class ActionDragIndicatorVista : public FteStepActionVista {
 public:
  using FteStepActionVista::FteStepActionVista;
  void Begin(int fteId) override;
};

}  // namespace vellgard
