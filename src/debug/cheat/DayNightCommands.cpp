/*
 * Reads and changes the day and night component of the city map while the game runs, and reports
 * the clocks. The two field commands pass names to the inherited lookup together with the table
 * built here, while the enable command works on the component directly. These three fetch the
 * component anew through the current level controller, so no pointer is kept between commands.
 * Where that search finds nothing, no reply comes back.
 */
#include "debug/cheat/DayNightCommands.h"

#include <charconv>

#include "app/GameMain.h"
#include "app/LevelController.h"
#include "app/LevelControllerManager.h"
#include "city/IBuildingController.h"
#include "city/racemap/RQMap.h"
#include "city/view/MapDayNightAlternation.h"
#include "core/Global.h"
#include "core/Text.h"

namespace vellgard::Cheat {
namespace {

using Map::MapDayNightAlternation;

/// A flag as the commands read it: "true" or "false" in any case, or an integer where all but 0 is true.
bool strictFlag(const std::string& text) {
  // Conversion errors are turned into CheatFailure, the one type that HandleCheatCode announces to
  // its callers.
  try {
    return Global::ToBool(engine::Value(text));
  } catch (const std::exception&) {
    throw CheatFailure("not a flag: " + text);
  }
}

/// As strictFlag, but what is neither a word nor an integer counts as false; an integer too large still fails.
bool lenientFlag(const std::string& text) {
  // Only digits after an optional sign go on to strictFlag, which can still throw. An empty text
  // or "maybe" gives false, while "-1" is passed on.
  const std::string word = Text::lower(Text::trim(text));
  if (word == "true" || word == "false") return word == "true";
  std::string_view digits = word;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
  return strictFlag(text);
}

/// The kind of each group, as "[ColorAlterableObject, ColorAlterableRenderer]".
std::string kindsOf(const std::vector<Map::MapDayNightAlternation::ColorAlterableObject*>& groups) {
  std::vector<std::string> kinds;
  for (const auto* group : groups) {
    const std::string_view name = group->classInfo().name();
    // A name without a colon is kept whole, since rfind then gives npos and adding 1 wraps to 0.
    // "A::B" gives "B".
    kinds.emplace_back(name.substr(name.rfind(':') + 1));
  }
  return "[" + Text::join(kinds, ", ") + "]";
}

}  // namespace

const NamedFields& DayNightFields::table() {
  using Group = MapDayNightAlternation::ColorAlterableObject;
  using Renderers = std::vector<MapDayNightAlternation::ColorAlterableRenderer>;
  // Built on the first call and shared from then on; the language makes the initialisation of a
  // local static happen once, even with several threads.
  static const NamedFields fields = [] {
    NamedFields made;
    // The key is the text a tester must type, in the same case. The form of add without a text
    // function gives int, float and double members a writer as well; members added with one can be
    // read but not set.
    made.add("brightness", &MapDayNightAlternation::brightness)
        .add("periodSeconds", &MapDayNightAlternation::periodSeconds)
        .add("transitionDurationSeconds", &MapDayNightAlternation::transitionDurationSeconds)
        .add<MapDayNightAlternation, Group>("map", &MapDayNightAlternation::map,
                                            [](const Group&) { return std::string("ColorAlterableObject"); })
        .add<MapDayNightAlternation, Group>("building", &MapDayNightAlternation::building,
                                            [](const Group&) { return std::string("ColorAlterableObject"); })
        .add<MapDayNightAlternation, Renderers>(
            "effects", &MapDayNightAlternation::effects,
            [](const Renderers&) { return std::string("ColorAlterableRenderer[]"); })
        .add<MapDayNightAlternation, Renderers>(
            "renderers", &MapDayNightAlternation::renderers,
            [](const Renderers&) { return std::string("ColorAlterableRenderer[]"); })
        .add("alwaysUpdateForEditor", &MapDayNightAlternation::alwaysUpdateForEditor)
        .add("brightnessThreshold", &MapDayNightAlternation::brightnessThreshold)
        .add<MapDayNightAlternation, std::vector<Group*>>("cachedList", &MapDayNightAlternation::cachedList, kindsOf)
        .add("lastUpdatedBrightness", &MapDayNightAlternation::lastUpdatedBrightness)
        .add("forceUpdate", &MapDayNightAlternation::forceUpdate)
        .add("daytime", &MapDayNightAlternation::daytime)
        .add("countDown", &MapDayNightAlternation::countDown);
    return made;
  }();
  return fields;
}

MapDayNightAlternation* cityDayNight() {
  // The cast gives null both for a controller of another kind and for no controller at all, so one
  // check covers the two cases.
  auto* city = dynamic_cast<IBuildingController*>(LevelControllerManager::Instance().currentLevelController().get());
  if (!city) return nullptr;
  const Ref<RQMap> map = city->GetMapInstance();
  return map ? map->node().get<MapDayNightAlternation>() : nullptr;
}

std::optional<std::string> DayNightGetValueCommand::Excute(const std::string& arguments) {
  const MapDayNightAlternation* component = cityDayNight();
  if (!component) return std::nullopt;
  // The argument is looked up as typed, so a trailing space makes it a different name and brings
  // no reply.
  const auto value = GetNonPublicValue(component, DayNightFields::table(), arguments);
  if (!value) return std::nullopt;
  return "Value of " + arguments + " is " + *value;
}

std::optional<std::string> DayNightSetValueCommand::Excute(const std::string& arguments) {
  const std::vector<std::string> parts = Text::split(arguments, ' ');
  // Both a name and a value are needed: "brightness 0.5" goes on, "brightness" alone gets no
  // reply. A number that does not convert throws later, from SetNonPublicValue.
  if (parts.size() != 2) return std::nullopt;
  MapDayNightAlternation* component = cityDayNight();
  if (!component) return std::nullopt;
  if (!SetNonPublicValue(component, DayNightFields::table(), parts[0], parts[1])) return std::nullopt;
  // Repeats the typed text and does not read the field back, so a float may hold a value slightly
  // different from the one shown.
  return parts[0] + " set to " + parts[1];
}

std::optional<std::string> EnableMapDayNightCommand::Excute(const std::string& arguments) {
  // Parsed before the component is looked up, so a malformed flag throws even outside the city.
  const bool flag = strictFlag(arguments);
  MapDayNightAlternation* component = cityDayNight();
  if (!component) return std::nullopt;
  component->setEnabled(flag);
  return "DayNight component set to " + NamedFields::textOf(flag);
}

std::optional<std::string> GetTimeCommand::Excute(const std::string& arguments) {
  // A bare "time" arrives with an empty argument, which counts as false and leads to the date.
  if (lenientFlag(arguments))
    return "UnixTime stamp is " + std::to_string(GameMain::unixtime()) + " Device Time is " +
           std::to_string(GameMain::unixTimeFromSystem());
  return "Time converted from unixtime is " + Global::DateTime24(GameMain::unixtime());
}

}  // namespace vellgard::Cheat
