/*
 * Parses lines of "key:value" into one text buffer with a sorted index, and looks keys up in it by
 * binary search. `parseBytes` sorts the new lines and merges them with the entries already held,
 * building a fresh buffer and index that replace the old ones at the end. Lookups depend on the
 * order and the uniqueness of keys which that merge keeps up.
 */
#include "gamedata/Strings.h"

#include <algorithm>
#include <charconv>

#include "core/Text.h"

namespace vellgard {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kUnicodeEscapeDigits = 4;

// The two tables pair up by position, so 'n' at index 0 gives a line feed. A character that is not
// listed, such as a backslash or a colon, stands for itself.
char unescaped(char c) {
  constexpr std::string_view written = "nrtbf";
  constexpr std::string_view meant = "\n\r\t\b\f";
  const std::size_t position = written.find(c);
  return position == std::string_view::npos ? c : meant[position];
}

/// Resolves the escapes of a key or value. `escaped` carries a key's trailing backslash over to its value.
std::string unescape(std::string_view raw, bool& escaped) {
  // Of the thousands of lines that the first frame reads, a handful hold an escape.
  if (!escaped && raw.find('\\') == std::string_view::npos) return std::string(raw);
  std::string text;
  std::u16string units;  // A run of \u escapes, held back so that surrogate pairs join.
  // Pending UTF-16 units go out before the next plain character, or the text would change its
  // order.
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
  // The table writer may be merging into a set at this moment.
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
  std::vector<std::pair<std::string, std::string>> read;
  // Either line end splits, so "\r\n" yields an extra empty line, which is skipped for want of a
  // colon.
  for (std::size_t end = 0; (end = bytes.find_first_of("\r\n")) != std::string_view::npos;) {
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    // A few keys end in a colon of their own: "Key::text" is the text of "Key:".
    if (line.substr(colon + 1).starts_with(':')) ++colon;
    bool escaped = false;
    // The key has to be resolved first, in a statement of its own, because it sets `escaped` for
    // the value.
    std::string key = unescape(line.substr(0, colon), escaped);
    read.emplace_back(std::move(key), unescape(line.substr(colon + 1), escaped));
  }
  // Of the lines of one key, the last counts, and it replaces what the set held.
  std::stable_sort(read.begin(), read.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // The merge builds a new buffer because `keyOf` and `valueOf` return views into `text_`, which
  // must stay untouched until the last held entry is copied.
  std::string text;
  std::vector<Entry> entries;
  std::size_t most = text_.size();
  for (const auto& [key, value] : read) most += key.size() + value.size();
  text.reserve(most);
  // Offsets are taken before the append: with 10 bytes in `text`, key "Gold" and value "100" give
  // {10, 4, 14, 3}.
  const auto keep = [&](std::string_view key, std::string_view value) {
    entries.push_back({static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(key.size()),
                       static_cast<std::uint32_t>(text.size() + key.size()), static_cast<std::uint32_t>(value.size())});
    text.append(key).append(value);
  };
  auto held = entries_.begin();
  for (std::size_t at = 0; at < read.size(); ++at) {
    const std::string& key = read[at].first;
    // The sort is stable, so among equal keys the last one read is also the last here, and the
    // earlier ones are passed over.
    if (at + 1 < read.size() && read[at + 1].first == key) continue;
    for (; held != entries_.end() && keyOf(*held) < key; ++held) keep(keyOf(*held), valueOf(*held));
    // The held entry with the same key is stepped over without being copied, which is how it gets
    // replaced.
    if (held != entries_.end() && keyOf(*held) == key) ++held;
    keep(key, read[at].second);
  }
  for (; held != entries_.end(); ++held) keep(keyOf(*held), valueOf(*held));
  text.shrink_to_fit();
  entries.shrink_to_fit();
  text_ = std::move(text);
  entries_ = std::move(entries);
}

// The pointer leads into `entries_`, so it holds only until the next `parseBytes`.
const Strings::Entry* Strings::find(std::string_view key) const {
  const auto found =
      std::lower_bound(entries_.begin(), entries_.end(), key,
                       [this](const Entry& entry, std::string_view sought) { return keyOf(entry) < sought; });
  return found != entries_.end() && keyOf(*found) == key ? &*found : nullptr;
}

std::string Strings::GetStr(std::string_view key, std::string_view fallback) const {
  const Entry* found = key.empty() ? nullptr : find(key);
  return std::string(found ? valueOf(*found) : fallback);
}

std::string Strings::ToString() const {
  std::string text;
  // Each entry ends in a line feed, without which `parseBytes` would ignore the last one.
  for (const Entry& entry : entries_)
    text += Text::escapeLine(keyOf(entry)) + ':' + Text::escapeLine(valueOf(entry)) + '\n';
  return text;
}

}  // namespace vellgard
