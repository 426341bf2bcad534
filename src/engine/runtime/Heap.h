// How the heap holds memory: when the allocator maps a buffer of its own, and when free memory goes back.
#pragma once

#include <cstddef>
#include <limits>

namespace engine::heap {

/// Sets the allocator's sizes for a game that decodes pictures of megabytes and draws on the CPU. Call it first.
void configure();

/// Gives the system back the pages that lie free between the blocks still in use, once more of the heap lies free
/// than at any moment since it last did. The allocator returns only what is free at the top of its heap, and a screen
/// that closes leaves megabytes free lower down. Looks at most once a second; call it between frames.
void keep(double now);

/// When to give the free pages back, from what lies free as time goes on.
class Keeper {
 public:
  /// A screen's widgets, texts and tables; less may come and go with a frame's own work.
  static constexpr std::size_t kGrowth = 4 << 20;
  static constexpr double kSecondsBetweenLooks = 1;

  /// Whether to look at the heap now.
  bool looks(double now);
  /// Whether to give back what lies free now, `freeBytes` of the heap.
  bool trims(std::size_t freeBytes);

 private:
  double lastLook_ = -std::numeric_limits<double>::infinity();
  std::size_t leastFree_ = std::numeric_limits<std::size_t>::max();  ///< Since the last trim.
};

}  // namespace engine::heap
