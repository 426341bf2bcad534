/*
 * Reads the theme's files once, on first use, into one shared table of colours and style
 * descriptions. A style is built from its description when it is first looked up, and then kept.
 * Building any style but the default first asks for the default, so one lookup can build several.
 */
#include "engine/gui/Theme.h"

#include "engine/content/Resources.h"
#include "engine/gui/Codecs.h"
#include "engine/text/Markup.h"

namespace engine {
namespace {

constexpr std::string_view kDefaultStyle = "default";

/// A style is built when first asked for, so that a run opens only the atlases it shows.
struct StyleSource {
  Data description;
  std::optional<Style> built;
  // Set while the style is being built, to catch a lookup that comes back to it.
  bool building = false;
};

struct Sheets {
  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, StyleSource, std::less<>> styles;

  Sheets() {
    for (const std::string& path : resources::list("theme", ".yaml")) {
      const Data file = resources::readData(path).value();
      for (const Data& section : file.map()) readSection(section);
    }
  }

  void readSection(const Data& section) {
    const bool holdsColors = section.key() == "colors";
    if (!holdsColors && section.key() != "styles") section.fail("a theme file holds 'colors' and 'styles'");
    for (const Data& entry : section.map()) {
      // emplace leaves an existing entry alone and reports it, so a name given twice, even in two
      // files, fails instead of replacing the first.
      const bool isNew = holdsColors ? colors.emplace(entry.key(), readHex(entry)).second
                                     : styles.emplace(entry.key(), StyleSource{entry}).second;
      if (!isNew) entry.fail(fmt::format("the theme already has '{}'", entry.key()));
    }
  }

  static Color readHex(const Data& entry) {
    const std::string& text = entry.text();
    const auto color = text.starts_with('#') ? parseHexColor(text.substr(1)) : std::nullopt;
    if (!color) entry.fail("expected \"#rrggbb\" or \"#rrggbbaa\"");
    return *color;
  }
};

Sheets& sheets() {
  static Sheets instance;
  return instance;
}

void build(StyleSource& source) {
  const Data& description = source.description;
  if (source.building) description.fail(fmt::format("style '{}' is its own base", description.key()));
  // Clears the mark on a throw as well. A failed build leaves the style unbuilt, so a later lookup
  // tries again instead of being taken for a loop.
  struct Guard {
    bool& building;
    ~Guard() { building = false; }
  } guard{source.building = true};
  // The default starts from a bare Style, since asking for itself here would be a loop.
  source.built = readStyle(description, description.key() == kDefaultStyle ? Style() : Theme::defaultStyle());
  source.built->name = description.key();
}

// Runs during static initialisation and hands over only the function's address.
[[maybe_unused]] const bool colorNamesInstalled = (setColorNames(&Theme::findColor), true);

}  // namespace

const Style* Theme::findStyle(std::string_view name) {
  const auto entry = sheets().styles.find(name);
  if (entry == sheets().styles.end()) return nullptr;
  if (!entry->second.built) build(entry->second);
  // The pointer stays good while the table lives: map entries do not move, and a built style is
  // not built again.
  return &*entry->second.built;
}

const Style& Theme::style(std::string_view name) {
  const Style* found = findStyle(name);
  if (!found) throw ContentError(fmt::format("the theme has no style '{}'", name));
  return *found;
}

const Style& Theme::defaultStyle() {
  static const Style bare;
  const Style* found = findStyle(kDefaultStyle);
  return found ? *found : bare;
}

std::vector<std::string> Theme::styleNames() {
  std::vector<std::string> names;
  for (const auto& entry : sheets().styles) names.push_back(entry.first);
  return names;
}

// Only the descriptions are read; the styles still wait for their first lookup.
void Theme::read() { sheets(); }

std::optional<Color> Theme::findColor(std::string_view name) {
  // A name with '#' is read as hex alone and does not fall back to the table.
  if (name.starts_with('#')) return parseHexColor(name.substr(1));
  const auto entry = sheets().colors.find(name);
  return entry == sheets().colors.end() ? std::nullopt : std::optional(entry->second);
}

Color Theme::color(std::string_view name) {
  const std::optional<Color> found = findColor(name);
  if (!found) throw ContentError(fmt::format("the theme has no colour '{}'", name));
  return *found;
}

}  // namespace engine
