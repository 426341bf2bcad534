// The verbs that watch how much memory the process holds, so that a journey can show that something leaves it level.
#include <malloc.h>

#include <cstddef>
#include <optional>

#include <fmt/format.h>

#include "tools/drive/RealmHost.h"
#include "tools/drive/Verb.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/allocator_interface.h>
#define VG_SANITIZER_HEAP 1
#endif
#endif

namespace drive {
namespace {

constexpr double bytesPerMegabyte = 1024.0 * 1024.0;

/// Bytes handed out and not yet freed, by whichever allocator the build uses.
std::size_t heapInUse() {
#ifdef VG_SANITIZER_HEAP
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

std::optional<std::size_t>& mark() {
  static std::optional<std::size_t> bytes;
  return bytes;
}

}  // namespace

VG_VERB(
    heap,
    "heap mark | heap within MEGABYTES: note the memory in use; it has grown by no more since the mark. Both forget "
    "the requests seen so far") {
  driver.settle();
  // The driver's own record grows with every request, and would hide what the game does.
  RealmHost::instance().requests().clear();
  const std::size_t now = heapInUse();
  if (step.word(0) == "mark") {
    mark() = now;
    return;
  }
  if (step.word(0) != "within" || step.size() < 2) throw UsageFailure("heap mark, or heap within MEGABYTES");
  if (!mark()) throw Failure("no `heap mark` came before");
  const double grown = (double(now) - double(*mark())) / bytesPerMegabyte;
  if (grown > step.number(1))
    throw Failure(
        fmt::format("the memory in use grew by {:.2f} MB since the mark, more than {} MB", grown, step.word(1)));
}

}  // namespace drive
