// A moment on the device's own calendar.
#pragma once

#include <chrono>
#include <cstdint>

namespace vellgard {

struct LocalTime {
  /// The end of the year 9999: no later time is taken for a date.
  static constexpr std::int64_t lastUnixTime = 253402300799;

  /// Ticks are 100 ns units since the year 1, as `Datas::nowTicks` gives them.
  static LocalTime fromTicks(std::int64_t ticks);
  static LocalTime now();

  /// Whether the game day, which turns at 04:00, is another one than at `signIn`. A new month counts at any hour.
  bool isNewGameDaySince(const LocalTime& signIn) const;

  std::chrono::year_month_day date;
  int hour = 0;
};

}  // namespace vellgard
