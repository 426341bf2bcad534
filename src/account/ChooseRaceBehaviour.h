// The screen on which a new player chooses a race.
#pragma once

#include <functional>

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class ChooseRaceBehaviour : public engine::Component {
  VG_CLASS(ChooseRaceBehaviour, engine::Component)

 public:
  /// Receives 1 for the dwarves and 2 for the wizards.
  static inline std::function<void(int raceType)> ChooseRaceAction;
  /// Until the screen exists, every player is a dwarf.
  void Update() override {
    VG_UNBUILT();
    if (const auto choose = ChooseRaceAction) choose(1);
  }
};

}  // namespace vellgard
