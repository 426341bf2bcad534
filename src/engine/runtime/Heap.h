// How the heap holds memory: when the allocator maps a buffer of its own, and when free memory goes back.
#pragma once

#include <cstddef>
#include <limits>

namespace engine::heap {

/// Sets the allocator's sizes for a game that decodes pictures of megabytes and draws on the CPU. Call it first.
void configure();

/// Gives the system back the pages that lie free in the heap, once more of it lies free than at any moment since it
/// last did, and now and then anyway. The allocator returns only what is free at the top of its heap, beyond what it
/// keeps there for the next frame, and a screen that closes leaves megabytes free lower down. What a frame's own work
/// needs is faulted in again by the next frame, once a trim rather than once a frame. Looks at most once a second;
/// call it between frames.
void keep(double now);

/// When to give the free pages back, from what lies free as time goes on.
class Keeper {
 public:
  /// A screen's widgets, texts and tables; less may come and go with a frame's own work.
  static constexpr std::size_t kGrowth = 4 << 20;
  static constexpr double kSecondsBetweenLooks = 1;
  /// However little has changed, when as much as a screen's worth lies free.
  static constexpr double kSecondsBetweenTrims = 10;

  /// Whether to look at the heap now.
  bool looks(double now);
  /// Whether to give back what lies free now, `freeBytes` of the heap.
  bool trims(double now, std::size_t freeBytes);

 private:
  double lastLook_ = -std::numeric_limits<double>::infinity();
  double lastTrim_ = 0;
  std::size_t leastFree_ = std::numeric_limits<std::size_t>::max();  ///< Since the last trim.
};

}  // namespace engine::heap
