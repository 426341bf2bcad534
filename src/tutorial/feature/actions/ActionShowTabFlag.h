// The step that puts a flag on a widget or a tab, and ends when the player touches it.
#pragma once

#include "core/Unbuilt.h"
#include "tutorial/feature/actions/GUIStepAction.h"

namespace vellgard {

class ActionShowTabFlag : public GUIStepAction {
 public:
  using GUIStepAction::GUIStepAction;
  void Begin(int /*fteId*/, NewFteStep& /*step*/) override { VG_UNBUILT(); }
};

}  // namespace vellgard
