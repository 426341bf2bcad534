/*
 * Repeats the line breaking of a wrapped label by measuring, to tell where each word or pattern
 * match will stand. Words are placed one after another, and a word too wide for a line is broken
 * by the longest start that fits. Matches are then located inside the placed words by breaking the
 * word again up to the end of the match. The same search for the longest start also shortens a
 * text to a width.
 */
#include "ui/widgets/GUIWordWrapHelper.h"

#include "engine/text/Pattern.h"

#include "core/Text.h"
#include "engine/gui/Gui.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"

namespace vellgard {
namespace {

using engine::Style;

float lineWidth(const Style& style, std::string_view text) {
  // Padding is not part of this, so callers take it off the label's width before they compare.
  return engine::TextLayout::measure(text, engine::Gui::textFormat(style.text)).x;
}

/// The width with any spaces at the end, which a layout alone leaves out.
float advanceOf(const Style& style, std::string_view text) {
  // The "i" keeps the spaces from standing last: if "ab i" is 26 wide and "i" is 4, then "ab " is
  // 22.
  return text.empty() ? 0 : lineWidth(style, std::string(text) + "i") - lineWidth(style, "i");
}

/// The longest start of a text that `fits` accepts.
template <class Fits>
std::string longestPrefix(std::string_view text, Fits fits) {
  // A binary search, so `fits` must accept each shorter start of a text it accepts. The empty
  // start is never tested and is the result when nothing else fits.
  int low = 0, high = Text::length(text);
  while (low < high) {
    // Rounded up, or the loop would stand still: with 2 and 3 left it must try 3.
    const int middle = (low + high + 1) / 2;
    if (fits(Text::substring(text, 0, middle)))
      low = middle;
    else
      high = middle - 1;
  }
  return Text::substring(text, 0, low);
}

// How many line breaks fall inside a word, and the byte in it at which its last line begins.
struct Wrapped {
  int breaks = 0;
  std::size_t lastLineStart = 0;
};

/// How a single word that is wider than the line is broken.
Wrapped breakWord(const Style& style, std::string_view word, float width) {
  Wrapped wrapped;
  // With room for ten equal one-byte letters, a word of 25 breaks twice and its last line starts
  // at byte 20.
  while (lineWidth(style, word.substr(wrapped.lastLineStart)) > width) {
    const auto line = longestPrefix(word.substr(wrapped.lastLineStart),
                                    [&](const auto& part) { return lineWidth(style, part) <= width; });
    // Not even one character fits; without this exit the loop would never end.
    if (line.empty()) break;
    wrapped.lastLineStart += line.size();
    ++wrapped.breaks;
  }
  return wrapped;
}

/// The separator after the word that begins at `start`; of a run of spaces, only the last one separates.
std::size_t wordEnd(std::string_view text, std::size_t start) {
  std::size_t end = start;
  // In "a  b" the first word is "a " and the next begins at "b". A space that ends the text
  // belongs to the last word.
  while (end < text.size() && text[end] != '\n' && (text[end] != ' ' || end + 1 == text.size() || text[end + 1] == ' '))
    ++end;
  return end;
}

}  // namespace

GUIWordWrapHelper::Pieces GUIWordWrapHelper::GetStrRenderPieces(const Style& guiStyle, float lineHeight,
                                                                float labelWidth, std::string_view text) {
  if (lineHeight <= 0) lineHeight = guiStyle.lineHeight();
  const float width = labelWidth - guiStyle.padding.horizontal();
  Pieces pieces;
  int row = 0;
  std::size_t lineStart = 0;
  for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    end = wordEnd(text, start);
    const std::string_view word = text.substr(start, end - start);
    // The line is measured as a whole up to the end of this word, not summed from its words. The
    // first word, and one after a newline, opens a row without regard to width.
    const bool continuesLine =
        start > 0 && text[start - 1] != '\n' && lineWidth(guiStyle, text.substr(lineStart, end - lineStart)) <= width;
    if (!continuesLine) {
      lineStart = start;
      ++row;
    }
    const engine::Vec2 place(advanceOf(guiStyle, text.substr(lineStart, start - lineStart)),
                             float(row - 1) * lineHeight);
    // An empty word, as between two newlines, is listed too, with an end one below its start.
    pieces.push_back({std::string(word), place, row, int(start), int(end) - 1});
    // A word that continues a line fits on it, so only the first word of a line can need breaking.
    // Its piece keeps the row where it begins, while the row and line start move to its last part,
    // where the next word is measured.
    if (continuesLine) continue;
    const Wrapped wrapped = breakWord(guiStyle, word, width);
    row += wrapped.breaks;
    lineStart += wrapped.lastLineStart;
  }
  return pieces;
}

GUIWordWrapHelper::Pieces GUIWordWrapHelper::GetStrPieceRenderRect(const Style& guiStyle, float labelWidth,
                                                                   std::string_view text,
                                                                   const std::string& regexPattern) {
  const engine::Pattern pattern(regexPattern);
  // Spares the measuring when nothing matches. A match that reaches across a separator passes this
  // test but is found in no single word below.
  if (!pattern.search(text)) return {};
  Pieces matches;
  for (const StrPieceInfo& word : GetStrRenderPieces(guiStyle, 0, labelWidth, text)) {
    for (const engine::Pattern::Match match : pattern.findAll(word.text)) {
      const std::size_t offset = match.position;
      const std::string_view throughMatch = std::string_view(word.text).substr(0, offset + match.length);
      const Wrapped wrapped = breakWord(guiStyle, throughMatch, labelWidth - guiStyle.padding.horizontal());
      // A match that is itself broken counts from the left edge of the line that holds its end:
      // with lines of ten letters, a match at bytes 18 to 22 is placed two rows down at 0.
      const auto lineStart = std::min(wrapped.lastLineStart, offset);
      const engine::Vec2 within(advanceOf(guiStyle, throughMatch.substr(lineStart, offset - lineStart)),
                                float(wrapped.breaks) * guiStyle.lineHeight());
      matches.push_back({word.text.substr(offset, match.length), word.renderPos + within,
                         word.renderRow + wrapped.breaks, word.startPos + int(offset),
                         word.startPos + int(throughMatch.size()) - 1});
    }
  }
  return matches;
}

std::string GUIWordWrapHelper::MakeSureMatchStrInOneLine(const std::string& text, const std::string& regexPattern) {
  std::string spaced;
  std::size_t copied = 0;
  for (const engine::Pattern::Match match : engine::Pattern(regexPattern).findAll(text)) {
    spaced.append(text, copied, match.position - copied);
    // No space is doubled or put at the very start: with "[x]" as the match, "a[x][x]b" becomes "a
    // [x] [x] b". Byte offsets into the old text do not hold for the new one.
    if (!spaced.empty() && spaced.back() != ' ') spaced += ' ';
    spaced.append(text, match.position, match.length);
    copied = match.position + match.length;
    if (copied < text.size() && text[copied] != ' ') spaced += ' ';
  }
  return spaced + text.substr(copied);
}

std::string GUIWordWrapHelper::TrimStringWithinWidth(const Style& guiStyle, std::string_view content, float wrapWidth,
                                                     std::string_view ending) {
  const auto fits = [&](const std::string& text) { return guiStyle.widthOf(text) <= wrapWidth; };
  if (std::string whole = std::string(content).append(ending); fits(whole)) return whole;
  // A name cut short keeps its isolate: the "..." ends the name, on the side its own script reads to, and what follows
  // the name keeps its own direction.
  const auto tail = [&](const std::string& prefix) {
    return "..." + engine::Markup::closing(prefix) + std::string(ending);
  };
  // The tail is built anew for each start tried, since what has to be closed depends on where the
  // cut falls.
  const std::string kept =
      longestPrefix(content, [&](const std::string& prefix) { return fits(prefix + tail(prefix)); });
  // If no start fits, the dots and the ending are returned even when they are wider than asked.
  return kept + tail(kept);
}

}  // namespace vellgard
