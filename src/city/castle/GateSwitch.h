// The switch that hides a city's troops. It asks before it sends them back to the walls, and returns to the city's
// real state when the player or the server says no.
#pragma once

#include "ui/widgets/Button.h"

namespace vellgard {

class GateSwitch : public SwitchButton {
  VG_CLASS(GateSwitch, SwitchButton)

  void show(int city);

 private:
  void onFlipped();
  void send(int city, bool hide);

  int cityId = 0;
};

}  // namespace vellgard
