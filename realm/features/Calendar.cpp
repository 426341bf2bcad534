// The sign-in calendar: every day of the month on which a ruler comes in counts as a login, a login may be signed for
// its small reward once, and chests open as the signed days of the month add up. The realm's clock keeps the days.
#include <algorithm>

#include "realm/Feature.h"

namespace realm {
namespace {

/// The calendar's refusals, numbered among the events' own.
constexpr int kCalendarChanged = 9721, kAlreadySigned = 9722, kNotLoggedIn = 9723, kChestClosed = 9724,
              kChestTaken = 9725;

struct Date {
  int day, month, year;
};

Date dateOf(Time time) {
  const Time days = time / kDay + 719468;
  const Time era = days / 146097;
  const Time dayOfEra = days - era * 146097;
  const Time yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const Time dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const Time shifted = (5 * dayOfYear + 2) / 153;
  const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
  return {static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1), month,
          static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0))};
}

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysIn(int month, int year) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

/// 0 for Sunday.
int weekdayOfFirst(Time now) {
  const Date today = dateOf(now);
  const Time first = now / kDay - (today.day - 1);
  return static_cast<int>((first % 7 + 4) % 7);  // 1970-01-01 was a Thursday.
}

/// What each day of the month gives: one item, a chest on each seventh day, two small things on every tenth.
Json dailyRewardOf(int day) {
  static constexpr int kCycle[] = {527, 1015, 1025, 3, 1035, 1045, 10005};
  if (day % 10 == 0) return {{"i3", 1}, {"i527", 1}};
  return {{keyOf("i", kCycle[(day - 1) % 7]), 1}};
}

/// The chests of signed days, by the number of days that open them.
const Json& chestList() {
  static const Json chests = {{"c3", {{"i3", 2}}},
                              {"c7", {{"i10005", 1}}},
                              {"c14", {{"i10006", 1}}},
                              {"c21", {{"i10022", 1}}},
                              {"c28", {{"i10007", 1}}}};
  return chests;
}

/// The ruler's calendar of this month; a new month begins afresh.
Json& calendarOf(Player& player) {
  const Date today = dateOf(player.now());
  Json& calendar = player.own("calendar");
  if (!calendar.is_object() || integer(calendar, "month") != today.month || integer(calendar, "year") != today.year)
    calendar = {{"month", today.month}, {"year", today.year}, {"days", Json::object()}, {"chests", Json::array()}};
  return calendar;
}

Json& dayOf(Json& calendar, int day) {
  Json& entry = calendar["days"][std::to_string(day)];
  if (!entry.is_object()) entry = {{"userSign", 0}, {"autoSign", 0}};
  return entry;
}

int signedDays(const Json& calendar) {
  return static_cast<int>(std::ranges::count_if(calendar.at("days").items(), [](const auto& day) {
    return integer(day.value(), "userSign") >= 1 && integer(day.value(), "autoSign") >= 1;
  }));
}

/// The first day, counted from 1970, on which the ruler could have come in; 0 for those who have played a while.
Time firstDayOf(Player& player) {
  const Json& since = player.own("calendarSince");
  return since.is_number() ? integer(since) : 0;
}

Json describe(Player& player, Json& calendar) {
  const Date today = dateOf(player.now());
  const int total = daysIn(today.month, today.year);
  // Days before the ruler's first are sent without an entry: neither signed nor missed.
  const Time firstDay = firstDayOf(player) - (player.now() / kDay - (today.day - 1)) + 1;
  Json notTaken = Json::array(), rewards = Json::object();
  for (int day = 1; day <= total; ++day) {
    rewards[keyOf("d", day)] = dailyRewardOf(day);
    if (day < firstDay && !calendar["days"].contains(std::to_string(day))) continue;
    dayOf(calendar, day);  // A later day without its entry would read as a login.
    const Json& entry = at(calendar["days"], std::to_string(day));
    if (day <= today.day && integer(entry, "autoSign") >= 1 && integer(entry, "userSign") == 0) notTaken.push_back(day);
  }
  return {{"firstDayWeek", weekdayOfFirst(player.now())},
          {"DaysTotal", total},
          {"day", today.day},
          {"month", today.month},
          {"year", today.year},
          {"landingNotGetDay", notTaken},
          {"signData", {{"daysDetail", calendar["days"]}, {"claimChestDetail", calendar["chests"]}}},
          {"chestsList", chestList()},
          {"dailyreward", rewards},
          {"calendarTime", player.now()}};
}

/// Coming in counts as today's login.
Json getCalendar(Call& call) {
  Player& player = call.player();
  Json& calendar = calendarOf(player);
  dayOf(calendar, dateOf(call.now()).day)["autoSign"] = 1;
  return {{"status", true}, {"signUpCalendar", describe(player, calendar)}};
}

Json signupDaily(Call& call) {
  Player& player = call.player();
  Json& calendar = calendarOf(player);
  const Date today = dateOf(call.now());
  require(call.form.number("year") == today.year && call.form.number("month") == today.month,
          "the calendar has moved on to another month", kCalendarChanged);
  const int day = call.form.number("day", 1, today.day);
  require(calendar["days"].contains(std::to_string(day)), "no login on that day", kNotLoggedIn);
  Json& entry = dayOf(calendar, day);
  require(integer(entry, "autoSign") >= 1, "no login on that day", kNotLoggedIn);
  require(integer(entry, "userSign") == 0, "that day is signed already", kAlreadySigned);
  entry["userSign"] = 1;
  Json ids = Json::array();
  const Json reward = dailyRewardOf(day);
  for (const auto& [key, count] : reward.items()) {
    // The client adds one of each item that the answer lists.
    player.addItems(idOf(key), 1);
    ids.push_back(std::to_string(idOf(key)));
  }
  return {{"signUpInfo", {{"dailyrewardDetail", {{std::to_string(day), ids}}}}}};
}

Json claimChest(Call& call) {
  Player& player = call.player();
  Json& calendar = calendarOf(player);
  const int chest = call.form.number("chestSignedUpTotal", 1);
  const Json& contents = at(chestList(), keyOf("c", chest));
  require(contents.is_object(), "no such chest");
  require(signedDays(calendar) >= chest, "not enough signed days", kChestClosed);
  Json& claimed = calendar["chests"];
  require(std::ranges::find(claimed, Json(chest)) == claimed.end(), "that chest has been taken", kChestTaken);
  claimed.push_back(chest);
  Json ids = Json::array();
  for (const auto& [key, count] : contents.items()) {
    player.addItems(idOf(key), integer(count));
    for (Amount copy = 0; copy < integer(count); ++copy) ids.push_back(idOf(key));
  }
  return {{"itemIds", ids}};
}

/// A new ruler's calendar begins on his first day. Rulers who have played a while have come in on most days of this
/// month, and signed on some.
void startingCalendar(Player& player) {
  if (player.scenario() == Scenario::Fresh) {
    player.own("calendarSince") = player.now() / kDay;
    return;
  }
  Json& calendar = calendarOf(player);
  const int today = dateOf(player.now()).day;
  for (int day = 1; day < today; ++day) {
    if (day % 5 == 4) continue;  // Missed.
    Json& entry = dayOf(calendar, day);
    entry["autoSign"] = 1;
    entry["userSign"] = day % 3 == 2 ? 0 : 1;
  }
}

/// The gift of coming back on another day, which the sign-up answer announces and the realm has already given.
void loginAward(Player& player, Json& answer) {
  constexpr int kDailyGift = 527;
  Json& visits = player.own("visits");
  const Time today = player.now() / kDay;
  const bool returning = visits.is_object() && integer(visits, "lastDay") < today;
  visits = {{"lastDay", today}};
  if (!returning) return;
  player.addItems(kDailyGift, 1);
  answer["loginAwards"] = {{"Daily", {{std::to_string(kDailyGift), 1}}}};
}

const Feature calendar("calendar", [](Feature& feature) {
  feature.signUp = loginAward;
  feature.endpoint("signUpCalendar.php", "action", "getCalendar", getCalendar);
  feature.endpoint("signUpCalendar.php", "action", "signupDaily", signupDaily);
  feature.endpoint("signUpCalendar.php", "action", "claimChest", claimChest);
  feature.newPlayer = startingCalendar;
});

}  // namespace
}  // namespace realm
