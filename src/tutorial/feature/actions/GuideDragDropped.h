// The step that shows how to drag the traced widget onto its target and ends when it is dropped there.
#pragma once

#include "core/Unbuilt.h"
#include "tutorial/feature/actions/GUIStepAction.h"

namespace vellgard {

class GuideDragDropped : public GUIStepAction {
 public:
  using GUIStepAction::GUIStepAction;
  void Begin(int /*fteId*/, NewFteStep& /*step*/) override { VG_UNBUILT(); }
};

}  // namespace vellgard
