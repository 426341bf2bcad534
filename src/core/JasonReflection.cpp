/*
 * Converts single leaf values to typed targets, and array keys to indexes; the checks made here
 * refuse a value by throwing ConversionError through failCast.
 */
#include "core/JasonReflection.h"

#include "core/Text.h"

namespace vellgard::JasonReflection {
namespace {

using engine::Value;

/// An index sizes the array, so a stray key must not ask for gigabytes.
constexpr std::int64_t kMaxArrayIndex = 1 << 20;

[[noreturn]] void failCast() { throw ConversionError("invalid type cast"); }

}  // namespace

void JasonConvertHelper::readLeaf(int& target, const Value& leaf) { target = Util::ToInt32(leaf); }

void JasonConvertHelper::readLeaf(std::int64_t& target, const Value& leaf) {
  // Text that is no integer is refused before Util::ToInt64 sees it.
  if (leaf.isText() && !Text::parseInteger(leaf.text())) failCast();
  target = Util::ToInt64(leaf);
}

void JasonConvertHelper::readLeaf(std::uint32_t& target, const Value& leaf) {
  // Goes through 64 bits so that -1 or 4294967296 is refused instead of wrapping around.
  std::int64_t wide = 0;
  readLeaf(wide, leaf);
  if (!std::in_range<std::uint32_t>(wide)) failCast();
  target = static_cast<std::uint32_t>(wide);
}

void JasonConvertHelper::readLeaf(float& target, const Value& leaf) {
  target = Global::FLOAT(leaf.isBool() ? Value(leaf.toInt()) : leaf);
}

void JasonConvertHelper::readLeaf(bool& target, const Value& leaf) {
  if (Text::parseInteger(leaf.text())) failCast();  // Of texts, only the two words count.
  target = Global::ToBool(leaf);
}

void JasonConvertHelper::readLeaf(std::string& target, const Value& leaf) {
  if (leaf.isNull()) failCast();
  target = Global::GetString(leaf);
}

std::size_t JasonConvertHelper::arrayIndex(std::string_view key) {
  // What follows the prefix is parsed as the index; substr(1) relies on Global::ap being one
  // character long. The limit itself, 1048576, still passes.
  const auto index = key.starts_with(Global::ap) ? Text::parseInteger(key.substr(1)) : std::nullopt;
  if (!index || *index < 0 || *index > kMaxArrayIndex) failCast();
  return static_cast<std::size_t>(*index);
}

}  // namespace vellgard::JasonReflection
