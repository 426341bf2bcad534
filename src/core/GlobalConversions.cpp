// Loose values to integers, reals, truth values and texts.
#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "core/Global.h"
#include "core/Text.h"
#include "core/Util.h"

namespace vellgard {
namespace {

using engine::Value;

/// A node that travels in a value stands for its leaf.
const Value& leafOf(const Value& value) {
  const Hash* node = value.kind() == Value::Kind::Record ? value.find<Hash>() : nullptr;
  return node ? node->value() : value;
}

// INT32 and INT64 use this to read both null and "" as 0 before any parsing; FLOAT, ToBool and the
// Util conversions make that exception for null alone.
bool isBlank(const Value& leaf) { return leaf.isNull() || (leaf.isText() && leaf.text().empty()); }

[[noreturn]] void failFormat(const Value& leaf, std::string_view wanted) {
  throw ConversionError(fmt::format("\"{}\" is not {}", Global::GetString(leaf), wanted));
}

// nearbyint follows the current rounding mode, by default to nearest with ties to even: 2.5 gives
// 2, where std::round would give 3.
double roundHalfToEven(double value) { return std::nearbyint(value); }

std::optional<std::int64_t> tryInt64(const Value& leaf) {
  if (leaf.isText()) return Text::parseInteger(leaf.text());
  if (leaf.isInteger() || leaf.isBool()) return leaf.toInt64();
  if (!leaf.isReal()) return std::nullopt;
  // 2^63 is exact as a double but the largest 64-bit integer, 2^63 - 1, is not, so the upper bound
  // is exclusive and the lower one inclusive. NaN fails both comparisons and ends as nullopt, so
  // the cast is not reached with a value it cannot hold.
  constexpr double limit = 0x1p63;
  const double rounded = roundHalfToEven(leaf.toDouble());
  if (rounded >= -limit && rounded < limit) return static_cast<std::int64_t>(rounded);
  return std::nullopt;
}

int strictInt32(const Value& leaf) {
  const auto number = tryInt64(leaf);
  // The range is tested before the cast, so 3000000000 throws instead of wrapping to a negative
  // number.
  if (!number || !std::in_range<int>(*number)) failFormat(leaf, "a 32-bit integer");
  return static_cast<int>(*number);
}

std::optional<double> tryReal(const Value& leaf) {
  if (leaf.isNumber()) return leaf.toDouble();
  return leaf.isText() ? Text::parseReal(leaf.text()) : std::nullopt;
}

double strictReal(const Value& leaf) {
  const auto number = tryReal(leaf);
  if (!number) failFormat(leaf, "a number");
  return *number;
}

std::string realText(double number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  // Negative zero compares equal to 0 and so loses its sign here.
  if (number == 0) return "0";
  // Values widen floats, and 0.1f must not read 0.100000001490116.
  constexpr double kLargestFractionalFloat = 0x1p23;
  // From 2^23 on a float has no fraction left to misprint. The size test comes first, so that the
  // cast to float is made only on values within its range.
  const bool mayBeFloat = std::abs(number) < kLargestFractionalFloat && static_cast<float>(number) == number;
  const std::string full = fmt::format("{:.15G}", number);
  // A widened float keeps its 15 digits only if they read back as the same number: 0.5 does, while
  // 0.1f prints as 0.100000001490116, reads back different and falls to seven digits, "0.1". The
  // double 0.1 changes when cast to float, so it counts as exact.
  const bool isExact = !mayBeFloat || number == std::trunc(number) || Text::parseReal(full) == number;
  return isExact ? full : fmt::format("{:.7G}", number);
}

char16_t unitAt(const Value& value, int index) {
  // at() throws std::out_of_range past the end; a negative index becomes a huge one and throws
  // too.
  return Text::toUtf16(Global::GetString(value)).at(static_cast<std::size_t>(index));
}

}  // namespace

int Global::INT32(const Value& value) {
  const Value& leaf = leafOf(value);
  // Reals must branch off before strictInt32, which throws on overflow: the real 3e9 saturates to
  // 2147483647, while the text "3000000000" is logged and throws.
  if (leaf.isReal()) return engine::saturate<int>(roundHalfToEven(leaf.toDouble()));
  if (isBlank(leaf)) return 0;
  try {
    return strictInt32(leaf);
  } catch (const ConversionError& error) {
    Log(fmt::format("_Global.INT32() Error: {}\nobj:{}", error.what(), GetString(leaf)));
    throw;
  }
}

std::int64_t Global::INT64(const Value& value) {
  const Value& leaf = leafOf(value);
  if (isBlank(leaf)) return 0;
  // A real beyond 64 bits, such as 1e19, does not saturate here: tryInt64 gives nullopt and the
  // result is 0.
  if (const auto number = tryInt64(leaf)) return *number;
  Log(fmt::format("_Global.INT64: \"{}\" is not a 64-bit integer", GetString(leaf)));
  return 0;
}

std::int64_t Global::CeilToInt64(float value) {
  constexpr float kNoFraction = 1e-16f;
  const float whole = std::trunc(value);
  // Truncation already takes a negative value up, -2.5 to -2, so only a positive fraction adds
  // one: 2.1 gives 3.
  return engine::saturate<std::int64_t>(value - whole > kNoFraction ? whole + 1 : whole);
}

float Global::FLOAT(const Value& value) {
  const Value& leaf = leafOf(value);
  if (leaf.isNull()) return 0;
  const double number = strictReal(leaf);
  // Infinity fails this test, but NaN compares false and passes through as a float NaN.
  if (std::abs(number) > std::numeric_limits<float>::max()) failFormat(leaf, "within the range of a float");
  return static_cast<float>(number);
}

double Global::DOULBE64(const Value& value) { return tryReal(leafOf(value)).value_or(0); }

double Global::DOUBLE(std::string_view text) { return strictReal(text); }

double Global::parseTime(const Hash& node) { return node.hasValue() ? strictReal(node.value()) : 0; }

double Global::parseTime(const Value& value) {
  return value.isText() ? strictReal(value) : parseTime(Hash::fromValue(value));
}

bool Global::ToBool(const Value& value) {
  const Value& leaf = leafOf(value);
  if (leaf.isNull()) return false;
  // The number is compared unrounded, so 0.5 is true here although INT32 would make it 0.
  if (leaf.isBool() || leaf.isNumber()) return leaf.toDouble() != 0;
  const std::string word = Text::lower(Text::trim(leaf.text()));
  if (word == "true" || word == "false") return word == "true";
  return strictInt32(leaf) != 0;
}

// A leaf that is a truth value arrives as "True" or "False", which ToBool accepts because it
// ignores case.
bool _Global::GetBoolean(const Hash& node) { return node.hasValue() && ToBool(GetString(node)); }

bool _Global::GetBoolean(const Value& value) {
  const Hash node = Hash::fromValue(value);
  return node ? GetBoolean(node) : ToBool(value);
}

std::string Global::GetString(const Value& value) {
  const Value& leaf = leafOf(value);
  if (leaf.isBool()) return leaf.toBool() ? "True" : "False";
  return leaf.isReal() ? realText(leaf.toDouble()) : leaf.toString();
}

int Util::ToInt32(const Value& value) {
  const Value& leaf = leafOf(value);
  // Unlike INT32, a real out of range throws here, since it goes through strictInt32.
  return leaf.isNull() ? 0 : strictInt32(leaf);
}

std::int64_t Util::ToInt64(const Value& value) {
  const Value& leaf = leafOf(value);
  if (leaf.isNull()) return 0;
  if (const auto number = tryInt64(leaf)) return *number;
  if (!leaf.isText()) failFormat(leaf, "a 64-bit integer");
  // A text that is no integer gets a second reading as a real, and one too large is saturated;
  // only a text that is no number throws.
  return engine::saturate<std::int64_t>(strictReal(leaf));
}

int tools::Number(const Value& value) {
  // Everything passes through its text, so the real 3.0 becomes "3" and gives 3, while 2.5 and
  // true are no integer texts and give 0.
  return static_cast<int>(Text::parseInteger(Global::GetString(value)).value_or(0));
}

std::string tools::charAt(const Value& value, int index) {
  return Text::fromUtf16(std::u16string(1, unitAt(value, index)));
}

int tools::charCodeAt(const Value& value, int index) { return unitAt(value, index); }

}  // namespace vellgard
