#include "gamedata/Strings.h"

#include <charconv>

#include "core/Text.h"

namespace vellgard {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kUnicodeEscapeDigits = 4;

char unescaped(char c) {
  constexpr std::string_view written = "nrtbf";
  constexpr std::string_view meant = "\n\r\t\b\f";
  const std::size_t position = written.find(c);
  return position == std::string_view::npos ? c : meant[position];
}

/// Resolves the escapes of a key or value. `escaped` carries a key's trailing backslash over to its value.
std::string unescape(std::string_view raw, bool& escaped) {
  std::string text;
  std::u16string units;  // A run of \u escapes, held back so that surrogate pairs join.
  const auto take = [&](char c) {
    if (!units.empty()) text += Text::fromUtf16(std::exchange(units, {}));
    text += c;
  };
  for (std::size_t at = 0; at < raw.size(); ++at) {
    if (!std::exchange(escaped, false)) {
      escaped = raw[at] == '\\';
      if (!escaped) take(raw[at]);
    } else if (raw[at] != 'u') {
      take(unescaped(raw[at]));
    } else {
      int unit = 0;
      int digits = 0;
      for (; digits < kUnicodeEscapeDigits && ++at < raw.size() && Strings::HexToInt(raw[at]) >= 0; ++digits)
        unit = unit * 16 + Strings::HexToInt(raw[at]);
      if (digits == kUnicodeEscapeDigits)
        units += static_cast<char16_t>(unit);
      else if (at < raw.size())
        take(raw[at]);
    }
  }
  return text + Text::fromUtf16(units);
}

}  // namespace

std::map<int, Strings> Strings::StringsDict;
std::mutex Strings::mutex;
std::unique_ptr<Strings> Strings::PVEStrings;

void Strings::free() {
  const std::lock_guard lock(mutex);
  StringsDict.clear();
  PVEStrings.reset();
}

int Strings::HexToInt(char digit) {
  unsigned value = 0;
  return std::from_chars(&digit, &digit + 1, value, 16).ec == std::errc() ? static_cast<int>(value) : -1;
}

void Strings::parseBytes(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  for (std::size_t end = 0; (end = bytes.find_first_of("\r\n")) != std::string_view::npos;) {
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    // A few keys end in a colon of their own: "Key::text" is the text of "Key:".
    if (line.substr(colon + 1).starts_with(':')) ++colon;
    bool escaped = false;
    std::string key = unescape(line.substr(0, colon), escaped);
    strings_.insert_or_assign(std::move(key), unescape(line.substr(colon + 1), escaped));
  }
}

std::string Strings::GetStr(std::string_view key, std::string_view fallback) const {
  const auto found = strings_.find(key);
  return key.empty() || found == strings_.end() ? std::string(fallback) : found->second;
}

std::string Strings::ToString() const {
  std::string text;
  for (const auto& [key, value] : strings_) text += Text::escapeLine(key) + ':' + Text::escapeLine(value) + '\n';
  return text;
}

}  // namespace vellgard
