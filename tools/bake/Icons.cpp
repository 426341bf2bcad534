/*
 * Turns icon recipes written in YAML into SVG text. `IconBook::read` checks the keys of a file,
 * then has `drawIcon` make one picture for each icon from a `Recipe`, the icon's own settings laid
 * over the file's defaults. `drawIcon` appends backing, glyphs, badge and lettering in that order,
 * because later SVG elements cover earlier ones. The result uses `<glyph>` and `<lettering>`
 * elements and gradient ids that it does not define, so it is not complete SVG by itself. Aliases
 * are only collected here; `Pictures` resolves them once it knows every picture.
 */
#include "Icons.h"

#include <fmt/format.h>

namespace bake {

namespace {

constexpr int kUsualSize = 96;
constexpr float kBox = 100;  // recipes place things in a square of this side
// Sides in units of the box: 72 leaves 14 units free on each side for the backing's rim, 92 leaves
// only 4.
constexpr float kGlyphOnBacking = 72;
constexpr float kGlyphAlone = 92;

/// One icon's settings, over the defaults of its file.
struct Recipe {
  YAML::Node own;
  YAML::Node defaults;

  // An icon may be a bare glyph name, and yaml-cpp throws when a scalar is indexed by a key, hence
  // the test for a map. A key that the icon gives replaces the default whole; lists are not
  // merged.
  YAML::Node find(const char* key) const { return own.IsMap() && own[key] ? own[key] : defaults[key]; }
  // The fallback serves only a key missing from both nodes; a value of the wrong type throws.
  template <class T>
  T get(const char* key, const T& fallback) const {
    const YAML::Node value = find(key);
    return value ? value.as<T>() : fallback;
  }
  std::string text(const char* key, const std::string& fallback = "") const { return get(key, fallback); }
};

// One glyph to draw, measured in units of the box. `drawBadge` fills the fields by position, so
// their order matters.
struct Layer {
  std::string glyph;
  std::string palette;
  float x = kBox / 2;  ///< of the centre
  float y = kBox / 2;
  float size = kGlyphAlone;
  float rotate = 0;
  bool flip = false;
};

// Draws the glyph twice from the same `shape`: a dark, stroked copy 1.2 units lower as outline and
// shadow, then the coloured copy on top.
std::string draw(const Layer& layer, float outline) {
  // SVG applies the last transform first: the glyph is centred on the origin, mirrored, turned and
  // only then moved, so flip and rotation leave its centre in place. With size 92 at (50, 50) it
  // starts at -46 and ends up covering 4 to 96.
  const std::string shape = fmt::format(
      R"svg(name="{}" x="{}" y="{}" size="{}" transform="translate({} {}) rotate({}) scale({} 1)")svg", layer.glyph,
      -layer.size / 2, -layer.size / 2, layer.size, layer.x, layer.y, layer.rotate, layer.flip ? -1 : 1);
  return fmt::format(
      R"svg(<g transform="translate(0 1.2)" opacity=".8">)svg"
      R"svg(<glyph {0} fill="#1a1008" stroke="#1a1008" stroke-width="{1}" stroke-linejoin="round"/></g>)svg"
      R"svg(<glyph {0} fill="url(#palette-{2})"/>)svg",
      shape, outline, layer.palette);
}

std::string drawBacking(const Recipe& recipe) {
  // SVG limits a corner radius to half the side, so 50 on a square of 96 becomes 48 and gives a
  // circle.
  const float corner = recipe.text("shape") == "round" ? kBox / 2 : 13;
  return fmt::format(
      R"svg(<rect x="2" y="2" width="96" height="96" rx="{0}" fill="url(#backing-{1})" stroke="#24150a" stroke-width="4"/>)svg"
      R"svg(<rect x="2.5" y="2.5" width="95" height="95" rx="{0}" fill="none" stroke="url(#palette-{2})" stroke-width="2.6"/>)svg",
      corner, recipe.text("backing"), recipe.text("rim", "brass"));
}

std::string drawGlyphs(const Source& file, const Recipe& recipe, bool onBacking) {
  Layer usual{.glyph = "", .palette = recipe.text("palette", "gold")};
  usual.size = (onBacking ? kGlyphOnBacking : kGlyphAlone) * recipe.get("scale", 1.f);
  usual.rotate = recipe.get("rotate", 0.f);
  usual.flip = recipe.get("flip", false);
  // Makes room for the lettering below. On a backing, 72 shrinks to 60.48 around y 42, so the
  // glyph ends near y 72.
  if (recipe.find("text") || recipe.find("caption")) {
    usual.size *= 0.84f;
    usual.y -= 8;
  }
  const auto drawOne = [&](const YAML::Node& node) {
    // Each glyph starts from the recipe's common settings. A map then replaces them with absolute
    // values: its `size` is in box units and is not multiplied by `scale`, nor is its `y` raised
    // for lettering.
    Layer layer = usual;
    layer.glyph = (node.IsMap() ? node["glyph"] : node).as<std::string>();
    if (node.IsMap()) {
      file.allowKeys(node, {"glyph", "palette", "x", "y", "size", "rotate", "flip"});
      layer.palette = node["palette"].as<std::string>(layer.palette);
      layer.x = node["x"].as<float>(layer.x);
      layer.y = node["y"].as<float>(layer.y);
      layer.size = node["size"].as<float>(layer.size);
      layer.rotate = node["rotate"].as<float>(layer.rotate);
      layer.flip = node["flip"].as<bool>(layer.flip);
    }
    return draw(layer, onBacking ? 2.4f : 4.5f);
  };

  // In `coin: disc` the scalar is the glyph itself. A list must stand under `glyph`, and its later
  // entries are painted over the earlier ones.
  const YAML::Node glyphs = recipe.own.IsScalar() ? recipe.own : recipe.find("glyph");
  if (!glyphs) return {};
  if (!glyphs.IsSequence()) return drawOne(glyphs);
  std::string drawn;
  for (const auto& glyph : glyphs) drawn += drawOne(glyph);
  return drawn;
}

std::string drawBadge(const Recipe& recipe) {
  // Lettering takes the bottom of the icon, so the badge then moves from the lower right corner to
  // the upper right.
  const bool lettered = recipe.find("text") || recipe.find("caption");
  const Layer badge{recipe.text("badge"), recipe.text("badgePalette", "silver"), 76, lettered ? 24.f : 76.f, 28};
  return fmt::format(
             R"svg(<circle cx="{}" cy="{}" r="18.5" fill="#24150a" stroke="url(#palette-brass)" stroke-width="2"/>)svg",
             badge.x, badge.y) +
         draw(badge, 0);
}

std::string drawText(const Recipe& recipe) {
  return fmt::format(
      R"svg(<lettering text="{}" x="50" y="90" size="28" max-width="82" fill="#fff6dc" stroke="#1a1008" )svg"
      R"svg(stroke-width="6" stroke-linejoin="round" paint-order="stroke"/>)svg",
      recipe.text("text"));
}

std::string drawIcon(const Source& file, const Recipe& recipe, const std::string& sheet) {
  // "none" lets a single icon switch off a backing that the defaults set.
  const bool onBacking = recipe.text("backing", "none") != "none";
  // A caption is the key of a string that the game writes over the picture in the player's language, where the
  // lettering of `text` would stand: for words and units, which a picture cannot say in every language.
  const std::string caption =
      recipe.find("caption") ? fmt::format(R"( data-caption="{}")", recipe.text("caption")) : "";
  // The view box stays 100 wide whatever the size in pixels, so a recipe's coordinates hold at
  // every size. `Pictures::add` reads `data-sheet` as the name of the sheet group; when empty, the
  // folder is used.
  std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {1} {1}" data-sheet="{2}"{3}>)",
      recipe.get("size", kUsualSize), kBox, sheet, caption);
  if (onBacking) svg += drawBacking(recipe);
  svg += drawGlyphs(file, recipe, onBacking);
  if (recipe.find("badge")) svg += drawBadge(recipe);
  if (recipe.find("text")) svg += drawText(recipe);
  return svg + "</svg>";
}

void checkSettings(const Source& file, const YAML::Node& settings) {
  if (settings.IsMap())
    file.allowKeys(settings, {"glyph", "palette", "backing", "rim", "shape", "size", "scale", "rotate", "flip", "badge",
                              "badgePalette", "text", "caption"});
}

}  // namespace

void IconBook::read(const Source& file) {
  file.readYaml([&](const YAML::Node& root) {
    file.allowKeys(root, {"folder", "sheet", "defaults", "icons", "aliases"});
    // `Recipe::find` indexes the defaults without a test, so a file that has none gets an empty
    // map.
    const YAML::Node defaults = root["defaults"] ? root["defaults"] : YAML::Node(YAML::NodeType::Map);
    checkSettings(file, defaults);
    const std::string folder = root["folder"].as<std::string>("Atlas/icons");
    // A bare name goes into the folder, so `coin` becomes `Atlas/icons/coin`; a name with a slash
    // is already a full path.
    const auto pathOf = [&](const YAML::Node& name) {
      return name.Scalar().find('/') == std::string::npos ? folder + '/' + name.Scalar() : name.Scalar();
    };
    for (const auto& icon : root["icons"]) {
      checkSettings(file, icon.second);
      // The origin is the icon's place in the recipe file, so that a later problem with the
      // picture points there.
      pictures.push_back({pathOf(icon.first) + ".svg", file.placeOf(icon.first),
                          drawIcon(file, {icon.second, defaults}, root["sheet"].as<std::string>(""))});
    }
    for (const auto& alias : root["aliases"])
      aliases.push_back({pathOf(alias.first), alias.second.as<std::string>(), file.placeOf(alias.first)});
  });
}

}  // namespace bake
