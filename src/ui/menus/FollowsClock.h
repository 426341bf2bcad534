// What a pane's part shows of a time running down.
#pragma once

namespace vellgard {

/// A component of a pane, such as a row, that shows a time running down. The stack's once-a-second tick reaches it as
/// it reaches the widgets of a menu: as each second of the game's clock begins, while its node is active within a menu
/// on the stack, those under a pop-up too.
class FollowsClock {
 public:
  virtual void FollowClock() = 0;

 protected:
  ~FollowsClock() = default;
};

}  // namespace vellgard
