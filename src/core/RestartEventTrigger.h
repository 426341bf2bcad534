#pragma once

// The event raised at a soft restart of the game.

#include <functional>
#include <memory>

namespace vellgard {

class RestartEventTrigger {
 public:
  using Subscription = int;

  /// The action runs at the next restart only: whoever is made anew subscribes again.
  static Subscription RegisterEvent(std::function<void()> action);
  static void RemoveEvent(Subscription subscription);
  static void OnRestart();

  /// Keeps a dropped model alive until the frame it was dropped in has ended, as it may be the very caller of the
  /// restart.
  static void retire(std::shared_ptr<void> model);
};

}  // namespace vellgard
