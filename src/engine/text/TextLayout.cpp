#include "engine/text/TextLayout.h"

#include <bit>

#include "engine/text/Typesetter.h"

namespace engine {
namespace {

/// A layout lives for one to two such spans after its last use.
constexpr unsigned kFramesPerSweep = 200;

struct Entry {
  std::string text;
  TextFormat format;
  Vec2 box;
  std::shared_ptr<const TextLayout> layout;
  mutable bool used;
};

std::unordered_multimap<std::size_t, Entry>& cache() {
  static std::unordered_multimap<std::size_t, Entry> entries;
  return entries;
}

std::size_t hashOf(std::string_view text, const TextFormat& format, Vec2 box) {
  std::size_t hash = std::hash<std::string_view>()(text);
  for (const float number : {format.size, box.x, box.y}) hash = hash * 31 + std::bit_cast<std::uint32_t>(number);
  return hash;
}

float sane(float side) { return std::isnan(side) ? 0 : std::clamp(side, 0.f, TextLayout::kUnbounded); }

}  // namespace

std::shared_ptr<const TextLayout> TextLayout::of(std::string_view text, const TextFormat& format, Vec2 box) {
  box = {sane(box.x), sane(box.y)};
  const std::size_t hash = hashOf(text, format, box);
  for (auto [at, end] = cache().equal_range(hash); at != end; ++at) {
    Entry& entry = at->second;
    if (entry.box != box || entry.text != text || entry.format != format) continue;
    entry.used = true;
    return entry.layout;
  }
  auto layout = std::make_shared<const TextLayout>(typeset(text, format, box));
  cache().emplace(hash, Entry{std::string(text), format, box, layout, true});
  return layout;
}

Vec2 TextLayout::measure(std::string_view text, const TextFormat& format, float width) {
  TextFormat natural = format;
  natural.fit = Fit::Overflow;
  return of(text, natural, {format.wrap ? width : kUnbounded, kUnbounded})->bounds.size();
}

void TextLayout::collect() {
  static unsigned frames = 0;
  if (++frames % kFramesPerSweep != 0) return;
  std::erase_if(cache(), [](const auto& item) { return !std::exchange(item.second.used, false); });
}

}  // namespace engine
