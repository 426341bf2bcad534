// Texts, tables, colours and the debug log.
#include "core/Global.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <mutex>
#include <optional>

#include "core/BuildSetting.h"
#include "core/Constant.h"
#include "core/LogStack.h"
#include "core/Text.h"

namespace vellgard {
namespace {

std::uint32_t parseHex(std::string_view digits) {
  std::uint32_t number = 0;
  const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
  // The whole text must be hexadecimal digits: an empty text, a stray character, a "0x" prefix or
  // a number beyond 32 bits is refused.
  if (error != std::errc() || stop != digits.data() + digits.size())
    throw ConversionError(fmt::format("\"{}\" is not a hexadecimal colour", digits));
  return number;
}

// Writes into the nodes of the target itself, so the caller passes a copy. A null child in the
// update is skipped, which means that a merge never removes a key.
void overlay(const Hash& target, const Hash& update) {
  target.setValue(update.value());
  for (const auto& [key, child] : update) {
    if (!child) continue;
    if (const Hash existing = target[key])
      overlay(existing, child);
    else
      target.set(key, Global::CopyHashObject(child));
  }
}

}  // namespace

std::string Global::Format(std::string_view pattern, std::span<const Value> arguments) {
  std::string text(pattern);
  // Doubled braces are literal ones to fmt, so the search text for the first argument is "{0}". A
  // placeholder with no argument stays in the text.
  for (std::size_t i = 0; i < arguments.size(); ++i)
    text = Text::replaceAll(text, fmt::format("{{{}}}", i), GetString(arguments[i]));
  return text;
}

namespace {

bool beginsWithVowel(std::string_view text) {
  // Accented letters take two bytes in UTF-8, so prefixes are compared and not single characters.
  static constexpr std::array<std::string_view, 21> kVowels{"a", "e", "i", "o", "u", "y", "A", "E", "I", "O", "U",
                                                            "Y", "É", "é", "È", "è", "Ê", "ê", "À", "Î", "Ô"};
  return std::ranges::any_of(kVowels, [text](std::string_view vowel) { return text.starts_with(vowel); });
}

/// Whether the text closes with "de" or "De" as a word of its own: at the start, or after what is not a letter.
bool closesWithDe(std::string_view text) {
  if (!text.ends_with("de") && !text.ends_with("De")) return false;
  if (text.size() == 2) return true;
  // Made unsigned because isalpha is undefined for negative values.
  const auto before = static_cast<unsigned char>(text[text.size() - 3]);
  // A byte with the high bit set belongs to a multi-byte UTF-8 character and counts as a letter.
  // "monde" fails as well, for its "n".
  return !std::isalpha(before) && !(before & 0x80);
}

}  // namespace

bool Global::ElidesDe(std::string_view lead, std::string_view word) {
  return closesWithDe(lead) && beginsWithVowel(word);
}

// Only shortens the pattern and leaves the placeholders for Format to fill, so it has to run
// first. "Roi de {0}" with "Avalon" becomes "Roi d'{0}".
std::string Global::ElideBeforeVowels(std::string_view pattern, std::span<const Value> arguments) {
  std::string text(pattern);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string place = fmt::format("e {{{}}}", i);
    std::size_t at = text.find(place);
    if (at == std::string::npos) continue;
    const std::string word = GetString(arguments[i]);
    // The match starts at the "e", so the lead up to and including it is tested, and then the "e"
    // and the space give way to an apostrophe.
    for (; at != std::string::npos; at = text.find(place, at + 1))
      if (ElidesDe(std::string_view(text).substr(0, at + 1), word)) text.replace(at, 2, "'");
  }
  return text;
}

std::string Global::FilterStringToNumberStr(std::string_view text) {
  std::string digits(text);
  // Signs and separators go too: "-1,250" becomes "1250".
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  return digits;
}

// Counts UTF-16 units, 1 for those up to 255 and 2 for the others. A unit is taken while the
// weight before it is below the limit, so the result can pass the limit by one: with limit 4,
// "a龙龙b" gives "a龙龙", of weight 5.
std::string Global::TrimStringByAsciiLength(std::string_view text, int limit) {
  const std::u16string units = Text::toUtf16(text);
  // Recognises the second half of a surrogate pair, which is taken even at the limit so that no
  // character is cut in two.
  const auto continuesPair = [&](std::size_t at) { return at > 0 && (units[at] & 0xFC00) == 0xDC00; };
  std::size_t taken = 0;
  for (int weight = 0; taken < units.size() && (weight < limit || continuesPair(taken)); ++taken)
    weight += units[taken] > 255 ? 2 : 1;
  return Text::fromUtf16(units.substr(0, taken));
}

std::string Global::ReplaceAt(std::string_view text, int index, int count, std::string_view replacement) {
  // A negative count would turn into a huge unsigned one and replace the whole rest of the text.
  // Index and count are in UTF-16 units, and an index outside the text throws from replace itself.
  if (count < 0) throw std::out_of_range("ReplaceAt");
  return Text::fromUtf16(Text::toUtf16(text).replace(index, count, Text::toUtf16(replacement)));
}

bool Global::IsStringInArray(std::span<const std::string> texts, std::string_view text) {
  return _Global::IsStrInArray(texts, text, true);
}

bool _Global::IsStrInArray(std::span<const std::string> texts, std::string_view text, bool ignoreCase) {
  return std::ranges::any_of(texts, [&](const std::string& other) {
    return ignoreCase ? Text::equalsIgnoreCase(other, text) : other == text;
  });
}

std::vector<std::string> Global::GetStringListByString(std::string_view text) {
  return text.empty() ? std::vector<std::string>() : Text::split(text, ':');
}

std::vector<std::string> Global::GetStringListByStr(std::string_view text) {
  // Takes the third field of each entry: "1_20_300:4_50_600" gives "300" and "600". An entry with
  // fewer than three fields throws.
  return _Global::CollectArray(GetStringListByString(text),
                               [](const std::string& piece) { return Text::split(piece, '_').at(2); });
}

std::string _Global::joinArray2Str(std::span<const std::string> texts, std::string_view link) {
  return Text::join(texts, link);
}

std::vector<std::string> Global::GetHashObjectKeys(const Hash& node) {
  return _Global::SelectArray(node.keys(), [&](const std::string& key) { return static_cast<bool>(node[key]); });
}

std::vector<std::string> Global::GetHashTableValues(const Hash& table) {
  return _Global::CollectArray(table.values(), [](const Hash& child) { return child.toText(); });
}

std::vector<engine::Value> _Global::GetHashValues(const Hash& array) {
  std::vector<Value> leaves;
  for (int i = 0; i < array.size(); ++i) leaves.push_back(array[i]->Value());
  return leaves;
}

std::string Global::GetParamStringFromHashObj(const Hash& node, std::string_view key, std::string_view fallback) {
  const Hash child = node.child(key);
  const std::string_view text = child.value().text();
  // An empty text counts as missing and gives the fallback.
  return std::string(text.empty() ? fallback : text);
}

int Global::GetParamIntFromHashObj(const Hash& node, std::string_view key, int fallback) {
  const auto number = Text::parseInteger(GetParamStringFromHashObj(node, key, ""));
  // Text that is no integer gives the fallback, and so does a number that does not fit an int,
  // such as 3000000000.
  return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

// Copies the whole tree, so later changes to the copy leave the source alone. Null children are
// dropped.
Hash Global::CopyHashObject(const Hash& node) {
  if (!node) return nullptr;
  Hash copy = Hash::leaf(node.value());
  for (const auto& [key, child] : node->Table())
    if (child) copy.set(key, CopyHashObject(child));
  return copy;
}

// Works on a copy, so neither argument changes. Old {a:1, b:2} with update {b:3, c:4} gives {a:1,
// b:3, c:4}. A null old gives null whatever the update holds, and a null update gives a plain
// copy.
Hash _Global::MergeHashObject(const Hash& old, const Hash& update) {
  Hash merged = CopyHashObject(old);
  if (merged && update) overlay(merged, update);
  return merged;
}

int Global::IndexOf(std::span<const int> values, int value) {
  const auto found = std::ranges::find(values, value);
  return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

int _Global::IsValueIndex(std::span<const Hash> nodes, int value) {
  const auto found = std::ranges::find(nodes, value, &Hash::toInt);
  return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

bool _Global::IsValueInArray(std::span<const Hash> nodes, int value) { return IsValueIndex(nodes, value) >= 0; }

int _Global::MaxValue(std::span<const int> values) {
  // std::ranges::max has no defined result for an empty range.
  if (values.empty()) throw std::out_of_range("An empty list has no largest value");
  return std::ranges::max(values);
}

engine::Color Global::ARGB(std::string_view hex) {
  if (hex.empty()) return engine::Color::white();
  if (hex.starts_with("0x") || hex.starts_with("0X")) hex.remove_prefix(2);
  const std::uint32_t packed = parseHex(hex);
  // The top byte is the alpha: "0x80FF0000" has 0x80 there, which is 128 / 255 or about 0.5.
  return engine::Color::rgb(packed, static_cast<float>(packed >> 24) / 255);
}

engine::Color Global::ARGB(float a, float r, float g, float b) { return {r / 255, g / 255, b / 255, a / 255}; }

std::string Global::ColorToHex(const engine::Color& color) {
  // Rounds to the nearest step, so 0.5 becomes 127.5, then 128, written as "80". The alpha is not
  // written.
  const auto byte = [](float channel) { return engine::saturate<std::uint8_t>(std::round(channel * 255)); };
  return fmt::format("{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

engine::Color Global::HexToColor(std::string_view hex) {
  if (hex.size() < 6) throw ConversionError(fmt::format("\"{}\" is too short for a colour", hex));
  // Digits after the sixth are ignored.
  return engine::Color::rgb(parseHex(hex.substr(0, 6)));
}

int Global::GetStoneType(int itemId) {
  const bool isStone = itemId >= Constant::StoneType::Smallest && itemId <= Constant::StoneType::Largetest;
  // Integer division drops the last two digits, so an id in the range such as 4213 would give
  // 4200.
  return isStone ? itemId / 100 * 100 : -1;
}

void Global::Log(std::string_view message) {
  if (BuildSetting::INTERNAL_VERSION == 0) return;
  static std::mutex mutex;
  static std::int64_t count = 1;
  // Held through the call to LogStack, so the numbers reach it in rising order from whatever
  // thread. The number at the end also tells equal messages apart.
  const std::lock_guard lock(mutex);
  LogStack::Log(fmt::format("{}{}", message, count++));
}

}  // namespace vellgard
