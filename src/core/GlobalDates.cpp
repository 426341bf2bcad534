// Unix times as dates and clock times.
#include <fmt/format.h>
#include <unicode/udat.h>
#include <unicode/uloc.h>

#include <chrono>
#include <ctime>

#include "app/Datas.h"
#include "core/Global.h"
#include "core/Text.h"
#include "core/Util.h"

namespace vellgard {
namespace {

namespace chrono = std::chrono;

// Both ends are inclusive and keep the year within 1 to 9999, so "yyyy" is four digits wide.
constexpr std::int64_t kFirstSecond = -62'135'596'800;  // 0001-01-01
constexpr std::int64_t kLastSecond = 253'402'300'799;   // 9999-12-31

void checkRange(std::int64_t time) {
  if (time < kFirstSecond || time > kLastSecond) throw ConversionError(fmt::format("The time {} is no date", time));
}

struct Culture {
  std::array<std::string, 12> months;
  std::array<std::string, 2> dayHalves;
  bool dayFirst = false;    ///< "15 juin" rather than "Jun 15".
  bool twelveHours = true;  ///< "1:45 PM" rather than "13:45".
};

std::optional<Culture> loadCulture(const std::string& name) {
  // ICU gives an empty code for a language it does not know. Stopping here keeps such a name from
  // getting the symbols of a fallback locale.
  if (name.empty() || *uloc_getISO3Language(name.c_str()) == '\0') return std::nullopt;
  // One status runs through all the ICU calls: after a failure the later ones do nothing, so it is
  // enough to test it once, at the return.
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UDateFormat, decltype(&udat_close)> format(
      udat_open(UDAT_SHORT, UDAT_SHORT, name.c_str(), u"UTC", -1, nullptr, 0, &status), udat_close);
  const auto symbol = [&](UDateFormatSymbolType type, int index) {
    std::array<char16_t, 64> units{};
    // The length passed is one short of the array, which starts as zeros, so the text ends with a
    // zero even when it fills the space. A longer symbol sets an error and the whole culture is
    // given up.
    udat_getSymbols(format.get(), type, index, units.data(), units.size() - 1, &status);
    return Text::fromUtf16(units.data());
  };
  Culture culture;
  for (int i = 0; i < std::ssize(culture.months); ++i) culture.months[i] = symbol(UDAT_SHORT_MONTHS, i);
  for (int i = 0; i < std::ssize(culture.dayHalves); ++i) culture.dayHalves[i] = symbol(UDAT_AM_PMS, i);
  // The order of the day and the month, and the clock, as the culture's own short date and time have them.
  std::array<char16_t, 64> pattern{};
  udat_toPattern(format.get(), false, pattern.data(), pattern.size() - 1, &status);
  const std::u16string_view shortForm(pattern.data());
  // "M/d/yy, h:mm a" has its d after its M and an a, so it gives month first and twelve hours;
  // "dd/MM/y HH:mm" gives day first and 24 hours.
  culture.dayFirst = shortForm.find(u'd') < shortForm.find(u'M');
  culture.twelveHours = shortForm.find(u'a') != std::u16string_view::npos;
  return U_SUCCESS(status) ? std::optional(culture) : std::nullopt;
}

const std::optional<Culture>& gameCulture() {
  static std::map<std::string, std::optional<Culture>> loaded;
  const std::string name = Datas::Instance().getGameCultureName();
  // A name that fails to load is stored as nullopt, so it is not tried again. Map entries stay in
  // place when others are added, so references returned earlier remain valid.
  if (!loaded.contains(name)) loaded[name] = loadCulture(name);
  return loaded[name];
}

const Culture& plainCulture() {
  // English month names for the callers that pass no culture, whatever the language of the game.
  static const Culture culture{{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
                               {"AM", "PM"}};
  return culture;
}

std::string formatDate(std::int64_t time, std::string_view pattern, const Culture& culture = plainCulture(),
                       std::int64_t milliseconds = 0) {
  // Throws ConversionError outside the years 1 to 9999, before any calendar arithmetic. The
  // milliseconds only fill "fff" and do not move the time, so the caller must bring them into 0 to
  // 999.
  checkRange(time);
  const chrono::sys_seconds moment{chrono::seconds(time)};
  // floor, not a cast that truncates, puts times before 1970 on the right day: -1 belongs to
  // 1969-12-31 and leaves a clock of 23:59:59 rather than a negative one.
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(moment - midnight);
  const auto month = static_cast<unsigned>(date.month());
  const auto day = static_cast<unsigned>(date.day());
  // From 0 to 23. For "h", (hour + 11) % 12 + 1 turns 0 into 12 and 13 into 1; for "tt", hour / 12
  // picks the first half below 12 and the second from 12 on.
  const auto hour = clock.hours().count();

  // Longer tokens come before their prefixes.
  const std::pair<std::string_view, std::string> tokens[] = {
      {"yyyy", fmt::format("{:04}", static_cast<int>(date.year()))},
      {"MMM", culture.months[month - 1]},
      {"MM", fmt::format("{:02}", month)},
      {"M", std::to_string(month)},
      {"dd", fmt::format("{:02}", day)},
      {"d", std::to_string(day)},
      {"HH", fmt::format("{:02}", hour)},
      {"H", std::to_string(hour)},
      {"h", std::to_string((hour + 11) % 12 + 1)},
      {"mm", fmt::format("{:02}", clock.minutes().count())},
      {"ss", fmt::format("{:02}", clock.seconds().count())},
      {"fff", fmt::format("{:03}", milliseconds)},
      {"tt", culture.dayHalves[hour / 12]},
  };
  std::string text;
  while (!pattern.empty()) {
    // The first token that matches the front of the pattern wins. Anything else is copied byte by
    // byte, which also carries UTF-8 literals through whole.
    const auto* token = std::ranges::find_if(tokens, [&](const auto& t) { return pattern.starts_with(t.first); });
    const bool isLiteral = token == std::end(tokens);
    std::string_view piece = isLiteral ? pattern.substr(0, 1) : std::string_view(token->second);
    // A clock and its AM or PM stay on one line: the space between them is one that no line breaks at.
    if (pattern.starts_with(" tt")) piece = "\u00a0";
    text += piece;
    // What is removed is the length of the token, not of the text it gave: "MMM" takes three
    // characters even for a longer month name. Before "tt" only the space goes, and the next round
    // reads the token.
    pattern.remove_prefix(isLiteral ? 1 : token->first.size());
  }
  return text;
}

}  // namespace

/// On the twelve-hour clock, as its AM or PM asks: "May 1, 1:45 PM"; in a culture that writes the day first and
/// keeps a day of 24 hours, "1 mai, 13:45".
std::string Global::DateTime(std::int64_t time) {
  const auto& culture = gameCulture();
  if (!culture) return formatDate(time, "yyyy-MM-dd, h:mm tt");
  const std::string_view clock = culture->twelveHours ? "h:mm tt" : "HH:mm";
  return formatDate(time, fmt::format("{}, {}", culture->dayFirst ? "d MMM" : "MMM d", clock), *culture);
}

std::string Global::DateTime24(std::int64_t time) {
  // The shift must come before formatting, as formatDate itself knows only UTC.
  if (Datas::TimeKind == "local") time = ConverStampToTime(time);
  const auto& culture = gameCulture();
  if (!culture) return formatDate(time, "yyyy-MM-dd, HH:mm");
  // The 24-hour clock is used even where the culture has twelve hours; only the order of day and
  // month follows it.
  return formatDate(time, culture->dayFirst ? "d MMM\n HH:mm" : "MMM d\n HH:mm", *culture);
}

std::string Global::CultureDay(int year, int month, int day) {
  const chrono::year_month_day date{chrono::year(year), chrono::month(unsigned(month)), chrono::day(unsigned(day))};
  // Tested before sys_days, which would carry 30 February over into March; such a day is written
  // with its figures as given.
  if (!date.ok()) return fmt::format("{:04}-{:02}-{:02}", year, month, day);
  // Dividing one duration by another gives a plain count, here of seconds: one day gives 86400.
  const std::int64_t time = chrono::sys_days(date).time_since_epoch() / chrono::seconds(1);
  const auto& culture = gameCulture();
  if (!culture) return formatDate(time, "yyyy-MM-dd");
  return formatDate(time, culture->dayFirst ? "d MMM   yyyy" : "MMM d   yyyy", *culture);
}

std::string Global::CurNewDateTime(std::int64_t time) { return formatDate(time, "yyyy-MM-dd HH:mm:ss"); }

std::string Global::NewDateTime(std::int64_t milliseconds) {
  // % takes the sign of the dividend, so a negative rest borrows a second: -1 gives second -1 and
  // 999 milliseconds, 1969-12-31 23:59:59:999.
  const std::int64_t rest = milliseconds % 1000;
  const std::int64_t borrow = rest < 0 ? 1 : 0;
  return formatDate(milliseconds / 1000 - borrow, "yyyy-MM-dd HH:mm:ss:fff", plainCulture(), rest + borrow * 1000);
}

std::int64_t Global::ConverStampToTime(std::int64_t time) {
  checkRange(time);
  const std::time_t moment = time;
  std::tm local{};
  localtime_r(&moment, &local);
  // The offset is the one in force at that moment, summer time included. The result is no longer a
  // true Unix time: it is fit for formatting as UTC, and a second shift would add the offset
  // twice.
  return time + local.tm_gmtoff;
}

std::string Global::HourTime24WithoutSecond(std::int64_t time) { return formatDate(ConverStampToTime(time), "HH:mm"); }

std::string Util::FormatUnixTime(std::int64_t time, std::string_view pattern) {
  // The pattern uses the tokens of formatDate, and month names come out in English.
  return formatDate(UsingLocalTime ? Global::ConverStampToTime(time) : time, pattern);
}

std::string Assets::Script::Common::Utility::DateTime(std::int64_t time, std::string_view pattern) {
  return formatDate(time, pattern);
}

}  // namespace vellgard
