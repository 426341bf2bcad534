// The step that waits the step's time over the panes and ends. It shows nothing.
#pragma once

#include "tutorial/feature/FteStepAction.h"

namespace vellgard {

class ActionTimeWaitVista : public FteStepAction {
 public:
  using FteStepAction::FteStepAction;
  void Begin(int fteId) override;
  void Active(bool active) override;

 private:
  engine::Task wait();
};

}  // namespace vellgard
