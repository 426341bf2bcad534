#include "engine/render/MovedPicture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/render/Polygon.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// The side, in units, of the squares whose pixels are told to stay or not.
constexpr int kSquare = 4;
/// The squares a side of the largest ones looked at first, a power of two: most of a picture is plain or clear
/// throughout one.
constexpr int kCoarse = 8;
/// Each part drawn again costs a pass over what lies under it, about as much as drawing this many more pixels.
constexpr float kPartCost = 900;
/// The most rows of squares that one band of parts spans, which bounds the work of choosing the bands.
constexpr int kTallestBand = 16;

/// The one colour that a picture shows at every pixel of a square, 0 where it draws nothing; none where it varies.
std::optional<std::uint32_t> shownIn(const PlacedPicture& picture, const Rect& square) {
  if (!square.overlaps(picture.shown)) return 0U;
  const Rect covered = polygon::intersection(square, picture.shown);
  const Vec2 low = picture.uvAtOrigin + picture.uvPerUnit * covered.position();
  const Vec2 high = picture.uvAtOrigin + picture.uvPerUnit * (covered.position() + covered.size());
  const std::optional<std::uint32_t> color =
      picture.texture->uniformWithin(Rect(low.x, low.y, high.x - low.x, high.y - low.y));
  // Where it covers only a part of the square, it shows the same throughout only if it is clear there.
  return covered == square || color == 0U ? color : std::nullopt;
}

bool stays(const PlacedPicture& before, const PlacedPicture& now, const Rect& square) {
  const std::optional<std::uint32_t> then = shownIn(before, square);
  return then && then == shownIn(now, square);
}

/// Each run of set bits, from its first to one past its last, in order.
template <class Visit>
void forEachRun(std::span<const std::uint64_t> bits, Visit visit) {
  constexpr int kWord = 64;
  const std::size_t words = bits.size();
  std::size_t word = 0;
  std::uint64_t left = words ? bits[0] : 0;  // of the word being read, the bits not yet passed
  while (true) {
    while (!left) {
      if (++word >= words) return;
      left = bits[word];
    }
    const int start = int(word) * kWord + std::countr_zero(left);
    // Where the run ends: the first clear bit after its start.
    std::uint64_t clear = ~bits[word] & (~std::uint64_t(0) << (start % kWord));
    while (!clear && ++word < words) clear = ~bits[word];
    if (!clear) return visit(start, int(words) * kWord);
    const int end = int(word) * kWord + std::countr_zero(clear);
    visit(start, end);
    left = bits[word] & (~std::uint64_t(0) << (end % kWord));
  }
}

/// Of a band `rows` high whose squares change in the columns whose bits are set, each run of columns drawn again as
/// one part, from its first to one past its last: a gap between two runs is drawn with them where that costs less than
/// a part of its own.
template <class Visit>
void forEachPart(std::span<const std::uint64_t> columns, int rows, Visit visit) {
  const float height = float(rows * kSquare);
  int first = -1, end = -1;
  forEachRun(columns, [&](int start, int runEnd) {
    if (first >= 0 && float((start - end) * kSquare) * height >= kPartCost) {
      visit(first, end);
      first = -1;
    }
    if (first < 0) first = start;
    end = runEnd;
  });
  if (first >= 0) visit(first, end);
}

/// What drawing such a band costs, in pixels.
float costOf(std::span<const std::uint64_t> columns, int rows) {
  float cost = 0;
  forEachPart(columns, rows,
              [&](int first, int end) { cost += float((end - first) * kSquare) * float(rows * kSquare) + kPartCost; });
  return cost;
}

/// What a move changes, worked out square by square.
Region changedByMoveAnew(const PlacedPicture& before, const PlacedPicture& now, const Rect& reach, Vec2 origin) {
  const Vec2 end = glm::ceil(reach.position() + reach.size());
  const int columns = int(std::ceil((end.x - origin.x) / kSquare)), rows = int(std::ceil((end.y - origin.y) / kSquare));
  const auto square = [&](int column, int row, int side) {
    return Rect(origin.x + float(column * kSquare), origin.y + float(row * kSquare), side * kSquare, side * kSquare);
  };

  // A bit for each column of squares, row by row.
  const std::size_t words = (std::size_t(columns) + 63) / 64;
  std::vector<std::uint64_t> changed(std::size_t(rows) * words, 0);
  const auto row = [&](int at) { return std::span<const std::uint64_t>(&changed[std::size_t(at) * words], words); };
  // What stays throughout a square stays throughout each square inside it, so a square that does not is halved until
  // the squares are the smallest.
  const auto mark = [&](const auto& self, int left, int top, int side) -> void {
    if (left >= columns || top >= rows || stays(before, now, square(left, top, side))) return;
    if (side == 1) {
      changed[std::size_t(top) * words + std::size_t(left) / 64] |= std::uint64_t(1) << (left % 64);
      return;
    }
    const int half = side / 2;
    for (const int y : {top, top + half})
      for (const int x : {left, left + half}) self(self, x, y, half);
  };
  for (int top = 0; top < rows; top += kCoarse)
    for (int left = 0; left < columns; left += kCoarse) mark(mark, left, top, kCoarse);
  const auto addRow = [&](std::vector<std::uint64_t>& band, int at) {
    for (std::size_t word = 0; word < words; ++word) band[word] |= row(at)[word];
  };

  // The rows, cut into the bands that cost least to draw in all: a band of few rows follows an edge closely, one of
  // many takes fewer parts.
  std::vector<float> least(rows + 1, std::numeric_limits<float>::max());
  std::vector<int> bandStart(rows + 1, 0);
  least[0] = 0;
  std::vector<std::uint64_t> columnsChanged(words);
  for (int bandEnd = 1; bandEnd <= rows; ++bandEnd) {
    std::fill(columnsChanged.begin(), columnsChanged.end(), 0);
    for (int start = bandEnd - 1; start >= std::max(0, bandEnd - kTallestBand); --start) {
      addRow(columnsChanged, start);
      const float cost = least[start] + costOf(columnsChanged, bandEnd - start);
      if (cost < least[bandEnd]) {
        least[bandEnd] = cost;
        bandStart[bandEnd] = start;
      }
    }
  }
  Region parts;
  for (int bandEnd = rows; bandEnd > 0; bandEnd = bandStart[bandEnd]) {
    const int start = bandStart[bandEnd];
    std::fill(columnsChanged.begin(), columnsChanged.end(), 0);
    for (int at = start; at < bandEnd; ++at) addRow(columnsChanged, at);
    forEachPart(columnsChanged, bandEnd - start, [&](int first, int last) {
      const Rect part(origin.x + float(first * kSquare), origin.y + float(start * kSquare),
                      float((last - first) * kSquare), float((bandEnd - start) * kSquare));
      parts.addExact(polygon::intersection(part, Rect(origin.x, origin.y, end.x - origin.x, end.y - origin.y)));
    });
  }
  return parts;
}

/// A move of a picture as far as what it changes goes: the same move elsewhere changes as much, moved as far.
struct Move {
  const Texture* texture;
  std::uint64_t upload;
  Vec2 sizeBefore, sizeNow, step, phase;
  /// Where each shows its texture: at the top left of where it lies, and for a unit. Rounded a little, as the same
  /// place works out a hair apart from one spot to the next; so little moves no sample to another texel.
  Vec2 uvBefore, uvNow, perUnitBefore, perUnitNow;

  static Vec2 rounded(Vec2 uv) { return glm::round(uv * 1e6f) / 1e6f; }

  Move(const PlacedPicture& before, const PlacedPicture& now, Vec2 origin)
      : texture(now.texture),
        upload(now.texture->uploadNumber()),
        sizeBefore(before.shown.size()),
        sizeNow(now.shown.size()),
        step(now.shown.position() - before.shown.position()),
        phase(before.shown.position() - origin),
        uvBefore(rounded(before.uvAtOrigin + before.uvPerUnit * before.shown.position())),
        uvNow(rounded(now.uvAtOrigin + now.uvPerUnit * now.shown.position())),
        perUnitBefore(before.uvPerUnit),
        perUnitNow(now.uvPerUnit) {}
  bool operator==(const Move&) const = default;
};

/// The parts that the last few moves changed, from the top left corner of the squares weighed: a drifting cloud
/// moves by the same step again and again, and each costs as much to weigh as a thousand parts to look up.
struct KnownMoves {
  static constexpr std::size_t kKept = 8;
  std::vector<std::pair<Move, std::vector<Rect>>> moves;
  std::size_t next = 0;

  const std::vector<Rect>* find(const Move& move) const {
    for (const auto& [known, parts] : moves)
      if (known == move) return &parts;
    return nullptr;
  }

  void keep(const Move& move, std::vector<Rect> parts) {
    if (moves.size() < kKept)
      moves.emplace_back(move, std::move(parts));
    else
      moves[next++ % kKept] = {move, std::move(parts)};
  }
};

KnownMoves& knownMoves() {
  thread_local KnownMoves known;
  return known;
}

}  // namespace

std::optional<Region> changedByMove(const PlacedPicture& before, const PlacedPicture& now) {
  for (const PlacedPicture* picture : {&before, &now})
    if (!picture->texture || !picture->texture->knowsPlainParts() || picture->shown.width <= 0 ||
        picture->shown.height <= 0)
      return std::nullopt;
  // Under one clip, what a move changes is what the move of the whole picture changes, within the clip: so a picture
  // that slides under the edge of its clip moves as the same picture each time. Not for one mostly cut off, whose
  // whole would take far longer to weigh than what shows of it.
  constexpr float kMostHidden = 2;
  const auto areaOf = [](const Rect& rect) { return rect.width * rect.height; };
  if ((before.whole || now.whole) && before.clip && before.clip == now.clip) {
    PlacedPicture wholeBefore = before, wholeNow = now;
    wholeBefore.shown = before.whole.value_or(before.shown);
    wholeNow.shown = now.whole.value_or(now.shown);
    wholeBefore.whole = wholeNow.whole = wholeBefore.clip = wholeNow.clip = std::nullopt;
    if (areaOf(wholeBefore.shown) + areaOf(wholeNow.shown) <=
        kMostHidden * (areaOf(before.shown) + areaOf(now.shown))) {
      const std::optional<Region> changed = changedByMove(wholeBefore, wholeNow);
      if (!changed) return std::nullopt;
      Region within;
      for (const Rect& part : changed->exactRects()) within.addExact(polygon::intersection(part, *now.clip));
      return within;
    }
  }
  const Rect reach = polygon::around(before.shown, now.shown);
  const Vec2 origin = glm::floor(reach.position());
  const bool oneTexture = before.texture == now.texture;
  const Move move(before, now, origin);
  if (const std::vector<Rect>* parts = oneTexture ? knownMoves().find(move) : nullptr) {
    Region region;
    for (const Rect& part : *parts) region.addExact({part.x + origin.x, part.y + origin.y, part.width, part.height});
    return region;
  }
  const Region parts = changedByMoveAnew(before, now, reach, origin);
  if (oneTexture) {
    std::vector<Rect> fromOrigin;
    for (const Rect& part : parts.exactRects())
      fromOrigin.push_back({part.x - origin.x, part.y - origin.y, part.width, part.height});
    knownMoves().keep(move, std::move(fromOrigin));
  }
  return parts;
}

}  // namespace engine
