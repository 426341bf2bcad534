// The step that lets the player tap the traced control of a pane: the guide's arrow passes the tap on to it.
#pragma once

#include "tutorial/feature/actions/FteStepActionVista.h"

namespace vellgard {

class GuideControlValueChangedVista : public FteStepActionVista {
 public:
  using FteStepActionVista::FteStepActionVista;
  void OnBeginDone() override;
};

}  // namespace vellgard
