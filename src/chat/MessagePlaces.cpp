// The places on the world map that a chat line names: finding them in its text, and the links laid over them where
// the message draws their letters.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "chat/MessageItem.h"
#include "core/Text.h"
#include "engine/gui/Gui.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

constexpr int kLeastPlace = 1, kMostPlace = 800;
constexpr std::size_t kLongestRun = 15;
const char* const kLinkColour = "#2c70ae";
constexpr float kLinkLineHeight = 30;
/// How far below the letters' baseline a place's underline runs.
constexpr float kUnderlineDrop = 3;

unsigned char uchar(char c) { return static_cast<unsigned char>(c); }

constexpr std::string_view kWideComma = "\xEF\xBC\x8C";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t digitsEnd(std::string_view text, std::size_t at) {
  while (at < text.size() && isDigit(text[at])) ++at;
  return at;
}

/// The length of the comma, plain or full-width, that stands at `at` with a digit after it; 0 when none does.
std::size_t commaBeforeDigitAt(std::string_view text, std::size_t at) {
  const std::size_t comma = at < text.size() && text[at] == ','                              ? 1
                            : text.substr(std::min(at, text.size())).starts_with(kWideComma) ? kWideComma.size()
                                                                                             : 0;
  return comma != 0 && at + comma < text.size() && isDigit(text[at + comma]) ? comma : 0;
}

/// Two runs of digits that a comma joins: the first run is [start, comma), the second [second, end).
struct NumberPair {
  std::size_t start, comma, second, end;
  std::string first(std::string_view text) const { return std::string(text.substr(start, comma - start)); }
  std::string last(std::string_view text) const { return std::string(text.substr(second, end - second)); }
};

/// The first pair at or after `from`, each run taken whole. The text is read once, however long: a line of many
/// thousand digits, which a player cannot type but an answer may bring, costs no more than its length.
std::optional<NumberPair> nextPair(std::string_view text, std::size_t from) {
  for (std::size_t at = from; at < text.size();) {
    if (!isDigit(text[at])) {
      ++at;
      continue;
    }
    const std::size_t runEnd = digitsEnd(text, at);
    if (const std::size_t comma = commaBeforeDigitAt(text, runEnd))
      return NumberPair{at, runEnd, runEnd + comma, digitsEnd(text, runEnd + comma)};
    at = runEnd;
  }
  return std::nullopt;
}

/// Where the run of digits that continues a number by a comma at `at` ends, as in the ",567" of "1,234,567"; `at`
/// itself when no comma and digit stand there.
std::size_t afterChain(std::string_view text, std::size_t at) {
  while (const std::size_t comma = commaBeforeDigitAt(text, at)) at = digitsEnd(text, at + comma);
  return at;
}

/// Whether the character beside a place keeps it apart from the words around it: a blank, the bracket that closes
/// it in, as "(410,410)" does, or after it the mark that ends a sentence or a clause, as in "Who holds 402,398?",
/// unless a digit follows that mark and the figures run on.
bool opensPlace(char c) { return c == ' ' || c == '(' || c == '['; }
bool closesPlace(const std::string& text, std::size_t at) {
  const char c = text[at];
  if (c == ' ' || c == ')' || c == ']') return true;
  return std::string_view(".,;:!?").find(c) != std::string_view::npos &&
         (at + 1 == text.size() || !std::isdigit(static_cast<unsigned char>(text[at + 1])));
}

bool validRun(const std::string& digits) {
  if (digits.size() > kLongestRun) return false;
  const long long value = std::stoll(digits);
  return value >= kLeastPlace && value <= kMostPlace;
}

}  // namespace

std::string MessageItem::SplitCoorInMsg(const std::string& text) {
  std::string spaced = text;
  std::size_t from = 0;
  while (const std::optional<NumberPair> pair = nextPair(spaced, from)) {
    const std::size_t start = pair->start;
    if (!validRun(pair->first(spaced)) || !validRun(pair->last(spaced))) {
      // The second number may begin a place of its own.
      from = pair->second;
      continue;
    }
    std::size_t end = pair->end;
    // Two numbers that a third follows, as in 1,234,567, are a long number or a list, and no place.
    if (const std::size_t chainEnd = afterChain(spaced, end); chainEnd != end) {
      from = chainEnd;
      continue;
    }
    // A figure with a decimal comma and the letter of its thousands, millions or billions, as French writes "2,50m" of
    // gold, is an amount and no place.
    const auto letter = [&](std::size_t at) { return at < spaced.size() && std::isalpha(uchar(spaced[at])); };
    if (letter(end) && std::string_view("kmb").find(spaced[end]) != std::string_view::npos && !letter(end + 1)) {
      from = end;
      continue;
    }
    if (start > 0 && !opensPlace(spaced[start - 1])) {
      spaced.insert(start, " ");
      ++end;
    }
    if (end < spaced.size() && !closesPlace(spaced, end)) spaced.insert(end++, " ");
    from = end;
  }
  return spaced;
}

std::string MessageItem::cutClearOfPlaces(const std::string& text, int characters) {
  const std::string_view line = text;
  const std::size_t cut = Text::substring(line, 0, characters).size();
  const bool runsOn = cut < line.size() && (isDigit(line[cut]) || line[cut] == ',' ||
                                            line.substr(cut).starts_with(kWideComma) || std::isalpha(uchar(line[cut])));
  if (!runsOn) return std::string(line.substr(0, cut));
  // The last two runs of digits before the cut, and the comma between, go with the rest of the number. A run too long
  // for a place, as a damaged line of digits alone, is no place, and what was cut stays.
  const auto runBefore = [&](std::size_t at) {
    while (at > 0 && isDigit(line[at - 1])) --at;
    return at;
  };
  std::size_t kept = runBefore(cut);
  if (cut - kept > kLongestRun) return std::string(line.substr(0, cut));
  const std::size_t comma = kept > 0 && line[kept - 1] == ',' ? 1
                            : kept >= kWideComma.size() && line.substr(0, kept).ends_with(kWideComma)
                                ? kWideComma.size()
                                : 0;
  if (comma != 0) {
    const std::size_t first = runBefore(kept - comma);
    if (kept - comma - first > kLongestRun) return std::string(line.substr(0, cut));
    kept = first;
  }
  return std::string(line.substr(0, kept));
}

std::vector<MapPlace> MessageItem::placesIn(const std::string& text) {
  std::vector<MapPlace> places;
  for (std::optional<NumberPair> pair = nextPair(text, 0); pair; pair = nextPair(text, pair->end)) {
    const std::size_t first = pair->start, last = pair->end;
    const bool standsAlone =
        (first == 0 || opensPlace(text[first - 1])) && (last == text.size() || closesPlace(text, last));
    if (!standsAlone || !validRun(pair->first(text)) || !validRun(pair->last(text))) continue;
    places.push_back({std::stoi(pair->first(text)), std::stoi(pair->last(text)), first, last});
  }
  return places;
}

void MessageItem::HandleCoorInMsg(const std::string& spaced) {
  // The links are this row's own copies, named for the journeys' paths.
  for (const Link& link : coorInMsgBtns) {
    if (link.button) engine::destroyNodeOf(link.button.get());
    if (link.line) engine::destroyNodeOf(link.line.get());
  }
  coorInMsgBtns.clear();
  if (!message->visible) return;
  // The label cuts what it draws after its most characters. That counts what the line says, never the links' colour
  // tags: counted with them, a line of many places was cut inside a tag, and the places after it stood as bare
  // underlines. So the line is cut first, and the label takes the whole of its marked text.
  if (longestShown < 0) longestShown = message->maxChar;
  message->maxChar = longestShown;
  const std::string said = Text::length(spaced) > longestShown ? cutClearOfPlaces(spaced, longestShown) : spaced;
  const std::vector<MapPlace> places = placesIn(said);
  // Only the links are marked up: what a player typed is shown as he typed it.
  message->mystyle.text.markup = !places.empty();
  if (places.empty()) {
    message->txt = said;
    return;
  }
  std::string marked;
  std::size_t from = 0;
  for (const MapPlace& found : places) {
    marked += engine::Markup::literal(said.substr(from, found.first - from)) + "<color=" + kLinkColour + ">" +
              said.substr(found.first, found.last - found.first) + "</color>";
    from = found.last;
  }
  message->txt = marked + engine::Markup::literal(said.substr(from));
  message->maxChar = std::max(longestShown, static_cast<int>(Text::length(message->txt)));
  // The underlines go where the label's own layout draws each place, however its lines break.
  const auto& padding = message->mystyle.padding;
  const auto layout =
      engine::TextLayout::of(message->txt, engine::Gui::textFormat(message->mystyle.text),
                             {message->rect.width - padding.horizontal(), engine::TextLayout::kUnbounded});
  for (const MapPlace& found : places) {
    Link laid{.place = found};
    laid.at = {message->GetWidth(said.substr(0, found.first)), 0};
    laid.baseline = message->mystyle.lineHeight() * 3 / 4;
    laid.anchor = laid.at;
    // Where the place begins among the characters that the label shows, which are the line as typed.
    const auto start =
        static_cast<std::uint32_t>(engine::Markup::parse(said.substr(0, found.first), false).text.size());
    const auto glyph = std::ranges::find_if(layout->glyphs, [&](const auto& g) { return g.cluster >= start; });
    if (glyph != layout->glyphs.end()) {
      const float shift = layout->bounds.y - layout->glyphs.front().position.y;
      laid.at = {glyph->position.x, glyph->position.y + shift};
      laid.baseline = glyph->position.y - laid.at.y;
      const auto index = static_cast<std::size_t>(glyph - layout->glyphs.begin());
      const auto line = std::ranges::upper_bound(layout->lines, index, {}, &engine::TextLayout::Line::glyphsEnd);
      // The anchor is a point of the box already, as the place's top left is once shifted.
      if (line != layout->lines.end()) laid.anchor = line->anchor;
    }
    laid.at += Vec2{padding.left, padding.top};
    laid.anchor += Vec2{padding.left, padding.top};
    laid.width = message->GetWidth(said.substr(found.first, found.last - found.first));
    laid.button = Ref<Button>(&engine::clone(*coorInMsgBtn, &node()));
    laid.button->SetVisible(true);
    laid.button->node().name = "coorInMsgBtn" + std::to_string(coorInMsgBtns.size() + 1);
    laid.button->OnClick = guard([this, x = found.x, y = found.y](const Value&) { JumpToMapView(x, y); });
    laid.line = Ref<Label>(&engine::clone(*coorInMsgLine, &node()));
    laid.line->SetVisible(true);
    laid.line->node().name = "coorInMsgLine" + std::to_string(coorInMsgBtns.size() + 1);
    coorInMsgBtns.push_back(std::move(laid));
  }
  placeLinks();
}

void MessageItem::placeLinks() {
  linkSqueeze = engine::Gui::shapeSqueeze();
  for (const Link& link : coorInMsgBtns) {
    if (!link.button || !link.line) continue;
    // Letters drawn smaller than they are laid out, as on a screen of another shape than the design's: the link and
    // its underline stand where the place's letters are drawn.
    const Vec2 at = engine::Gui::drawnInText(link.at, link.anchor);
    const Vec2 end = engine::Gui::drawnInText(link.at + Vec2{link.width, link.baseline}, link.anchor);
    const float width = end.x - at.x, baseline = end.y - at.y;
    const float height = engine::Gui::drawnInText(link.at + Vec2{0, kLinkLineHeight}, link.anchor).y - at.y;
    // It takes taps on the place and a little around it, as its padding stands out on either side.
    const auto& pad = link.button->mystyle.padding;
    link.button->rect = {message->rect.x + at.x - pad.left, message->rect.y + at.y - pad.top,
                         width + pad.left + pad.right, pad.top + pad.bottom + height};
    // The underline is just as long as the place.
    link.line->rect = {message->rect.x + at.x, message->rect.y + at.y + baseline + kUnderlineDrop, width,
                       coorInMsgLine->rect.height};
  }
}

}  // namespace vellgard
