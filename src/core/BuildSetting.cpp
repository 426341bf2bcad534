/*
 * Fills the static build settings from the lines of a text resource. Each apply starts from the
 * initial values, so a setting missing from the text falls back to its default and not to what an
 * earlier text said.
 */
#include "core/BuildSetting.h"

#include <set>

#include "core/Text.h"
#include "engine/content/Resources.h"

namespace vellgard {
namespace {

int numberOrZero(std::string_view text) {
  const auto number = Text::parseInteger(text);
  return number && std::in_range<int>(*number) ? static_cast<int>(*number) : 0;
}

/// A key counts when it merely contains the name of a setting.
void applySetting(std::string_view key, std::string_view value) {
  // The first match in this chain wins, so a key that contains two of the names sets only the
  // earlier one.
  if (Text::contains(key, "INTERNAL_VERSION"))
    BuildSetting::INTERNAL_VERSION = numberOrZero(value);
  else if (Text::contains(key, "DEBUG_MODE"))
    BuildSetting::DEBUG_MODE = numberOrZero(value);
  else if (Text::contains(key, "CLIENT_VERSION"))
    BuildSetting::CLIENT_VERSION = value;
  else if (Text::contains(key, "ANDROID_CATES"))
    BuildSetting::ANDROID_CATES = Text::split(value, ',');
  else if (Text::contains(key, "ANDROID_PUBLISH_VERSION"))
    BuildSetting::ANDROID_PUBLISH_VERSION = value;
}

}  // namespace

void BuildSetting::load(bool internal) {
  apply(engine::resources::read("BuildSetting").value_or(""));
  // This comes after apply, so the text cannot turn a tester's build back.
  if (internal) INTERNAL_VERSION = DEBUG_MODE = 1;
}

void BuildSetting::apply(std::string_view text) {
  // Taken before the first change, so these are the initial values.
  static const std::tuple defaults{INTERNAL_VERSION, DEBUG_MODE, CLIENT_VERSION, ANDROID_CATES,
                                   ANDROID_PUBLISH_VERSION};
  std::tie(INTERNAL_VERSION, DEBUG_MODE, CLIENT_VERSION, ANDROID_CATES, ANDROID_PUBLISH_VERSION) = defaults;

  std::set<std::string> seen;
  for (const std::string& line : Text::split(text, '\n')) {
    const auto parts = Text::split(line, '=');
    // The first line with a given key wins and later ones are ignored. Only the part between the
    // first two equals signs is the value: A=1=2 gives 1.
    if (parts.size() >= 2 && seen.insert(parts[0]).second) applySetting(parts[0], Text::trim(parts[1]));
  }
}

}  // namespace vellgard
