// The step that waits the step's time over the panes and ends.
#pragma once

#include "core/Unbuilt.h"
#include "tutorial/feature/FteStepAction.h"

namespace vellgard {

class ActionTimeWaitVista : public FteStepAction {
 public:
  using FteStepAction::FteStepAction;
  void Begin(int /*fteId*/) override { VG_UNBUILT(); }
};

}  // namespace vellgard
