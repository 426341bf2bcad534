// The step that goes from the knight skill library back to the great hall.
#pragma once

#include "core/Unbuilt.h"
#include "tutorial/feature/FteStepAction.h"

namespace vellgard {

class NewFte_KNSkillLib2GreatHall : public FteStepAction {
 public:
  using FteStepAction::FteStepAction;
  void Begin(int /*fteId*/) override { VG_UNBUILT(); }
};

}  // namespace vellgard
