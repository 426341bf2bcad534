// The might and the glory line of the head take turns in one box: each rests there for a while, then leaves upward and
// is hidden once half out, while the other comes in from just below and settles where the first rested.
#pragma once

namespace vellgard {

class Label;

class MightGloryLines {
 public:
  /// Heights within the box: where a line rests, where a leaving one is hidden, and where one waits below.
  static constexpr float kRest = 2, minLimint = -11, moveHeight = 20;
  /// How far a leaving line may go before it is hidden and parked, whatever the frame.
  static constexpr float maxLimit = -20;
  /// A line comes in over `moveHeight` in `moveTime` seconds, after the other has rested for `displayTime`.
  static constexpr float moveTime = 0.5f, displayTime = 3;
  static constexpr float moveSpeed = moveHeight / moveTime;

  /// Might in its place and glory hidden below, as the head comes in front.
  void Place(Label& might, Label& glory);
  /// One frame of `frameTime` seconds.
  void Step(Label& might, Label& glory, float frameTime);
  /// Whether might is the line that leaves in the next turn.
  bool MightLeavesNext() const { return mightMoveStart; }

 private:
  float showTime = 0;
  bool mightMoveStart = true;
  /// Whether each line is still on its way in this turn.
  bool mightStart = true, gloryStart = true;
};

}  // namespace vellgard
