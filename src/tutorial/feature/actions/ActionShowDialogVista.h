// The step that shows the step's dialog over the panes and ends when the player has read it.
#pragma once

#include "core/Unbuilt.h"
#include "tutorial/feature/FteStepAction.h"

namespace vellgard {

class ActionShowDialogVista : public FteStepAction {
 public:
  using FteStepAction::FteStepAction;
  void Begin(int /*fteId*/) override { VG_UNBUILT(); }
};

}  // namespace vellgard
