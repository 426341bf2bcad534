// Laying out a text never laid out before: what a long list pays for each row that scrolls into view.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/text/TextLayout.h"
#include "engine/text/Typesetter.h"

namespace engine {
namespace {

constexpr int kDistinct = 100'000;

/// With a comma between the thousands, as the game shows a figure.
std::string grouped(std::int64_t number) {
  std::string digits = std::to_string(number);
  for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

/// A name and a figure in a row's box, as a member's row has them, each new.
void typesetNewShortLines(benchmark::State& state) {
  TextFormat format;
  format.align = Align::Center;
  int next = 0;
  for ([[maybe_unused]] auto line : state) {
    const int member = 1000 + next++ % kDistinct;
    benchmark::DoNotOptimize(typeset(fmt::format("Warden{}", member), format, {150, 34}));
    benchmark::DoNotOptimize(typeset(grouped(std::int64_t{member} * 25'000), format, {150, 34}));
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(typesetNewShortLines);

/// A wrapped sentence of a chat line or a mail, each new by its number.
void typesetNewWrappedLines(benchmark::State& state) {
  TextFormat format;
  format.wrap = true;
  format.size = 20;
  int next = 0;
  for ([[maybe_unused]] auto line : state)
    benchmark::DoNotOptimize(typeset(
        fmt::format("Muster at the north ford before dawn, {} spears and the carts of grain.", next++ % kDistinct),
        format, {420, TextLayout::kUnbounded}));
}
BENCHMARK(typesetNewWrappedLines);

/// The same through the cache, which is full and lets its oldest layouts go to take the new ones.
void layoutNewShortLines(benchmark::State& state) {
  TextFormat format;
  int next = 0;
  for ([[maybe_unused]] auto line : state)
    benchmark::DoNotOptimize(TextLayout::of(fmt::format("Warden{}", 1000 + next++ % kDistinct), format, {150, 34}));
}
BENCHMARK(layoutNewShortLines);

}  // namespace
}  // namespace engine
