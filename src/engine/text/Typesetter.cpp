#include "engine/text/Typesetter.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>
#include <cctype>

#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace engine {
namespace {

/// A box made from a measurement must hold that text, whatever rounding did to it on the way.
constexpr float kSlack = 0.51f;
/// How far below the middle of a line its baseline lies, in font sizes: capitals and digits come out centred.
constexpr float kBaselineDrop = 0.32f;
constexpr std::string_view kEllipsis = "\u2026";

/// A shaped glyph. Distances are in multiples of the format's size, so one shaping serves every size tried.
struct Cell {
  Font* font;
  Font::ShapedGlyph glyph;
  float scale;
  std::optional<Color> color;
  bool blank;
  bool newline;
  /// How deep it lies in runs of one reading direction: odd reads from right to left.
  UBiDiLevel level = 0;

  float advance() const { return newline ? 0 : glyph.advance * scale; }
};

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;
  float scale = 1;
  bool splitsWord = false;
};

/// A letter of any script, or the continuation of one: UTF-8 bytes above ASCII count as letters.
bool isLetter(char byte) {
  return static_cast<unsigned char>(byte) >= 0x80 || std::isalpha(static_cast<unsigned char>(byte));
}

/// The characters of the letters that run from `at` in the direction `step`, stopping at the text's ends.
int lettersFrom(const std::string& text, std::ptrdiff_t at, int step) {
  int count = 0;
  for (; at >= 0 && at < std::ssize(text) && isLetter(text[at]); at += step)
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) ++count;
  return count;
}

/// Breaks that a reader would trip over: a short word hyphened to another ("celle-ci", "Dites-nous",
/// "sur-le-champ"), and a small figure left at a line's end without the word that it counts ("7 / days").
bool keptTogether(const std::string& text, std::size_t at) {
  constexpr int kShortPiece = 4;
  if (at < 2) return false;
  if (text[at - 1] == '-')
    return isLetter(text[at - 2]) && isLetter(text[at]) &&
           std::min(lettersFrom(text, std::ptrdiff_t(at) - 2, -1), lettersFrom(text, std::ptrdiff_t(at), 1)) <=
               kShortPiece;
  if (text[at - 1] != ' ' || !isLetter(text[at])) return false;
  std::size_t first = at - 1;
  while (first > 0 && std::isdigit(static_cast<unsigned char>(text[first - 1]))) --first;
  const std::size_t digits = at - 1 - first;
  return digits > 0 && digits <= 2 && (first == 0 || text[first - 1] == ' ');
}

/// For each byte offset, whether a line may start there.
void findBreaks(const std::string& text, std::vector<bool>& breaks) {
  UErrorCode status = U_ZERO_ERROR;
  static const icu::LocalUBreakIteratorPointer iterator(ubrk_open(UBRK_LINE, "en", nullptr, 0, &status));
  const icu::LocalUTextPointer view(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
  breaks.assign(text.size() + 1, false);
  if (!iterator.isValid() || U_FAILURE(status)) return;
  ubrk_setUText(iterator.getAlias(), view.getAlias(), &status);
  for (int at = ubrk_next(iterator.getAlias()); at != UBRK_DONE; at = ubrk_next(iterator.getAlias()))
    breaks[at] = !keptTogether(text, std::size_t(at));
}

/// The typesetter's working lists, kept from one text to the next so that their room is not asked for again each
/// time: a text is laid out at a time.
struct Scratch {
  std::vector<Cell> cells;
  std::vector<bool> breaks;
  std::vector<Line> lines;
};

Scratch& scratch() {
  thread_local Scratch lists;
  lists.cells.clear();
  lists.breaks.clear();
  lists.lines.clear();
  return lists;
}

class Typesetter {
 public:
  Typesetter(std::string_view source, const TextFormat& format, Vec2 box)
      : markup_(Markup::parse(source, format.markup)),
        format_(format),
        box_(box),
        size_(std::max(format.size, 1.f)),
        lists_(scratch()),
        cells_(lists_.cells),
        breaks_(lists_.breaks),
        lines_(lists_.lines) {
    cells_.reserve(markup_.text.size());
    for (const Markup::Span& span : markup_.spans) shapeSpan(span);
    if (rightToLeft_) resolveLevels();
  }

  TextLayout run() {
    breakLines();
    // The largest size at which the whole text fits its box, split words or not.
    float fitting = fits_ ? size_ : 0;
    while (format_.fit == Fit::Shrink && size_ > std::max(format_.minSize, 1.f) && (!fits_ || splitsWord())) {
      size_ = std::max(size_ - 1, format_.minSize);
      breakLines();
      if (fitting == 0 && fits_) fitting = size_;
    }
    // A word longer than a line even at the smallest size is split whatever the size, so shrinking beyond what the
    // text needs to fit would only make all of it small.
    if (splitsWord() && fitting > size_) {
      size_ = fitting;
      breakLines();
    }
    const bool cut = (format_.fit == Fit::Shrink || format_.fit == Fit::Ellipsis) && !fits_ && truncate();
    TextLayout layout = place();
    layout.clipped = cut && format_.fit == Fit::Shrink;
    layout.cut = cut;
    return layout;
  }

 private:
  void shapeSpan(const Markup::Span& span) {
    Font& primary = Font::primary(span.look.bold ? Weight::Bold : format_.weight, span.look.italic || format_.italic);
    // The game's face covers all of ASCII: a span of it alone is one run.
    const auto first = markup_.text.begin() + std::ptrdiff_t(span.begin),
               last = markup_.text.begin() + std::ptrdiff_t(span.end);
    if (std::all_of(first, last, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
      return shapeRun(primary, span.begin, span.end, span.look);
    Font* runFont = nullptr;
    std::size_t runBegin = span.begin;
    for (std::size_t at = span.begin; at < span.end;) {
      const std::size_t begin = at;
      UChar32 character = 0;
      U8_NEXT(markup_.text.data(), at, span.end, character);
      rightToLeft_ = rightToLeft_ || readsRightToLeft(character);
      Font* font = &primary.covering(character);
      if (runFont && font != runFont) shapeRun(*runFont, std::exchange(runBegin, begin), begin, span.look);
      runFont = font;
    }
    if (runFont) shapeRun(*runFont, runBegin, span.end, span.look);
  }

  void shapeRun(Font& font, std::size_t begin, std::size_t end, const Markup::Look& look) {
    const float scale = look.size > 0 ? look.size / size_ : 1;
    const std::size_t first = cells_.size();
    for (const Font::ShapedGlyph& glyph : font.shape(markup_.text, begin, end)) {
      const char byte = markup_.text[glyph.cluster];
      cells_.push_back({&font, glyph, scale, look.color, byte == ' ' || byte == '\n', byte == '\n'});
    }
    // The shaper hands a run that reads from right to left in the order that it is seen. Lines are broken in the
    // order that the text is read, between its words, and each line is turned to be seen as it is placed.
    if (cells_.size() - first > 1 && cells_[first].glyph.cluster > cells_.back().glyph.cluster)
      std::reverse(cells_.begin() + std::ptrdiff_t(first), cells_.end());
  }

  static bool readsRightToLeft(UChar32 character) {
    switch (u_charDirection(character)) {
      case U_RIGHT_TO_LEFT:
      case U_RIGHT_TO_LEFT_ARABIC:
      case U_RIGHT_TO_LEFT_EMBEDDING:
      case U_RIGHT_TO_LEFT_OVERRIDE:
      case U_RIGHT_TO_LEFT_ISOLATE:
        return true;
      default:
        return false;
    }
  }

  /// Gives each cell the depth of its characters in the text's runs of one direction, as the reader of a text that
  /// mixes them expects: the words of a Hebrew or Arabic phrase follow one another from right to left.
  void resolveLevels() {
    const std::string& text = markup_.text;
    std::vector<UChar> units;
    std::vector<std::int32_t> unitOf(text.size() + 1, 0);
    // The isolates around the names in the text are not among its characters, but the order is found with them.
    auto mark = markup_.marks.begin();
    const auto marksBefore = [&](std::size_t at) {
      for (; mark != markup_.marks.end() && mark->at <= at; ++mark) units.push_back(static_cast<UChar>(mark->mark));
    };
    for (std::int32_t at = 0, size = std::int32_t(text.size()); at < size;) {
      marksBefore(std::size_t(at));
      const std::int32_t begin = at;
      UChar32 character = 0;
      U8_NEXT(text.data(), at, size, character);
      if (character < 0) character = 0xFFFD;
      for (std::int32_t byte = begin; byte < at; ++byte) unitOf[std::size_t(byte)] = std::int32_t(units.size());
      if (character > 0xFFFF) {
        units.push_back(U16_LEAD(character));
        units.push_back(U16_TRAIL(character));
      } else {
        units.push_back(static_cast<UChar>(character));
      }
    }
    marksBefore(text.size());
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    ubidi_setPara(bidi.getAlias(), units.data(), std::int32_t(units.size()),
                  format_.leftToRight ? UBiDiLevel(0) : UBiDiLevel(UBIDI_DEFAULT_LTR), nullptr, &status);
    const UBiDiLevel* levels = ubidi_getLevels(bidi.getAlias(), &status);
    if (U_FAILURE(status) || !levels) return;
    for (Cell& cell : cells_) cell.level = levels[unitOf[cell.glyph.cluster]];
  }

  /// The cells of a line in the order that they are seen: each stretch at a depth or deeper is turned, from the
  /// deepest to the shallowest that reads from right to left.
  void seenOrder(const Line& line, std::vector<std::size_t>& order) const {
    order.clear();
    UBiDiLevel deepest = 0, shallowestOdd = UBIDI_MAX_EXPLICIT_LEVEL + 2;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      order.push_back(i);
      deepest = std::max(deepest, cells_[i].level);
      if (cells_[i].level % 2) shallowestOdd = std::min(shallowestOdd, cells_[i].level);
    }
    for (int depth = deepest; depth >= shallowestOdd; --depth)
      for (auto at = order.begin(); at != order.end();) {
        if (cells_[*at].level < depth) {
          ++at;
          continue;
        }
        auto stretch = at;
        while (stretch != order.end() && cells_[*stretch].level >= depth) ++stretch;
        std::reverse(at, stretch);
        at = stretch;
      }
  }

  bool mayBreakBefore(std::size_t cell) {
    if (breaks_.empty()) findBreaks(markup_.text, breaks_);
    const std::uint32_t cluster = cells_[cell].glyph.cluster;
    return breaks_[cluster] && cluster != cells_[cell - 1].glyph.cluster;
  }

  float widthOf(std::size_t begin, std::size_t end) const {
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) width += cells_[i].advance();
    return width;
  }

  void addLine(std::size_t begin, std::size_t end, bool splitsWord = false) {
    Line line{begin, end, widthOf(begin, end), 1, splitsWord};
    for (std::size_t i = begin; i < end; ++i) line.scale = std::max(line.scale, cells_[i].scale);
    lines_.push_back(line);
  }

  /// Ends the line from `begin` because `overflow` does not fit on it; returns where the next one starts.
  std::size_t wrapLine(std::size_t begin, std::size_t overflow) {
    std::size_t next = overflow;
    while (next > begin && !mayBreakBefore(next)) --next;
    const bool splitsWord = next == begin;
    if (splitsWord) next = overflow;
    std::size_t end = next;
    while (end > begin && cells_[end - 1].blank) --end;
    addLine(begin, end, splitsWord);
    return next;
  }

  float room() const { return (box_.x + kSlack) / size_; }

  void breakLines() {
    lines_.clear();
    std::size_t begin = 0;
    float width = 0;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      const Cell& cell = cells_[i];
      if (cell.newline) {
        addLine(std::exchange(begin, i + 1), i);
        width = 0;
        continue;
      }
      while (format_.wrap && !cell.blank && i > begin && width + cell.advance() > room()) {
        begin = wrapLine(begin, i);
        width = widthOf(begin, i);
      }
      width += cell.advance();
    }
    addLine(begin, cells_.size());
    fits_ = fits();
  }

  float heightOf(const Line& line) const { return line.scale * size_ * format_.lineHeight; }

  /// The gap above the first line and below the last may hang out of the box.
  std::size_t linesThatFit() const {
    float height = -size_ * std::max(format_.lineHeight - 1, 0.f);
    for (std::size_t i = 0; i < lines_.size(); ++i)
      if ((height += heightOf(lines_[i])) > box_.y + kSlack) return i;
    return lines_.size();
  }

  bool tooWide(const Line& line) const {
    std::size_t end = line.end;
    while (end > line.begin && cells_[end - 1].blank) --end;
    return widthOf(line.begin, end) > room();
  }

  bool fits() const {
    return linesThatFit() == lines_.size() &&
           std::none_of(lines_.begin(), lines_.end(), [this](const Line& line) { return tooWide(line); });
  }

  bool splitsWord() const {
    return box_.y < TextLayout::kUnbounded &&
           std::any_of(lines_.begin(), lines_.end(), [](const Line& line) { return line.splitsWord; });
  }

  /// Returns whether anything was lost.
  bool truncate() {
    const std::size_t kept = std::max<std::size_t>(linesThatFit(), 1);
    const bool dropsLines = kept < lines_.size();
    lines_.resize(kept);
    bool lost = false;
    for (Line& line : lines_) {
      if (!tooWide(line) && !(dropsLines && &line == &lines_.back())) continue;
      endWithEllipsis(line);
      lost = true;
    }
    return lost;
  }

  void endWithEllipsis(Line& line) {
    Font& font = Font::primary(format_.weight, format_.italic);
    Cell dots{&font, font.shape(kEllipsis, 0, kEllipsis.size()).front(), 1, std::nullopt, false, false};
    while (line.end > line.begin && (line.width + dots.advance() > room() || cells_[line.end - 1].blank))
      line.width -= cells_[--line.end].advance();

    // The shortened line is copied to the end, so that the lines after it keep their cells.
    const std::size_t begin = cells_.size();
    for (std::size_t i = line.begin; i < line.end; ++i) cells_.push_back(cells_[i]);
    // The dots go on as the last letter kept: in its colour, and in its run, so that a Hebrew or Arabic name cut
    // short ends in them on its left, where its reader comes to the cut.
    if (line.end > line.begin) {
      dots.color = cells_.back().color;
      dots.level = cells_.back().level;
    }
    cells_.push_back(dots);
    line = {begin, cells_.size(), line.width + dots.advance(), line.scale};
  }

  static float aligned(float box, float content, float share) {
    return box >= TextLayout::kUnbounded ? 0 : (box - content) * share;
  }

  TextLayout place() {
    float width = 0, height = 0;
    for (const Line& line : lines_) {
      width = std::max(width, line.width * size_);
      height += heightOf(line);
    }
    const float across = horizontalShare(format_.align);
    TextLayout layout;
    layout.plainText = std::move(markup_.text);
    layout.bounds = {aligned(box_.x, width, across), aligned(box_.y, height, verticalShare(format_.align)), width,
                     height};
    layout.lineCount = static_cast<int>(lines_.size());
    layout.size = size_;
    layout.glyphs.reserve(cells_.size());

    float top = layout.bounds.y;
    std::vector<std::size_t> order;
    layout.lines.reserve(lines_.size());
    for (const Line& line : lines_) {
      const float left = layout.bounds.x + (width - line.width * size_) * across, middle = top + heightOf(line) / 2;
      Vec2 pen(left, middle + kBaselineDrop * size_ * line.scale);
      if (rightToLeft_) seenOrder(line, order);
      // The caret follows the last character read, on the side that the reader of its run reaches last: the left of
      // a letter that reads from right to left, which may stand anywhere in the line.
      float caretX = pen.x + 1;
      for (std::size_t at = line.begin; at < line.end; ++at) {
        const std::size_t index = rightToLeft_ ? order[at - line.begin] : at;
        const Cell& cell = cells_[index];
        const float size = size_ * cell.scale;
        const bool lastRead = index + 1 == line.end;
        if (lastRead && cell.level % 2) caretX = pen.x - 3;
        if (!cell.blank) {
          // Filled where it lies, rather than copied there from a glyph put together beside it.
          TextLayout::Glyph& glyph = layout.glyphs.emplace_back();
          glyph.font = cell.font;
          glyph.index = cell.glyph.index;
          glyph.size = size;
          glyph.position = pen + cell.glyph.offset * size;
          glyph.color = cell.color;
          glyph.cluster = cell.glyph.cluster;
        }
        pen.x += cell.advance() * size_;
        if (lastRead && cell.level % 2 == 0) caretX = pen.x + 1;
      }
      layout.lines.push_back({layout.glyphs.size(), {left + line.width * size_ * across, middle}, line.width * size_});
      layout.caret = {caretX, top + (heightOf(line) - size_) / 2, 2, size_};
      top += heightOf(line);
    }
    return layout;
  }

  Markup markup_;
  const TextFormat& format_;
  Vec2 box_;
  float size_;
  Scratch& lists_;
  std::vector<Cell>& cells_;
  std::vector<bool>& breaks_;
  std::vector<Line>& lines_;
  /// Whether the lines as last broken fit the box.
  bool fits_ = false;
  /// Whether any of the text reads from right to left, so that its lines need turning as they are placed.
  bool rightToLeft_ = false;
};

}  // namespace

TextLayout typeset(std::string_view text, const TextFormat& format, Vec2 box) {
  return Typesetter(text, format, box).run();
}

}  // namespace engine
