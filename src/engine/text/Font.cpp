#include "engine/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace engine {
namespace {

constexpr const char* kFamily = "Vollkorn";
constexpr std::array kWeights = {FC_WEIGHT_REGULAR, FC_WEIGHT_MEDIUM, FC_WEIGHT_SEMIBOLD, FC_WEIGHT_BOLD};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// What the font libraries hold for the run.
struct Library {
  FT_Library freetype = nullptr;
  FcConfig* config = FcInitLoadConfigAndFonts();
  std::map<std::pair<std::string, int>, Font> fonts;
  std::unordered_map<char32_t, Font*> fallbacks;

  Library() { FT_Init_FreeType(&freetype); }
  ~Library() {
    fonts.clear();
    FT_Done_FreeType(freetype);
    FcConfigDestroy(config);
  }

  /// The installed outline font nearest to the wish, or null.
  Font* match(int weight, bool italic, char32_t character) {
    const Owned<FcPattern> wish(FcPatternCreate(), FcPatternDestroy);
    const Owned<FcCharSet> characters(FcCharSetCreate(), FcCharSetDestroy);
    FcCharSetAddChar(characters.get(), character);
    FcPatternAddCharSet(wish.get(), FC_CHARSET, characters.get());
    FcPatternAddString(wish.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
    FcPatternAddInteger(wish.get(), FC_WEIGHT, weight);
    FcPatternAddInteger(wish.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(wish.get(), FC_OUTLINE, FcTrue);
    FcConfigSubstitute(config, wish.get(), FcMatchPattern);
    FcDefaultSubstitute(wish.get());

    FcResult result{};
    const Owned<FcPattern> found(FcFontMatch(config, wish.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    int index = 0;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    const std::string path = reinterpret_cast<const char*>(file);
    return &fonts.try_emplace({path, index}, path, index).first->second;
  }
};

Library& library() {
  static Library instance;
  return instance;
}

FT_F26Dot6 toFixed(float pixels) { return std::lround(pixels * 64); }

void fatten(FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library().freetype, &stroker)) return;
  FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  FT_Stroker_Done(stroker);
}

}  // namespace

Font& Font::primary(Weight weight, bool italic) {
  static Font* cuts[kWeights.size()][2] = {};
  const auto index = static_cast<std::size_t>(weight);
  Font*& font = cuts[index][italic];
  if (!font) font = library().match(kWeights[index], italic, U'A');
  if (!font) throw std::runtime_error("no font is installed: install fonts-vollkorn");
  return *font;
}

Font& Font::covering(char32_t character) {
  if (character < U'\x80' || has(character)) return *this;
  const auto [entry, isNew] = library().fallbacks.try_emplace(character);
  if (isNew) entry->second = library().match(FC_WEIGHT_REGULAR, false, character);
  return entry->second && entry->second->has(character) ? *entry->second : *this;
}

Font::Font(std::string file, int faceIndex) : file_(std::move(file)), faceIndex_(faceIndex) {
  const Owned<hb_blob_t> blob(hb_blob_create_from_file(file_.c_str()), hb_blob_destroy);
  const Owned<hb_face_t> face(hb_face_create(blob.get(), faceIndex_), hb_face_destroy);
  shaper_ = hb_font_create(face.get());
  unitsPerEm_ = static_cast<float>(hb_face_get_upem(face.get()));
}

Font::~Font() {
  hb_font_destroy(shaper_);
  FT_Done_Face(face_);
}

bool Font::has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(shaper_, character, &glyph);
}

std::vector<Font::ShapedGlyph> Font::shape(std::string_view text, std::size_t begin, std::size_t end) const {
  static constexpr hb_feature_t kFeatures[] = {
      {HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
      {HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
      // The face's contextual forms turn "x" between digits and runs of dashes into other signs.
      {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
  };
  const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), begin, static_cast<int>(end - begin));
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(shaper_, buffer.get(), kFeatures, std::size(kFeatures));

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i)
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) / unitsPerEm_,
                      Vec2(positions[i].x_offset, -positions[i].y_offset) / unitsPerEm_});
  return glyphs;
}

Font::Bitmap Font::render(std::uint32_t glyph, Vec2 pixelSize, float shift, float outline) {
  if (!face_ && FT_New_Face(library().freetype, file_.c_str(), faceIndex_, &face_)) return {};
  if (FT_Set_Char_Size(face_, toFixed(pixelSize.x), toFixed(pixelSize.y), 0, 0)) return {};
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) return {};
  FT_Outline_Translate(&face_->glyph->outline, toFixed(shift), 0);

  FT_Glyph image = nullptr;
  if (FT_Get_Glyph(face_->glyph, &image)) return {};
  if (outline > 0) fatten(image, outline);
  const bool failed = FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true);
  const Owned<FT_GlyphRec_> owner(image, FT_Done_Glyph);
  if (failed) return {};

  const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(image);
  const FT_Bitmap& source = rendered->bitmap;
  Bitmap bitmap{rendered->left, -rendered->top, static_cast<int>(source.width), static_cast<int>(source.rows), {}};
  for (int row = 0; row < bitmap.height; ++row) {
    const std::uint8_t* start = source.buffer + row * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
  }
  return bitmap;
}

}  // namespace engine
