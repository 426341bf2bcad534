// The step that lets the player tap the traced button or tab, which does what it always does, once, and ends the step.
#pragma once

#include "core/Unbuilt.h"
#include "tutorial/feature/actions/GUIStepAction.h"

namespace vellgard {

class GuideControlValueChanged : public GUIStepAction {
 public:
  using GUIStepAction::GUIStepAction;
  void Begin(int /*fteId*/, NewFteStep& /*step*/) override { VG_UNBUILT(); }
};

}  // namespace vellgard
