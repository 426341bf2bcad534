// The commands that steer the city's day and night, and the one that shows the game clock.
#pragma once

#include "debug/cheat/ChatCheatHandler.h"

namespace vellgard::Map {
class MapDayNightAlternation;
}

namespace vellgard::Cheat {

/// The hidden fields of the day and night component that the commands reach.
struct DayNightFields {
  static const NamedFields& table();
};

/// The city's day and night component, or nothing outside the city.
Map::MapDayNightAlternation* cityDayNight();

/// "dng field": a field's value.
class DayNightGetValueCommand : public AccessValueByReflectionCommand {
 public:
  std::optional<std::string> Excute(const std::string& arguments) override;
};

/// "dns field value": stores a number field.
class DayNightSetValueCommand : public AccessValueByReflectionCommand {
 public:
  std::optional<std::string> Excute(const std::string& arguments) override;
};

/// "dne flag": switches the day and night on or off.
class EnableMapDayNightCommand : public IChatCheatCommand {
 public:
  std::optional<std::string> Excute(const std::string& arguments) override;
};

/// "time [flag]": the game time as a date, or with the flag the game and device clocks in seconds.
class GetTimeCommand : public IChatCheatCommand {
 public:
  std::optional<std::string> Excute(const std::string& arguments) override;
};

}  // namespace vellgard::Cheat
