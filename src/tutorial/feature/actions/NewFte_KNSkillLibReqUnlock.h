// The step that asks the server to open the knight skill library for the player.
#pragma once

#include "core/Unbuilt.h"
#include "tutorial/feature/FteStepAction.h"

namespace vellgard {

class NewFte_KNSkillLibReqUnlock : public FteStepAction {
 public:
  using FteStepAction::FteStepAction;
  void Begin(int /*fteId*/) override { VG_UNBUILT(); }
};

}  // namespace vellgard
