#include "engine/runtime/Heap.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::heap {
namespace {

/// Pictures are decoded, uploaded and dropped in buffers of megabytes. Left to itself, the allocator raises the size
/// from which it maps a buffer of its own to the largest one freed so far, and then keeps what the next ones leave
/// in the heap for good: a hundred megabytes after a few screens. From this size on, a buffer goes back when freed.
constexpr int kOwnMappingFrom = 256 * 1024;
/// Fixing that size by hand also fixes how much free memory the top of the heap may keep at 128 KiB. The software
/// renderer takes some megabytes in small pieces for each frame and frees them after, so they went back to the system
/// and were faulted in again at every frame, at a cost of a tenth of a core in the city. This much may stay.
constexpr int kKeptAtTheTop = 8 * 1024 * 1024;

}  // namespace

bool Keeper::looks(double now) {
  if (now - lastLook_ < kSecondsBetweenLooks) return false;
  lastLook_ = now;
  return true;
}

bool Keeper::trims(double now, std::size_t freeBytes) {
  leastFree_ = std::min(leastFree_, freeBytes);
  const bool due = now - lastTrim_ >= kSecondsBetweenTrims && freeBytes >= kGrowth;
  if (freeBytes - leastFree_ < kGrowth && !due) return false;
  // Trimming leaves the blocks free, only without their pages, so this is the level to grow from again.
  leastFree_ = freeBytes;
  lastTrim_ = now;
  return true;
}

#if defined(__GLIBC__)

void configure() {
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
  mallopt(M_TRIM_THRESHOLD, kKeptAtTheTop);
}

void keep(double now) {
  static Keeper keeper;
  if (keeper.looks(now) && keeper.trims(now, mallinfo2().fordblks)) malloc_trim(0);
}

#else

void configure() {}
void keep(double) {}

#endif

}  // namespace engine::heap
