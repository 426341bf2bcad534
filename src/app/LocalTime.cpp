/*
 * Splits a tick count into a date and an hour, and compares two such moments by game day.
 */
#include "app/LocalTime.h"

#include "app/Datas.h"

namespace vellgard {

LocalTime LocalTime::fromTicks(std::int64_t ticks) {
  using namespace std::chrono;
  constexpr std::int64_t ticksPerSecond = 10'000'000;
  const auto moment = sys_days(year(1) / January / 1) + seconds(ticks / ticksPerSecond);
  const auto midnight = floor<days>(moment);
  return {midnight, int(floor<hours>(moment - midnight).count())};
}

LocalTime LocalTime::now() { return fromTicks(Datas::nowTicks()); }

bool LocalTime::isNewGameDaySince(const LocalTime& signIn) const {
  constexpr int turningHour = 4;
  if (date.year() != signIn.date.year() || date.month() != signIn.date.month()) return true;
  // After a sign-in at 03:00 on the 5th, 04:00 that day is new; after one at 05:00, 03:00 on the
  // 6th is not.
  return hour >= turningHour && (date.day() != signIn.date.day() || signIn.hour < turningHour);
}

}  // namespace vellgard
