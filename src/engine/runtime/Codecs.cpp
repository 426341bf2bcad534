/*
 * Reads template data into the plain value types: truth values, text, vectors, rectangles, colours
 * and values of open type. The types made of several numbers pass `numbers` the least and greatest
 * count they take and then index the result directly. Only colours depend on shared state, the
 * name lookup installed through `setColorNames`.
 */
#include "engine/runtime/Codecs.h"

#include <charconv>

namespace engine {
namespace {

auto& colorNames() {
  static std::function<std::optional<Color>(std::string_view)> lookUp;
  return lookUp;
}

// Takes exactly seven or nine characters, and each one after the '#' must be a hex digit, since
// parsing has to reach the end of the text. "#ff000080" gives 0xff000080: the upper 24 bits are
// the colour, and the low byte, 128, becomes an alpha of about 0.5.
std::optional<Color> parseHexColor(std::string_view text) {
  constexpr std::size_t opaqueLength = 7, translucentLength = 9;
  if (!text.starts_with('#') || (text.size() != opaqueLength && text.size() != translucentLength)) return std::nullopt;
  std::uint32_t hex = 0;
  if (std::from_chars(text.begin() + 1, text.end(), hex, 16).ptr != text.end()) return std::nullopt;
  return text.size() == opaqueLength ? Color::rgb(hex) : Color::rgb(hex >> 8, float(hex & 255) / 255);
}

}  // namespace

Vec3 readVec3(const Data& data, float z) {
  const auto n = data.numbers(2, 3);
  return {n[0], n[1], n.size() > 2 ? n[2] : z};
}

void setColorNames(std::function<std::optional<Color>(std::string_view)> lookUp) { colorNames() = std::move(lookUp); }

void Codec<bool>::read(bool& value, const Data& data, Loader&) { value = data.truth(); }
void Codec<std::string>::read(std::string& value, const Data& data, Loader&) { value = data.text(); }
void Codec<Vec3>::read(Vec3& value, const Data& data, Loader&) { value = readVec3(data, 0); }

void Codec<Value>::read(Value& value, const Data& data, Loader&) {
  const std::string& text = data.text();
  value = data.isNull() ? Value() : Value(text);
  if (data.isQuoted()) return;
  if (text == "true" || text == "false") value = data.truth();
  // Unquoted text becomes a number only if that number prints back exactly as written, so "007"
  // stays text instead of turning into 7.
  if (const Value whole = value.toInt64(); whole.toString() == text)
    value = whole;
  else if (const Value real = value.toDouble(); real.toString() == text)
    value = real;
}

void Codec<Vec2>::read(Vec2& value, const Data& data, Loader&) {
  const auto n = data.numbers(2, 2);
  value = {n[0], n[1]};
}

void Codec<Vec4>::read(Vec4& value, const Data& data, Loader&) {
  const auto n = data.numbers(4, 4);
  value = {n[0], n[1], n[2], n[3]};
}

void Codec<Rect>::read(Rect& value, const Data& data, Loader&) {
  const auto n = data.numbers(4, 4);
  value = {n[0], n[1], n[2], n[3]};
}

void Codec<Color>::read(Color& value, const Data& data, Loader&) {
  if (data.isList()) {
    const auto n = data.numbers(3, 4);
    value = {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1};
    return;
  }
  auto color = parseHexColor(data.text());
  if (!color && colorNames()) color = colorNames()(data.text());
  if (!color) data.fail("unknown colour '" + data.text() + "'");
  value = *color;
}

}  // namespace engine
