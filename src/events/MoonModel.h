// The moon that rises over the HUD during the moon rune event.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class MoonModelCtr : public Component {
  VG_CLASS(MoonModelCtr, Component)

 public:
  enum State { Idle, Burst };

  void ShowFBX() { VG_UNBUILT(); }
  void Draw() { VG_UNBUILT(); }

  State MoonModelState = Idle;
  bool ShowFullMoonTex = false;
};

class MoonMovement : public Component {
  VG_CLASS(MoonMovement, Component)

 public:
  void Init() { VG_UNBUILT(); }
  void UpdateMove(float /*fraction*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
