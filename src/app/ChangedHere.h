// One prediction of the realm's state that the game makes itself, and that a refresh brings as the realm holds it.
#pragma once

#include <cstdint>

namespace vellgard {

/// Guards a count or a state that the game changes on an answer, or before any, against a refresh that left the
/// realm before the change: the realm takes the game's posts in turn, so the answer to a post knows every change made
/// by the answer to an earlier post, and none made by a later one's. Each prediction keeps one, notes each change that
/// it makes, and asks it before it takes the part of a refresh that holds it.
class ChangedHere {
 public:
  /// Notes a change made now, by the answer read now or outside any answer. False, with nothing noted, when the
  /// answer is older than the realm's figures taken last (`taken`): those hold its change already.
  bool note();
  /// The same for the answer to the post `turn`; 0 is outside any answer, which takes a place of its own among the
  /// game's posts: after every post made so far, before every later one.
  bool note(std::uint64_t turn);
  /// Whether the game changed it here since the post `turn`: by the answer to that post or a later one, or outside any
  /// answer after it was made. The answer to that post may then hold it as it stood before, and is kept out. Never
  /// for 0, as a refresh applied outside any answer.
  bool since(std::uint64_t turn) const { return turn > 0 && turn <= latest; }
  /// The same for the answer read now.
  bool sinceAnswer() const;
  /// For a prediction whose answers could come after a refresh that already holds their change: the realm's figures
  /// of the answer read now are the prediction's now, and an answer to an earlier post changes nothing more.
  void taken();
  /// The same for the answer to the post `turn`.
  void taken(std::uint64_t turn);
  /// The place of the latest change made outside any answer, 0 before the first.
  std::uint64_t madeHere() const { return here; }

 private:
  std::uint64_t latest = 0, here = 0, takenTurn = 0;
};

}  // namespace vellgard
