// The step that shows the step's dialog and ends when the player has read it.
#pragma once

#include "core/Unbuilt.h"
#include "tutorial/feature/actions/GUIStepAction.h"

namespace vellgard {

class ActionShowDialog : public GUIStepAction {
 public:
  using GUIStepAction::GUIStepAction;
  void Begin(int /*fteId*/, NewFteStep& /*step*/) override { VG_UNBUILT(); }
};

}  // namespace vellgard
