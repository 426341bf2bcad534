// The step that shows the step's dialog over the panes and ends when the player has read it.
#pragma once

#include "tutorial/feature/actions/FteStepActionVista.h"

namespace vellgard {

class ActionShowDialogVista : public FteStepActionVista {
 public:
  using FteStepActionVista::FteStepActionVista;
  void OnBeginDone() override;
};

}  // namespace vellgard
