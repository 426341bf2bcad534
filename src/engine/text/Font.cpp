#include "engine/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb-aat.h>
#include <hb.h>

namespace engine {
namespace {

constexpr hb_feature_t kFeatures[] = {
    {HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    // The face's contextual forms turn "x" between digits and runs of dashes into other signs.
    {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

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

/// A run as the shaper left it, its clusters counted from the run's first byte.
struct Shaped {
  std::string text;
  hb_segment_properties_t props{};
  std::vector<Font::ShapedGlyph> glyphs;
  /// Per glyph: whether changing the text on one side of its cluster could change the glyphs on the other.
  std::vector<std::uint8_t> unsafe;

  /// Copies into the room that this one has already.
  void assign(const Shaped& other) {
    text.assign(other.text);
    props = other.props;
    glyphs.assign(other.glyphs.begin(), other.glyphs.end());
    unsafe.assign(other.unsafe.begin(), other.unsafe.end());
  }
};

/// Finds texts by a view of them.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// As the shaper compares them, without a call into it for each of the recent runs.
bool same(const hb_segment_properties_t& a, const hb_segment_properties_t& b) {
  return a.direction == b.direction && a.script == b.script && a.language == b.language && a.reserved1 == b.reserved1 &&
         a.reserved2 == b.reserved2;
}

/// Scripts that the shaper's default rules serve: they read no text beyond the run, so a run's end can be shaped
/// alone.
bool mayReuse(const hb_segment_properties_t& props) {
  if (props.direction != HB_DIRECTION_LTR) return false;
  switch (props.script) {
    case HB_SCRIPT_LATIN:
    case HB_SCRIPT_COMMON:
    case HB_SCRIPT_INVALID:  // Digits and signs alone.
    case HB_SCRIPT_CYRILLIC:
    case HB_SCRIPT_GREEK:
      return true;
    default:
      return false;
  }
}

/// A printable ASCII character neither joins nor combines with its neighbours before the shaper's tables are read.
bool plain(char byte) { return byte >= 0x20 && byte < 0x7f; }

bool isAsciiLetter(char byte) { return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'); }

}  // namespace

struct Font::Memory {
  static constexpr std::size_t kRecent = 8;
  static constexpr std::size_t kMostEnds = 512;

  hb_font_t* shaper;
  float unitsPerEm;
  /// Fonts with morphing, kerning or tracking tables of the kind that the shaper flags nothing for (morx, kerx,
  /// trak) are always shaped whole.
  bool reuses;
  Owned<hb_buffer_t> buffer{hb_buffer_create(), hb_buffer_destroy};
  std::array<Shaped, kRecent> recent;
  std::size_t next = 0;
  /// Ends of runs, shaped alone, by their text.
  std::unordered_map<std::string, Shaped, TextHash, std::equal_to<>> ends;
  /// Where the run being shaped is put together.
  Shaped run;
  /// What `shape` last gave, its clusters counted from the start of the whole text.
  std::vector<Font::ShapedGlyph> result;
  /// The properties that the shaper guesses for a run of printable ASCII, without letters and with them: they hang
  /// on nothing but whether a Latin letter is there, so they are guessed once for each.
  std::array<std::optional<hb_segment_properties_t>, 2> plainProps;

  /// Puts the run into the buffer, with the text around it, and its properties or the ones that fit it.
  void load(std::string_view text, std::size_t begin, std::size_t end, const hb_segment_properties_t* props) {
    hb_buffer_clear_contents(buffer.get());
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_PRODUCE_UNSAFE_TO_CONCAT);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), static_cast<unsigned>(begin),
                       static_cast<int>(end - begin));
    if (props)
      hb_buffer_set_segment_properties(buffer.get(), props);
    else
      hb_buffer_guess_segment_properties(buffer.get());
  }

  /// Shapes what `load` put in, which began `begin` bytes into its text.
  void shapeLoaded(std::string_view text, std::size_t begin, const hb_segment_properties_t& props, Shaped& shaped) {
    hb_shape(shaper, buffer.get(), kFeatures, std::size(kFeatures));
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    shaped.text.assign(text);
    shaped.props = props;
    shaped.glyphs.clear();
    shaped.unsafe.clear();
    for (unsigned i = 0; i < count; ++i) {
      shaped.glyphs.push_back({infos[i].codepoint, static_cast<std::uint32_t>(infos[i].cluster - begin),
                               static_cast<float>(positions[i].x_advance) / unitsPerEm,
                               Vec2(positions[i].x_offset, -positions[i].y_offset) / unitsPerEm});
      shaped.unsafe.push_back(hb_glyph_info_get_glyph_flags(&infos[i]) & HB_GLYPH_FLAG_UNSAFE_TO_CONCAT);
    }
  }

  /// The end of a run shaped on its own, as the run's properties have it.
  const Shaped& endOf(std::string_view text, const hb_segment_properties_t& props) {
    auto found = ends.find(text);
    if (found != ends.end() && same(found->second.props, props)) return found->second;
    if (found == ends.end()) {
      if (ends.size() >= kMostEnds) ends.clear();
      found = ends.try_emplace(std::string(text)).first;
    }
    load(text, 0, text.size(), &props);
    shapeLoaded(text, 0, props, found->second);
    return found->second;
  }

  /// Puts together in `run` the text from the recent run that begins as it does, up to the last glyph that nothing
  /// reached across, and from there its own end, if the end shaped alone wanted nothing before it either. That is
  /// the shaping of the whole text, as the shaper's flags promise. Says whether it could.
  bool reuse(std::string_view text, const hb_segment_properties_t& props) {
    const Shaped* base = nullptr;
    std::size_t common = 0;
    for (const Shaped& old : recent) {
      if (old.glyphs.empty() || !same(old.props, props)) continue;
      const std::size_t shared =
          std::mismatch(text.begin(), text.end(), old.text.begin(), old.text.end()).first - text.begin();
      if (shared == text.size() && shared == old.text.size()) {
        run.assign(old);
        return true;
      }
      if (shared > common) std::tie(base, common) = std::pair(&old, shared);
    }
    if (!base) return false;

    std::size_t cut = 0, kept = 0;
    for (std::size_t i = 1; i < base->glyphs.size(); ++i) {
      const std::uint32_t cluster = base->glyphs[i].cluster, before = base->glyphs[i - 1].cluster;
      if (cluster < before) return false;
      if (cluster > common || cluster == before || base->unsafe[i] || !plain(text[cluster - 1]) ||
          (cluster < text.size() && !plain(text[cluster])))
        continue;
      std::tie(cut, kept) = std::pair(cluster, i);
    }
    if (kept == 0) return false;

    const Shaped* end = cut < text.size() ? &endOf(text.substr(cut), props) : nullptr;
    if (end && (end->glyphs.empty() || end->unsafe.front())) return false;
    run.text.assign(text);
    run.props = props;
    run.glyphs.assign(base->glyphs.begin(), base->glyphs.begin() + kept);
    run.unsafe.assign(base->unsafe.begin(), base->unsafe.begin() + kept);
    if (!end) return true;
    const std::size_t first = run.glyphs.size();
    run.glyphs.insert(run.glyphs.end(), end->glyphs.begin(), end->glyphs.end());
    for (std::size_t i = first; i < run.glyphs.size(); ++i) run.glyphs[i].cluster += static_cast<std::uint32_t>(cut);
    run.unsafe.insert(run.unsafe.end(), end->unsafe.begin(), end->unsafe.end());
    return true;
  }
};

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
  bytes_ = hb_blob_create_from_file(file_.c_str());
  const Owned<hb_face_t> face(hb_face_create(bytes_, faceIndex_), hb_face_destroy);
  shaper_ = hb_font_create(face.get());
  unitsPerEm_ = static_cast<float>(hb_face_get_upem(face.get()));
  const bool aat = hb_aat_layout_has_substitution(face.get()) || hb_aat_layout_has_positioning(face.get()) ||
                   hb_aat_layout_has_tracking(face.get());
  memory_.reset(new Memory{.shaper = shaper_, .unitsPerEm = unitsPerEm_, .reuses = !aat});
}

Font::~Font() {
  memory_.reset();
  hb_font_destroy(shaper_);
  FT_Done_Face(face_);
  hb_blob_destroy(bytes_);
}

bool Font::has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(shaper_, character, &glyph);
}

std::span<const Font::ShapedGlyph> Font::shape(std::string_view text, std::size_t begin, std::size_t end) const {
  Memory& memory = *memory_;
  const std::string_view run = text.substr(begin, end - begin);
  std::optional<hb_segment_properties_t>* known = nullptr;
  if (std::all_of(run.begin(), run.end(), plain))
    known = &memory.plainProps[std::any_of(run.begin(), run.end(), isAsciiLetter)];
  hb_segment_properties_t props{};
  if (known && *known) {
    props = **known;
  } else {
    memory.load(text, begin, end, nullptr);
    hb_buffer_get_segment_properties(memory.buffer.get(), &props);
    if (known) *known = props;
  }
  const bool reusable = memory.reuses && mayReuse(props);

  if (!reusable || !memory.reuse(run, props)) {
    memory.load(text, begin, end, &props);
    memory.shapeLoaded(run, begin, props, memory.run);
  }
  memory.result.assign(memory.run.glyphs.begin(), memory.run.glyphs.end());
  for (ShapedGlyph& glyph : memory.result) glyph.cluster += static_cast<std::uint32_t>(begin);
  // The run takes the place of the oldest recent one, whose room it keeps for the next.
  if (reusable) std::swap(memory.recent[memory.next++ % Memory::kRecent], memory.run);
  return memory.result;
}

Font::Bitmap Font::render(std::uint32_t glyph, Vec2 pixelSize, float shift, float outline) {
  // From the shaper's mapping of the file: a second one would hold the pages that both read twice over.
  unsigned length = 0;
  const char* bytes = hb_blob_get_data(bytes_, &length);
  if (!face_ && FT_New_Memory_Face(library().freetype, reinterpret_cast<const FT_Byte*>(bytes), FT_Long(length),
                                   faceIndex_, &face_))
    return {};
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
