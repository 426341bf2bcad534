// The step that waits the step's time and ends. It shows nothing.
#pragma once

#include "tutorial/feature/actions/GUIStepAction.h"

namespace vellgard {

class ActionTimeWait : public GUIStepAction {
 public:
  using GUIStepAction::GUIStepAction;
  void Begin(int fteId, NewFteStep& step) override;
  void StartSkipFrameTimer() override;
  void OnTimerDone() override;
};

}  // namespace vellgard
