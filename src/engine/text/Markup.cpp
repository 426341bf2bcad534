#include "engine/text/Markup.h"

#include <unicode/utf8.h>

namespace engine {
namespace {

constexpr std::size_t kLongestTag = 24;
/// Put before a character, it is shown as it stands, even where it would open a tag. Like every other control
/// character it is never shown itself.
constexpr char kLiteral = '\x1b';
constexpr int kLargestSize = 200;
constexpr char32_t kLeftToRightIsolate = U'\u2066', kPopIsolate = U'\u2069';
constexpr const char* kFirstStrongIsolateText = "\u2068";
constexpr const char* kPopIsolateText = "\u2069";

std::optional<Color> parseColorValue(std::string_view value) {
  static constexpr std::pair<std::string_view, std::uint32_t> kNamed[] = {
      {"white", 0xffffff}, {"black", 0x000000},  {"red", 0xff0000},    {"green", 0x008000},  {"blue", 0x0000ff},
      {"grey", 0x808080},  {"yellow", 0xffff00}, {"orange", 0xffa500}, {"purple", 0x800080}, {"lime", 0x00ff00}};
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (value.starts_with('#')) return parseHexColor(value.substr(1));
  for (const auto& [name, hex] : kNamed)
    if (name == value) return Color::rgb(hex);
  return std::nullopt;
}

/// The tags open at one point of a text.
class OpenTags {
 public:
  /// Each takes what stands between the brackets, and says whether it was a tag.
  bool applyAngled(std::string_view tag) {
    if (tag == "/color") return pop(colors_);
    if (tag == "/size") return pop(sizes_);
    if (tag.starts_with("color=")) return pushColor(parseColorValue(tag.substr(tag.find('=') + 1)));
    if (tag.starts_with("size=")) return pushSize(tag.substr(tag.find('=') + 1));
    return applyEmphasis(tag);
  }

  bool applySquare(std::string_view tag) {
    if (tag == "-") return pop(colors_);
    return tag == "c" || tag == "/c" || applyEmphasis(tag) || pushColor(parseHexColor(tag));
  }

  Markup::Look look() const {
    return {colors_.empty() ? std::nullopt : std::optional(colors_.back()), bold_, italic_,
            sizes_.empty() ? 0 : sizes_.back()};
  }

 private:
  static bool pop(auto& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  bool applyEmphasis(std::string_view tag) {
    const bool opens = !tag.starts_with('/');
    if (!opens) tag.remove_prefix(1);
    if (tag != "b" && tag != "i") return false;
    (tag == "b" ? bold_ : italic_) = opens;
    return true;
  }

  bool pushColor(std::optional<Color> color) {
    if (color) colors_.push_back(*color);
    return color.has_value();
  }

  bool pushSize(std::string_view digits) {
    int size = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), size);
    if (error != std::errc() || end != digits.end()) return false;
    sizes_.push_back(static_cast<float>(std::clamp(size, 1, kLargestSize)));
    return true;
  }

  std::vector<Color> colors_;
  std::vector<float> sizes_;
  bool bold_ = false;
  bool italic_ = false;
};

/// The length of the tag that `rest` starts with, or 0.
std::size_t takeTag(std::string_view rest, OpenTags& tags) {
  const bool angled = rest.front() == '<';
  if (!angled && rest.front() != '[') return 0;
  const std::size_t close = rest.substr(0, kLongestTag).find(angled ? '>' : ']');
  if (close == std::string_view::npos) return 0;
  const std::string_view tag = rest.substr(1, close - 1);
  return (angled ? tags.applyAngled(tag) : tags.applySquare(tag)) ? close + 1 : 0;
}

bool isIsolateMark(char32_t character) { return character >= kLeftToRightIsolate && character <= kPopIsolate; }

}  // namespace

std::string Markup::literal(std::string_view written) {
  std::string escaped;
  escaped.reserve(written.size());
  for (const char byte : written) {
    // A literal mark of the writer's own would take the escape from a bracket of his.
    if (byte == kLiteral) continue;
    if (byte == '<' || byte == '[') escaped += kLiteral;
    escaped += byte;
  }
  return escaped;
}

std::string Markup::closing(std::string_view cut) {
  int open = 0;
  for (std::size_t at = 0; at < cut.size();) {
    UChar32 character = 0;
    U8_NEXT(cut.data(), at, cut.size(), character);
    if (!isIsolateMark(char32_t(character))) continue;
    if (char32_t(character) != kPopIsolate)
      ++open;
    else if (open > 0)
      --open;
  }
  std::string marks;
  for (; open > 0; --open) marks += kPopIsolateText;
  return marks;
}

std::string Markup::escape(std::string_view written) {
  if (written.empty()) return {};
  // The writer's own isolate marks go: one that closes would end the isolate around his text early, and one left
  // open would draw the text after his into it.
  std::string unmarked;
  unmarked.reserve(written.size());
  for (std::size_t at = 0; at < written.size();) {
    const std::size_t begin = at;
    UChar32 character = 0;
    U8_NEXT(written.data(), at, written.size(), character);
    if (!isIsolateMark(char32_t(character))) unmarked.append(written.substr(begin, at - begin));
  }
  return kFirstStrongIsolateText + literal(unmarked) + kPopIsolateText;
}

std::optional<Color> parseHexColor(std::string_view digits) {
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  std::uint32_t value = 0;
  if (std::from_chars(digits.begin(), digits.end(), value, 16).ptr != digits.end()) return std::nullopt;
  return digits.size() == 6 ? Color::rgb(value) : Color::rgb(value >> 8, static_cast<float>(value & 255) / 255);
}

Markup Markup::parse(std::string_view source, bool readTags) {
  Markup result;
  // Most texts are plain printable ASCII with no tag: they stand as they are, in one span.
  const auto plain = [readTags](char byte) {
    return byte >= ' ' && byte < 0x7f && !(readTags && (byte == '<' || byte == '['));
  };
  if (std::all_of(source.begin(), source.end(), plain)) {
    result.text = source;
    if (!source.empty()) result.spans.push_back({0, source.size(), {}});
    return result;
  }
  OpenTags tags;
  for (std::size_t at = 0; at < source.size();) {
    if (readTags && source[at] == kLiteral && at + 1 < source.size() &&
        (source[at + 1] == '<' || source[at + 1] == '['))
      ++at;
    else if (const std::size_t length = readTags ? takeTag(source.substr(at), tags) : 0) {
      at += length;
      continue;
    }
    const std::size_t begin = at;
    UChar32 character = 0;
    U8_NEXT(source.data(), at, source.size(), character);
    if (character < ' ' && character >= 0 && character != '\n' && character != '\t') continue;
    if (isIsolateMark(char32_t(character))) {
      result.marks.push_back({result.text.size(), char32_t(character)});
      continue;
    }

    const Look look = tags.look();
    if (result.spans.empty() || result.spans.back().look != look) result.spans.push_back({result.text.size(), 0, look});
    result.text += character < 0 ? "\uFFFD" : character == '\t' ? " " : source.substr(begin, at - begin);
    result.spans.back().end = result.text.size();
  }
  return result;
}

}  // namespace engine
