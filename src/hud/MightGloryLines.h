// The might and the glory line of the head take turns in one box: each rests there for a while, then leaves upward and
// is hidden once half out, while the other comes in from just below and settles where the first rested.
#pragma once

namespace vellgard {

class Label;

class MightGloryLines {
 public:
  /// Heights within the box: where a line rests, where it is hidden on its way out, and where it waits below.
  static constexpr float kRest = 2, kExit = -11, kEntry = 20;
  /// How far a leaving line may go before it is hidden and parked, whatever the frame.
  static constexpr float kFarthest = -20;
  /// Units a second, and the seconds a line rests before the next turn.
  static constexpr float kSpeed = 40, kDisplayTime = 3;

  /// Might in its place and glory hidden below, as the head comes in front.
  void Place(Label& might, Label& glory);
  /// One frame of `frameTime` seconds.
  void Step(Label& might, Label& glory, float frameTime);
  /// Whether might is the line that leaves in the next turn.
  bool MightLeavesNext() const { return mightMoveStart; }

 private:
  float showTime = 0;
  bool mightMoveStart = true;
  /// Whether the leaving and the entering line are still on their way in this turn.
  bool leavingOn = true, enteringOn = true;
};

}  // namespace vellgard
