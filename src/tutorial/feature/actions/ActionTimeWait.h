// The step that waits the step's time and ends.
#pragma once

#include "core/Unbuilt.h"
#include "tutorial/feature/actions/GUIStepAction.h"

namespace vellgard {

class ActionTimeWait : public GUIStepAction {
 public:
  using GUIStepAction::GUIStepAction;
  void Begin(int /*fteId*/, NewFteStep& /*step*/) override { VG_UNBUILT(); }
};

}  // namespace vellgard
