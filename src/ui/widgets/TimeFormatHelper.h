// Rough durations and clock times as text.
#pragma once

#include <cstdint>
#include <string>

namespace vellgard {

class TimeFormatHelper {
 public:
  /// In the largest whole unit: days, hours or minutes. Under a minute counts as one; nothing gives "".
  static std::string timeFormatStrAbout(std::int64_t seconds);
  /// "HH:mm", in local time if the client is set to that.
  static std::string HourTime24WithoutSecond(std::int64_t unixMilliseconds);
};

}  // namespace vellgard
