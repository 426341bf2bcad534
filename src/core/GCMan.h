#pragma once

// Hands freed heap memory back to the system every few frames while the game loads.

#include "engine/runtime/Component.h"

namespace vellgard {

class GCMan : public engine::Component {
  VG_CLASS(GCMan, engine::Component)

  /// Switches the one that started last; does nothing without one.
  static void EnableGC(bool enabled);
  static void collect();

  void Start() override;
  void Update() override;

  bool enableGC = true;
};

}  // namespace vellgard
