/*
 * Turns template data into styles, pictures and insets. A style is either the name of a theme
 * style or a map of changes, which are applied key by key to a copy of a starting style. Each key
 * goes first to a table of readers for the style as a whole, and failing that to the four keys of
 * a state, which then change the normal look. Bad input is reported through `fail` on the piece of
 * data at fault, and the code after such a call counts on it not returning.
 */
#include "engine/gui/Codecs.h"

#include "engine/gui/Theme.h"

namespace engine {
namespace {

// Gathers the names it passes over, so that a miss can list them: "bolt" as a weight gives "'bolt'
// is not one of: regular medium semibold bold". `T` must be spelled out where the choices are a
// braced list, from which it cannot be deduced.
template <class T>
T choose(const Data& data, const std::vector<std::pair<std::string_view, T>>& choices) {
  std::string names;
  for (const auto& [name, value] : choices) {
    if (name == data.text()) return value;
    names += fmt::format(" {}", name);
  }
  data.fail(fmt::format("'{}' is not one of:{}", data.text(), names));
}

Weight readWeight(const Data& data) {
  using enum Weight;
  return choose<Weight>(data, {{"regular", Regular}, {"medium", Medium}, {"semibold", SemiBold}, {"bold", Bold}});
}

Fit readFit(const Data& data) {
  using enum Fit;
  return choose<Fit>(data, {{"shrink", Shrink}, {"ellipsis", Ellipsis}, {"overflow", Overflow}, {"clip", Clip}});
}

ImagePosition readImagePosition(const Data& data) {
  using enum ImagePosition;
  return choose<ImagePosition>(data, {{"left", Left}, {"above", Above}, {"right", Right}});
}

float readFloat(const Data& data) { return static_cast<float>(data.number()); }

Vec2 readVec2(const Data& data) {
  const std::vector<float> numbers = data.numbers(2, 2);
  return {numbers[0], numbers[1]};
}

Color readColor(const Data& data) {
  const std::optional<Color> color = Theme::findColor(data.text());
  if (!color) data.fail(fmt::format("unknown colour '{}'", data.text()));
  return *color;
}

// `shape` serves only the error message. The list returned belongs to `data`, which must outlive
// its use.
const std::vector<Data>& listOf(const Data& data, std::size_t count, std::string_view shape) {
  if (data.list().size() != count) data.fail(fmt::format("expected {}", shape));
  return data.list();
}

void readOutline(Style& style, const Data& data) {
  const auto& parts = listOf(data, 2, "[colour, width]");
  style.outlineColor = readColor(parts[0]);
  style.outlineWidth = readFloat(parts[1]);
}

void readShadow(Style& style, const Data& data) {
  const auto& parts = listOf(data, 3, "[colour, x, y]");
  style.shadowColor = readColor(parts[0]);
  style.shadowOffset = {readFloat(parts[1]), readFloat(parts[2])};
}

// Returns false for a key that is not a state's and leaves the report to the caller, which knows
// whether it was reading a state or a whole style.
bool readStateKey(StyleState& state, const Data& entry) {
  const std::string& key = entry.key();
  if (key == "background") {
    state.background = readPicture(entry);
    return true;
  }
  std::optional<Color>* color = key == "color"  ? &state.textColor
                                : key == "fill" ? &state.fill
                                : key == "tint" ? &state.tint
                                                : nullptr;
  // Null clears the colour, so a style can drop a fill or tint that it took from its base.
  if (color) *color = entry.isNull() ? std::nullopt : std::optional(readColor(entry));
  return color != nullptr;
}

// Changes only the keys given; the rest of the state stays as the starting style had it. Keys of
// the whole style, such as `size`, are errors here.
void readState(StyleState& state, const Data& data) {
  for (const Data& entry : data.map())
    if (!readStateKey(state, entry)) entry.fail(fmt::format("unknown key '{}' in a style's state", entry.key()));
}

const Style& namedStyle(const Data& name) {
  const Style* style = Theme::findStyle(name.text());
  if (!style) name.fail(fmt::format("unknown style '{}'", name.text()));
  return *style;
}

}  // namespace

bool readStyleKey(Style& style, const Data& entry) {
  // Built once, on the first call. The lambdas capture nothing, so they convert to the same plain
  // function pointer as `readOutline` and `readShadow`.
  static const std::map<std::string_view, void (*)(Style&, const Data&)> kReaders = {
      {"size", [](Style& s, const Data& d) { s.text.size = readFloat(d); }},
      {"minSize", [](Style& s, const Data& d) { s.text.minSize = readFloat(d); }},
      {"lineHeight", [](Style& s, const Data& d) { s.text.lineHeight = readFloat(d); }},
      {"weight", [](Style& s, const Data& d) { s.text.weight = readWeight(d); }},
      {"italic", [](Style& s, const Data& d) { s.text.italic = d.truth(); }},
      {"align", [](Style& s, const Data& d) { s.text.align = choose(d, enumNames(Align{})); }},
      {"wrap", [](Style& s, const Data& d) { s.text.wrap = d.truth(); }},
      {"fit", [](Style& s, const Data& d) { s.text.fit = readFit(d); }},
      {"markup", [](Style& s, const Data& d) { s.text.markup = d.truth(); }},
      {"active", [](Style& s, const Data& d) { readState(s.active, d); }},
      {"on", [](Style& s, const Data& d) { readState(s.on, d); }},
      {"disabled", [](Style& s, const Data& d) { readState(s.disabled, d); }},
      {"padding", [](Style& s, const Data& d) { s.padding = readInsets(d); }},
      {"overflow", [](Style& s, const Data& d) { s.overflow = readInsets(d); }},
      {"border", [](Style& s, const Data& d) { s.border = readInsets(d); }},
      {"offset", [](Style& s, const Data& d) { s.contentOffset = readVec2(d); }},
      {"pressOffset", [](Style& s, const Data& d) { s.pressOffset = readVec2(d); }},
      {"outline", readOutline},
      {"shadow", readShadow},
      {"imagePosition", [](Style& s, const Data& d) { s.imagePosition = readImagePosition(d); }},
      {"imageSize", [](Style& s, const Data& d) { s.imageSize = readFloat(d); }},
      {"imageGap", [](Style& s, const Data& d) { s.imageGap = readFloat(d); }},
  };
  const auto reader = kReaders.find(entry.key());
  // `color`, `fill`, `tint` and `background` at the top level of a style land in its normal state.
  if (reader == kReaders.end()) return readStateKey(style.normal, entry);
  reader->second(style, entry);
  return true;
}

// A bare name replaces `start` altogether. `start` is a copy, so the changes never reach the
// theme's own style.
Style readStyle(const Data& data, Style start) {
  if (data.isScalar()) return namedStyle(data);
  // Taken before the loop, so that `base` cannot overwrite changes written above it in the map.
  if (const Data* base = data.find("base")) start = namedStyle(*base);
  for (const Data& entry : data.map())
    if (entry.key() != "base" && !readStyleKey(start, entry))
      entry.fail(fmt::format("unknown key '{}' in a style", entry.key()));
  return start;
}

Picture readPicture(const Data& data) {
  // Null is tested before the text is read. The empty picture returned lets a state remove a
  // background it inherited.
  if (data.isNull() || data.text().empty()) return {};
  Picture picture = Picture::find(data.text());
  if (!picture) data.fail(fmt::format("unknown picture '{}'", data.text()));
  return picture;
}

Insets readInsets(const Data& data) {
  const std::vector<float> n = data.isScalar() ? std::vector{readFloat(data)} : data.numbers(2, 4);
  // Three numbers pass the range of 2 to 4 but name no set of sides.
  if (n.size() == 3) data.fail("expected one number, [x, y] or [left, top, right, bottom]");
  // The remainder repeats short forms over left, top, right and bottom: one number 5 gives 5, 5,
  // 5, 5, and [8, 3] gives 8, 3, 8, 3.
  return {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}

void Codec<Style>::read(Style& value, const Data& data, Loader&) {
  // A style without a name counts as not yet set, so its changes build on the theme's default; a
  // named one keeps what it holds as the start.
  value = readStyle(data, value.name.empty() ? Theme::defaultStyle() : value);
}

void Codec<Picture>::read(Picture& value, const Data& data, Loader&) { value = readPicture(data); }
void Codec<Insets>::read(Insets& value, const Data& data, Loader&) { value = readInsets(data); }

}  // namespace engine
