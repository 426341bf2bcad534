// The reminders that the phone shows while the game is in the background: the city's timers that end meanwhile, food
// that runs out, the end of beginner protection, and a call to come back on each of the next six days.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/Singleton.h"

namespace vellgard {

class PushNotification : public engine::Tracked {
 public:
  /// One alert: in so many seconds from now, its text, and the kind that the phone reports back.
  struct NotificationEntity {
    std::int64_t alertTime = 0;
    std::string alertBody;
    std::string bi;
  };

  static constexpr int NOTIFICATION_COUNT_FOR_NO_LOGIN = 6;
  /// Between the fields of an alert, and between alerts.
  static constexpr char kFieldSeparator[] = "'\n'";
  static constexpr char kEntrySeparator[] = "'\r'";

  static PushNotification& getInstance() { return PerSession<PushNotification>::get(); }

  /// Builds the schedule afresh from the game's state, in order of time, as the one text the phone takes.
  std::string noticesStr();

  /// In order of time.
  static void sortByTime(std::vector<NotificationEntity>& entries);
  /// Every "%" is dropped from the texts.
  static std::string changeToStr(const std::vector<NotificationEntity>& entries);
  /// When to warn that food runs out: an hour before, or never when less than an hour is left (0 stands for soon).
  static std::int64_t foodWarningDelay(std::int64_t food, std::int64_t hourlyRate);

  std::vector<NotificationEntity> noticeArray;
  std::string noticesString;

 private:
  void add(std::int64_t delay, std::string body, const char* kind);
  void addMarches(int cityId, const std::string& cityName, std::int64_t now);
  void addCityTimers(int cityId, const std::string& cityName, std::int64_t now);
};

}  // namespace vellgard
