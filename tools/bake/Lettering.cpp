/*
 * Shapes a text with HarfBuzz and collects the outlines of its glyphs as one SVG path. The
 * constructor does all the work: fontconfig finds the font file on first use, HarfBuzz chooses and
 * places the glyphs, and its draw callbacks write into a `Pen`, which moves along by each glyph's
 * advance.
 */
#include "Lettering.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <hb.h>

#include <memory>

namespace bake {

namespace {

// Gathers path commands; `offset` is where the current glyph begins on the base line.
struct Pen {
  std::string path;
  float offset = 0;

  // Fonts count y upwards and SVG downwards, so y changes its sign here.
  static void add(void* self, char command, std::initializer_list<std::pair<float, float>> points) {
    Pen& pen = *static_cast<Pen*>(self);
    pen.path += command;
    for (const auto& [x, y] : points) pen.path += fmt::format("{} {} ", x + pen.offset, -y);
  }
};

hb_font_t* openFont() {
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>("Vollkorn:bold")), FcPatternDestroy);
  // Fontconfig expects both substitutions to be made before a match is asked for.
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
    throw std::runtime_error("the font Vollkorn is not installed");
  // `file` belongs to `match`, so it must be used before that pattern is destroyed. The scale sets
  // the unit of `pathData` and `width`: 1000 to the em.
  hb_font_t* font = hb_font_create(hb_face_create(hb_blob_create_from_file(reinterpret_cast<const char*>(file)), 0));
  hb_font_set_scale(font, Lettering::kUnitsPerEm, Lettering::kUnitsPerEm);
  return font;
}

// No callback is set for quadratic curves, because HarfBuzz then passes them on as cubic ones.
hb_draw_funcs_t* makePenFunctions() {
  hb_draw_funcs_t* functions = hb_draw_funcs_create();
  const auto move = [](auto*, void* pen, auto*, float x, float y, void*) { Pen::add(pen, 'M', {{x, y}}); };
  const auto line = [](auto*, void* pen, auto*, float x, float y, void*) { Pen::add(pen, 'L', {{x, y}}); };
  const auto curve = [](auto*, void* pen, auto*, float ax, float ay, float bx, float by, float x, float y, void*) {
    Pen::add(pen, 'C', {{ax, ay}, {bx, by}, {x, y}});
  };
  const auto close = [](auto*, void* pen, auto*, void*) { Pen::add(pen, 'Z', {}); };
  hb_draw_funcs_set_move_to_func(functions, move, nullptr, nullptr);
  hb_draw_funcs_set_line_to_func(functions, line, nullptr, nullptr);
  hb_draw_funcs_set_cubic_to_func(functions, curve, nullptr, nullptr);
  hb_draw_funcs_set_close_path_func(functions, close, nullptr, nullptr);
  return functions;
}

}  // namespace

Lettering::Lettering(const std::string& text) {
  // Made once, on the first lettering, and kept until the program ends.
  static hb_font_t* const font = openFont();
  static hb_draw_funcs_t* const penFunctions = makePenFunctions();
  constexpr hb_feature_t kLiningFigures{HB_TAG('l', 'n', 'u', 'm'), 1, 0, ~0U};

  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_add_utf8(buffer.get(), text.c_str(), -1, 0, -1);
  // Sets script and direction from the text, so it has to come after the text is added and before
  // shaping.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(font, buffer.get(), &kLiningFigures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
  Pen pen;
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds a glyph's index in the font, not a character. If the first
    // glyph advances by 600, the second is drawn 600 units to the right.
    hb_font_get_glyph_shape(font, glyphs[i].codepoint, penFunctions, &pen);
    pen.offset += static_cast<float>(positions[i].x_advance);
  }
  pathData = std::move(pen.path);
  width = pen.offset;
}

}  // namespace bake
