// The step that shows the step's dialog and ends when the player has read it.
#pragma once

#include "tutorial/feature/actions/GUIStepAction.h"

namespace vellgard {

class ActionShowDialog : public GUIStepAction {
 public:
  using GUIStepAction::GUIStepAction;
  void OnBeginDone() override;
  void Done() override;
};

}  // namespace vellgard
