/*
 * Turns a length in seconds into one rounded-down count with a localised unit, and a timestamp in
 * milliseconds into a time of day.
 */
#include "ui/widgets/TimeFormatHelper.h"

#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"

namespace vellgard {
namespace {

constexpr std::int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

}  // namespace

std::string TimeFormatHelper::timeFormatStrAbout(std::int64_t seconds) {
  struct Unit {
    std::int64_t seconds;
    const char *one, *many;
  };
  // Largest first, since the search takes the first unit that fits: 7199 seconds give 1 hour, not
  // 119 minutes.
  static constexpr Unit kUnits[] = {{kDay, "Common.Day", "Common.Days"},
                                    {kHour, "Common.Hour", "Common.Hours"},
                                    {kMinute, "Common.Minute", "Common.Minutes"}};
  if (seconds <= 0) return {};
  // Under a minute still reads as one minute.
  const Unit& unit = *std::find_if(std::begin(kUnits), std::end(kUnits) - 1,
                                   [&](const Unit& candidate) { return seconds >= candidate.seconds; });
  // 45 seconds end at the minute entry, where 45 / 60 is 0 and is raised to 1.
  const std::int64_t count = std::max<std::int64_t>(seconds / unit.seconds, 1);
  return fmt::format("{} {}", count, Datas::getArString(namesSingular(count) ? unit.one : unit.many));
}

std::string TimeFormatHelper::HourTime24WithoutSecond(std::int64_t unixMilliseconds) {
  std::int64_t time = unixMilliseconds / 1000;
  if (Datas::TimeKind == "local") time = Global::ConverStampToTime(time);
  // The remainder of a negative time is negative, so a day is added: -60 becomes 86340, which
  // reads 23:59.
  const std::int64_t ofDay = (time % kDay + kDay) % kDay;
  return fmt::format("{:02}:{:02}", ofDay / kHour, ofDay % kHour / kMinute);
}

}  // namespace vellgard
