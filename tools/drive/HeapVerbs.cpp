// The verbs that watch how much memory the process holds, so that a journey can show that something leaves it level.
#include <malloc.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "app/GameMain.h"
#include "tools/drive/RealmHost.h"
#include "tools/drive/Sight.h"
#include "tools/drive/SpokenTables.h"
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

/// What the heap holds, and what of it the practice realm in this process says it keeps, on which scene.
struct Weight {
  std::size_t heap = 0;
  realm::Console::Held realm;
  int scene = 0;
  int city = 0;  ///< Its order.

  /// The game's part and the realm's documents. The content that the realm has read it keeps for the run, each file
  /// once, as a language's strings when a ruler first turns to it: some megabytes that a day of play reaches and stops
  /// at. What arrived at the realm is the driver's record, as its own requests are.
  double weighed() const { return double(heap) - double(realm.content) - double(realm.records); }
};

std::optional<Weight>& mark() {
  static std::optional<Weight> weight;
  return weight;
}

double megabytes(double bytes) { return bytes / bytesPerMegabyte; }

/// The scene in front, the city and its fields alike, and the order of the city that it belongs to; 0 with no game.
std::pair<int, int> sceneInFront() {
  using vellgard::GameMain;
  if (!GameMain::exists()) return {0, 0};
  const GameMain& game = GameMain::instance();
  return {GameMain::ToSceneLevel(game.curSceneLevel()), game.getCurCityOrder()};
}

/// Where a weighing was taken, as a phrase.
std::string placeOf(const Weight& weight) {
  using vellgard::GameMain;
  if (weight.scene == 0) return "with no game";
  if (weight.scene == GameMain::CITY_SCENCE_LEVEL) return fmt::format("in city {}", weight.city);
  if (weight.scene == GameMain::WORLD_SCENCE_LEVEL) return fmt::format("on the world map of city {}", weight.city);
  return fmt::format("at scene level {} of city {}", weight.scene, weight.city);
}

}  // namespace

VG_VERB(heap,
        "heap mark | heap within MEGABYTES | heap note: note the memory in use; the game's and the practice realm's "
        "part of it has grown by no more since the mark, the content that the realm has read and the records of what "
        "it received left out; or only print how much it has. All forget the requests seen so far") {
  driver.settle();
  // The driver's own record grows with every request, what it reads of pictures with every new screen, and the
  // tables with which it reads a language other than English, some megabytes, with the first screen in it and every
  // text read: all would hide what the game does.
  RealmHost& host = RealmHost::instance();
  host.requests().clear();
  forgetOpacities();
  forgetLanguages();
  const auto [scene, city] = sceneInFront();
  const Weight now{heapInUse(), host.heldBytes(), scene, city};
  if (step.word(0) == "mark") {
    mark() = now;
    return;
  }
  const bool judged = step.word(0) == "within";
  if (judged ? step.size() < 2 : step.word(0) != "note")
    throw UsageFailure("heap mark, heap within MEGABYTES, or heap note");
  if (!mark()) throw Failure("no `heap mark` came before");
  // The world map alone holds its models and terrain, some megabytes, and each city its own scene: two screens
  // weighed against each other say nothing of what was left behind.
  if (now.scene != mark()->scene || now.city != mark()->city)
    throw Failure(fmt::format("the mark was taken {} and this weighing {}: weigh both on the same screen",
                              placeOf(*mark()), placeOf(now)));
  const double grown = megabytes(now.weighed() - mark()->weighed());
  const auto change = [](std::size_t now, std::size_t then) { return megabytes(double(now) - double(then)); };
  const std::string account = fmt::format(
      "the memory in use of the game and the realm grew by {:.2f} MB since the mark (the heap by {:.2f} MB: the "
      "realm's documents by {:.2f} MB, counted, and the content that it read by {:.2f} MB, left out)",
      grown, change(now.heap, mark()->heap), change(now.realm.documents, mark()->realm.documents),
      change(now.realm.content, mark()->realm.content));
  if (judged && grown > step.number(1)) throw Failure(fmt::format("{}, more than {} MB", account, step.word(1)));
  fmt::print("{}\n", account);
}

}  // namespace drive
