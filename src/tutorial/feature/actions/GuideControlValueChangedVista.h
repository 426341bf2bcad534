// The step that lets the player tap the traced control of a pane, and ends the step.
#pragma once

#include "core/Unbuilt.h"
#include "tutorial/feature/FteStepAction.h"

namespace vellgard {

class GuideControlValueChangedVista : public FteStepAction {
 public:
  using FteStepAction::FteStepAction;
  void Begin(int /*fteId*/) override { VG_UNBUILT(); }
};

}  // namespace vellgard
