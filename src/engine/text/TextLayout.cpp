#include "engine/text/TextLayout.h"

#include <bit>

#include "engine/text/Typesetter.h"

namespace engine {
namespace {

/// The layouts kept, counted by the bytes that they hold: past that, the least lately used go first.
constexpr std::size_t kBudget = 512 << 10;
/// A layout unused for so many frames goes even within the budget, so that a screen left gives its texts back.
constexpr unsigned kFramesKept = 1200;
constexpr unsigned kFramesPerSweep = 200;

/// A used layout moves to the front of the order of use at most once in so many frames.
constexpr unsigned kFramesPerMove = 20;

struct Entry {
  std::string text;
  TextFormat format;
  Vec2 box;
  std::shared_ptr<const TextLayout> layout;
  std::size_t hash;
  std::size_t bytes = 0;
  unsigned lastUsed = 0;
  /// In the order of use: the one used next after this, and the one before.
  Entry* newer = nullptr;
  Entry* older = nullptr;
};

/// The entries by their hash, and in the order of their last use, give or take a few frames.
struct Cache {
  std::unordered_multimap<std::size_t, Entry> entries;
  Entry* newest = nullptr;
  Entry* oldest = nullptr;
  std::size_t bytes = 0;
  /// What the layout made last holds: the next is likely to hold about as much.
  std::size_t lastBytes = 0;
  unsigned frame = 0;

  void unlink(Entry& entry) {
    (entry.newer ? entry.newer->older : newest) = entry.older;
    (entry.older ? entry.older->newer : oldest) = entry.newer;
    entry.newer = entry.older = nullptr;
  }

  void makeNewest(Entry& entry) {
    entry.older = newest;
    (newest ? newest->newer : oldest) = &entry;
    newest = &entry;
  }

  void use(Entry& entry) {
    if (frame - entry.lastUsed >= kFramesPerMove) {
      unlink(entry);
      makeNewest(entry);
    }
    entry.lastUsed = frame;
  }

  void dropOldest() {
    Entry& entry = *oldest;
    unlink(entry);
    bytes -= entry.bytes;
    for (auto [at, end] = entries.equal_range(entry.hash); at != end; ++at)
      if (&at->second == &entry) {
        entries.erase(at);
        break;
      }
  }
};

Cache& cache() {
  static Cache instance;
  return instance;
}

std::size_t hashOf(std::string_view text, const TextFormat& format, Vec2 box) {
  std::size_t hash = std::hash<std::string_view>()(text);
  for (const float number : {format.size, format.letterWidth, box.x, box.y})
    hash = hash * 31 + std::bit_cast<std::uint32_t>(number);
  return hash;
}

std::size_t bytesOf(const Entry& entry) {
  constexpr std::size_t kNodes = 64;  // The table's node and the layout's shared block.
  const TextLayout& layout = *entry.layout;
  return sizeof(Entry) + sizeof(TextLayout) + kNodes + entry.text.capacity() + layout.plainText.capacity() +
         layout.glyphs.capacity() * sizeof(TextLayout::Glyph) + layout.lines.capacity() * sizeof(TextLayout::Line);
}

float sane(float side) { return std::isnan(side) ? 0 : std::clamp(side, 0.f, TextLayout::kUnbounded); }

/// Lays the text out with letters `format.letterWidth` as wide as their size makes them: in a box as much wider, which
/// is then narrowed along the lines to the box given, so that every alignment holds as it does at the full width.
TextLayout typesetNarrowed(std::string_view text, const TextFormat& format, Vec2 box) {
  const float narrowed = std::clamp(format.letterWidth, 0.01f, 1.f);
  if (narrowed == 1) return typeset(text, format, box);
  TextFormat full = format;
  full.letterWidth = 1;
  TextLayout layout = typeset(text, full, {box.x < TextLayout::kUnbounded ? box.x / narrowed : box.x, box.y});
  for (TextLayout::Glyph& glyph : layout.glyphs) glyph.position.x *= narrowed;
  for (TextLayout::Line& line : layout.lines) {
    line.anchor.x *= narrowed;
    line.width *= narrowed;
  }
  layout.bounds.x *= narrowed;
  layout.bounds.width *= narrowed;
  layout.caret.x *= narrowed;
  layout.letterWidth = narrowed;
  return layout;
}

}  // namespace

std::shared_ptr<const TextLayout> TextLayout::of(std::string_view text, const TextFormat& format, Vec2 box) {
  box = {sane(box.x), sane(box.y)};
  Cache& layouts = cache();
  const std::size_t hash = hashOf(text, format, box);
  for (auto [at, end] = layouts.entries.equal_range(hash); at != end; ++at) {
    Entry& entry = at->second;
    if (entry.box != box || entry.text != text || entry.format != format) continue;
    layouts.use(entry);
    return entry.layout;
  }
  // Room is made before the new layout is: what it asks for then is what was just let go, still near at hand.
  while (layouts.bytes + layouts.lastBytes > kBudget && layouts.oldest) layouts.dropOldest();
  TextLayout laid = typesetNarrowed(text, format, box);
  laid.box = box;
  auto layout = std::make_shared<const TextLayout>(std::move(laid));
  Entry& entry = layouts.entries.emplace(hash, Entry{std::string(text), format, box, layout, hash})->second;
  entry.bytes = layouts.lastBytes = bytesOf(entry);
  entry.lastUsed = layouts.frame;
  layouts.makeNewest(entry);
  layouts.bytes += entry.bytes;
  while (layouts.bytes > kBudget && layouts.oldest != layouts.newest) layouts.dropOldest();
  return layout;
}

Vec2 TextLayout::measure(std::string_view text, const TextFormat& format, float width) {
  TextFormat natural = format;
  natural.fit = Fit::Overflow;
  return of(text, natural, {format.wrap ? width : kUnbounded, kUnbounded})->bounds.size();
}

void TextLayout::collect() {
  Cache& layouts = cache();
  if (++layouts.frame % kFramesPerSweep != 0) return;
  while (layouts.oldest && layouts.frame - layouts.oldest->lastUsed > kFramesKept) layouts.dropOldest();
}

std::size_t TextLayout::cachedBytes() { return cache().bytes; }

}  // namespace engine
