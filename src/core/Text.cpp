#include "core/Text.h"

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vellgard::Text {
namespace {

/// Bytes that are not UTF-8 are visited as the replacement character.
template <class Visit>
void forEachCharacter(std::string_view text, Visit visit) {
  for (std::size_t at = 0; at < text.size();) {
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(text.data(), at, text.size(), character);
    visit(character);
  }
}

std::string mapCharacters(std::string_view text, UChar32 (*map)(UChar32)) {
  std::string mapped;
  forEachCharacter(text, [&](UChar32 character) { appendUtf8(mapped, map(character)); });
  return mapped;
}

std::string_view withoutPlus(std::string_view number) {
  return number.starts_with('+') && !number.starts_with("+-") ? number.substr(1) : number;
}

/// For a well-formed number outside the range of a double: whether it is too small rather than too large.
bool isTiny(std::string_view number) {
  const std::size_t exponentAt = number.find_first_of("eE");
  const std::string_view mantissa = number.substr(0, exponentAt);
  const std::string_view exponent = exponentAt == std::string_view::npos ? "0" : number.substr(exponentAt + 1);
  const auto power = parseInteger(exponent);
  if (!power) return exponent.starts_with('-');
  const auto point = static_cast<std::int64_t>(std::min(mantissa.find('.'), mantissa.size()));
  const auto firstDigit = static_cast<std::int64_t>(mantissa.find_first_of("123456789"));
  return *power < firstDigit - point;
}

}  // namespace

std::string_view trim(std::string_view text) {
  constexpr std::string_view white = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(white);
  if (first == std::string_view::npos) return text.substr(text.size());
  return text.substr(first, text.find_last_not_of(white) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> split(std::string_view text, char separator) { return split(text, {&separator, 1}); }

std::string join(std::span<const std::string> pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return contains(text, from) ? join(split(text, from), to) : std::string(text);
}

std::string escapeLine(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\\')
      escaped += "\\\\";
    else if (c == '\n')
      escaped += "\\n";
    else if (c == '\r')
      escaped += "\\r";
    else
      escaped += c;
  }
  return escaped;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string lower(std::string_view text) { return mapCharacters(text, u_tolower); }
std::string upper(std::string_view text) { return mapCharacters(text, u_toupper); }
std::string lowerFirst(std::string_view text) { return lower(substring(text, 0, 1)) + substring(text, 1); }
std::string upperFirst(std::string_view text) { return upper(substring(text, 0, 1)) + substring(text, 1); }
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  // Plain ASCII, such as a column's name, needs no table of the world's letters: its only cased ones are a to z.
  const auto ascii = [](std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  };
  if (ascii(a) && ascii(b)) {
    const auto upperAscii = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return upperAscii(x) == upperAscii(y); });
  }
  return upper(a) == upper(b);
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
  text = withoutPlus(trim(text));
  std::int64_t number = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
  return number;
}

std::optional<double> parseReal(std::string_view text) {
  text = withoutPlus(trim(text));
  double number = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (stop != text.data() + text.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range && isTiny(text)) return 0.0;
  if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
  return number;
}

void appendUtf8(std::string& text, char32_t character) {
  if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) character = 0xFFFD;
  char bytes[U8_MAX_LENGTH];
  std::size_t count = 0;
  U8_APPEND_UNSAFE(bytes, count, character);
  text.append(bytes, count);
}

std::u16string toUtf16(std::string_view text) {
  std::u16string units;
  forEachCharacter(text, [&](UChar32 character) {
    if (U16_LENGTH(character) == 1)
      units += static_cast<char16_t>(character);
    else
      units += {U16_LEAD(character), U16_TRAIL(character)};
  });
  return units;
}

std::string fromUtf16(std::u16string_view units) {
  std::string text;
  for (std::size_t at = 0; at < units.size();) {
    UChar32 character = 0;
    U16_NEXT(units.data(), at, units.size(), character);
    appendUtf8(text, character);
  }
  return text;
}

int length(std::string_view text) {
  int units = 0;
  forEachCharacter(text, [&](UChar32 character) { units += U16_LENGTH(character); });
  return units;
}

std::string substring(std::string_view text, int start, int count) {
  const std::u16string units = toUtf16(text);
  const int first = std::clamp(start, 0, static_cast<int>(units.size()));
  std::u16string_view part = std::u16string_view(units).substr(first, std::max(count, 0));
  // A character of two units that the end would cut through is left out whole.
  constexpr char16_t kSurrogateMask = 0xFC00, kLeadingSurrogate = 0xD800;
  if (!part.empty() && (part.back() & kSurrogateMask) == kLeadingSurrogate) part.remove_suffix(1);
  return fromUtf16(part);
}

}  // namespace vellgard::Text
