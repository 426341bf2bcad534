/*
 * Turns SVG text into pixels by rewriting our own tags as plain SVG and handing the result to
 * librsvg. SvgTag finds a tag and parses its attributes; the expanders take out those they
 * understand, and placed writes the rest onto a group around the shape. withDefinitions is a
 * separate step that copies in the shared gradients, filters and patterns a picture refers to;
 * paint does not do this itself.
 */
#include "Svg.h"

#include "Lettering.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <nlohmann/json.hpp>

#include <set>

namespace bake {

namespace {

constexpr float kGlyphBox = 512;
constexpr const char* kBlanks = " \t\r\n";

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // does not loop.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

/// The tag's other attributes paint the shape; a stroke width is meant in the picture's units.
std::string placed(SvgTag& tag, const std::string& shape, float x, float y, float scale, float across = 0) {
  // Callers take their own attributes before this, because whatever is left in the tag is written
  // onto the group.
  const std::string transform = tag.takeText("transform");
  // The group's scale also multiplies the stroke, so the width is divided by it first: 2 at scale
  // 0.5 is written as 4 and drawn as 2.
  std::string paint = fmt::format(R"( stroke-width="{}")", tag.takeNumber("stroke-width", 1) / scale);
  for (const auto& [name, value] : tag.attributes) paint += fmt::format(R"( {}="{}")", name, value);
  return fmt::format(R"svg(<g transform="{} translate({} {}) scale({} {})"{}>{}</g>)svg", transform, x, y,
                     across > 0 ? across : scale, scale, paint, shape);
}

/// Lettering shrinks to its max-width; with fit="squeeze" it keeps its height and only narrows, so that a wide
/// letter of a picture font stands as tall as the others.
std::string expandLettering(SvgTag& tag) {
  const Lettering lettering(tag.takeText("text"));
  const float size = tag.takeNumber("size", 24) / Lettering::kUnitsPerEm;
  // The scale at which the lettering just fills max-width. The floor of 1 avoids a division by
  // zero for lettering without width.
  const float fitting = tag.takeNumber("max-width", 1e6f) / std::max(lettering.width, 1.f);
  const bool squeeze = tag.takeText("fit") == "squeeze";
  // With a size of 0.1 and a fitting of 0.05, plain lettering gets 0.05 both ways, while squeezed
  // lettering keeps 0.1 in height and gets 0.05 across.
  const float scale = squeeze ? size : std::min(size, fitting), across = std::min(scale, fitting);
  // The x attribute is the middle of the lettering: x 200 with a width of 1000 at 0.1 starts at
  // 150.
  const float x = tag.takeNumber("x", 0) - lettering.width * across / 2;
  const float y = tag.takeNumber("y", 0);
  return placed(tag, fmt::format(R"(<path d="{}"/>)", lettering.pathData), x, y, scale, across);
}

// The search resumes where the replaced tag began, so the expansion is searched as well. It must
// not contain the same tag, or the loop would not end.
void expandTags(std::string& svg, const std::string& name, const std::function<std::string(SvgTag&)>& expand) {
  for (SvgTag tag(svg, name); tag; tag = SvgTag(svg, name, tag.begin))
    svg.replace(tag.begin, tag.end - tag.begin, expand(tag));
}

void throwIfFailed(GError* error) {
  if (!error) return;
  // The message is copied before the error that owns it is freed.
  const std::runtime_error failure(error->message);
  g_error_free(error);
  throw failure;
}

/// Cairo's premultiplied BGRA to straight RGBA.
uint32_t straightened(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 0) return 0;
  // Undoes the multiplication by alpha, rounding to nearest: red 64 at alpha 128 gives (64 * 255 +
  // 64) / 128 = 128. Red then moves to the lowest byte and blue to the third.
  const auto channel = [&](int shift) { return std::min(((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha, 255U); };
  return alpha << 24 | channel(0) << 16 | channel(8) << 8 | channel(16);
}

}  // namespace

// Finds the name only when a space follows it, so "linearGradient" does not match a longer tag
// name. Without a match the tag tests false and has no attributes.
SvgTag::SvgTag(const std::string& svg, const std::string& name, size_t from) : begin(svg.find('<' + name + ' ', from)) {
  if (begin == std::string::npos) return;
  size_t at = svg.find_first_not_of(kBlanks, begin + name.size() + 1);
  while (at < svg.size() && svg[at] != '/' && svg[at] != '>') {
    const size_t open = svg.find_first_of("\"'", at);
    // A value ends at the same kind of quote that opened it, so it may hold the other kind, or a
    // '>' that does not end the tag.
    const size_t close = open == std::string::npos ? open : svg.find(svg[open], open + 1);
    if (close == std::string::npos) break;
    attributes[svg.substr(at, svg.find_first_of("= ", at) - at)] = svg.substr(open + 1, close - open - 1);
    at = svg.find_first_not_of(kBlanks, close + 1);
  }
  // A missing '>' gives npos, which wraps to 0 here.
  end = svg.find('>', at) + 1;
  if (end == 0) throw std::runtime_error("<" + name + "> is not closed");
}

std::string SvgTag::takeText(const std::string& attribute, const std::string& fallback) {
  // Extracting removes the attribute, so a second take gives the fallback and placed does not
  // write it out again.
  const auto taken = attributes.extract(attribute);
  return taken ? taken.mapped() : fallback;
}

float SvgTag::takeNumber(const std::string& attribute, float fallback) {
  const std::string text = takeText(attribute);
  return text.empty() ? fallback : std::strtof(text.c_str(), nullptr);
}

SvgPainter::SvgPainter(fs::path glyphFile, const std::string& definitions) : glyphFile(std::move(glyphFile)) {
  for (const std::string kind : {"linearGradient", "radialGradient", "filter", "pattern"}) {
    const std::string closing = "</" + kind + ">";
    for (SvgTag tag(definitions, kind); tag; tag = SvgTag(definitions, kind, tag.end)) {
      const size_t end = definitions.find(closing, tag.end) + closing.size();
      shared[tag.takeText("id")] = definitions.substr(tag.begin, end - tag.begin);
    }
  }
}

std::string SvgPainter::withDefinitions(const std::string& svg) const {
  constexpr std::string_view kReference = "url(#";
  // A set names each definition once and in sorted order, so the same picture gives the same text.
  std::set<std::string> used;
  for (size_t at = svg.find(kReference); at != std::string::npos; at = svg.find(kReference, at)) {
    at += kReference.size();
    used.insert(svg.substr(at, svg.find(')', at) - at));
  }
  std::string definitions;
  for (const std::string& id : used) {
    // An id that the picture defines itself takes precedence over the shared one.
    if (svg.find("id=\"" + id + '"') != std::string::npos || svg.find("id='" + id + '\'') != std::string::npos)
      continue;
    if (!defines(id))
      throw std::runtime_error("'" + id + "' is defined neither in the picture nor in art/definitions.svg");
    definitions += shared.at(id);
  }
  return std::string(svg).insert(SvgTag(svg, "svg").end, "<defs>" + definitions + "</defs>");
}

std::string SvgPainter::expandGlyph(SvgTag& tag) const {
  // The glyph file is read at the first glyph, once even when several threads paint. If reading
  // throws, the flag stays unset and the next call tries again.
  std::call_once(glyphsRead, [&] {
    const auto set = nlohmann::json::parse(readFile(glyphFile));
    for (const auto& icon : set.at("icons").items()) glyphs[icon.key()] = icon.value().at("body");
  });
  const std::string name = tag.takeText("name");
  const auto found = glyphs.find(name);
  if (found == glyphs.end()) throw std::runtime_error("there is no glyph '" + name + "'");
  std::string shape = found->second;
  // Without its own fill the shape inherits the one that the tag puts on the group.
  replaceAll(shape, R"(fill="currentColor")", "");
  const float x = tag.takeNumber("x", 0);
  const float y = tag.takeNumber("y", 0);
  const float scale = tag.takeNumber("size", kGlyphBox) / kGlyphBox;
  return placed(tag, shape, x, y, scale);
}

Image SvgPainter::paint(const std::string& svg, int width, int height) const {
  std::string plain = svg;
  expandTags(plain, "glyph", [this](SvgTag& tag) { return expandGlyph(tag); });
  expandTags(plain, "lettering", expandLettering);

  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(plain.data()), plain.size(), &error), g_object_unref);
  throwIfFailed(error);

  Image image(width, height);
  // Cairo draws straight into the image's memory, so its rows must follow each other without
  // padding.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.row(0)),
                                                                 CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* canvas = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  rsvg_handle_render_document(document.get(), canvas, &viewport, &error);
  // Both are released before the error check, which may throw, and before the pixels are read, so
  // that no drawing is still pending.
  cairo_destroy(canvas);
  cairo_surface_destroy(surface);
  throwIfFailed(error);

  for (uint32_t& pixel : image.pixels) pixel = straightened(pixel);
  return image;
}

}  // namespace bake
