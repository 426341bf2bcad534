#include "ui/widgets/TimeFormatHelper.h"

#include "app/Datas.h"
#include "core/Global.h"

namespace vellgard {
namespace {

constexpr std::int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

}  // namespace

std::string TimeFormatHelper::timeFormatStrAbout(std::int64_t seconds) {
  if (seconds <= 0) return {};
  for (const auto& [unit, key] : {std::pair{kDay, "Common.Days"}, {kHour, "Common.Hours"}})
    if (seconds >= unit) return fmt::format("{} {}", seconds / unit, Datas::getArString(key));
  return fmt::format("{} {}", std::max<std::int64_t>(seconds / kMinute, 1), Datas::getArString("Common.Minutes"));
}

std::string TimeFormatHelper::HourTime24WithoutSecond(std::int64_t unixMilliseconds) {
  std::int64_t time = unixMilliseconds / 1000;
  if (Datas::TimeKind == "local") time = Global::ConverStampToTime(time);
  const std::int64_t ofDay = (time % kDay + kDay) % kDay;
  return fmt::format("{:02}:{:02}", ofDay / kHour, ofDay % kHour / kMinute);
}

}  // namespace vellgard
