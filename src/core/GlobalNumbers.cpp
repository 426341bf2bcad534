// Amounts and durations as the screens show them, with the decimal mark, the digit grouping and the day's short unit
// of the game's culture: "25,000" and "2.5k" in English, "25 000" and "2,5k" in French. The other suffixes, k, m, b,
// h, m and s, read the same in every language that the game speaks.
#include <fmt/format.h>
#include <unicode/unum.h>
#include <unicode/unumberformatter.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "app/Datas.h"
#include "core/Global.h"
#include "core/Text.h"
#include "core/Util.h"

namespace vellgard {
namespace {

/// What a culture writes between the whole and the fraction, between groups of three digits, and after a count of days.
struct NumberMarks {
  std::string decimal = ".";
  std::string group = ",";
  std::string day = "d";
};

NumberMarks loadMarks(const std::string& culture) {
  NumberMarks marks;
  if (culture.empty()) return marks;
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UNumberFormat, decltype(&unum_close)> format(
      unum_open(UNUM_DECIMAL, nullptr, 0, culture.c_str(), nullptr, &status), unum_close);
  const auto symbol = [&](UNumberFormatSymbol which, std::string& mark) {
    std::array<char16_t, 8> units{};
    const int length = unum_getSymbol(format.get(), which, units.data(), units.size() - 1, &status);
    if (U_SUCCESS(status) && length > 0) mark = Text::fromUtf16(units.data());
  };
  symbol(UNUM_DECIMAL_SEPARATOR_SYMBOL, marks.decimal);
  symbol(UNUM_GROUPING_SEPARATOR_SYMBOL, marks.group);

  // The unit of "2d" as the culture writes it narrowly, without the figure and the space before it.
  status = U_ZERO_ERROR;
  const std::unique_ptr<UNumberFormatter, decltype(&unumf_close)> days(
      unumf_openForSkeletonAndLocale(u"measure-unit/duration-day unit-width-narrow", -1, culture.c_str(), &status),
      unumf_close);
  const std::unique_ptr<UFormattedNumber, decltype(&unumf_closeResult)> two(unumf_openResult(&status),
                                                                            unumf_closeResult);
  unumf_formatInt(days.get(), 2, two.get(), &status);
  std::array<char16_t, 16> units{};
  unumf_resultToString(two.get(), units.data(), units.size() - 1, &status);
  std::u16string unit(units.data());
  std::erase_if(unit, [](char16_t c) { return c == u'2' || c == u' ' || c == u'\u00A0' || c == u'\u202F'; });
  if (U_SUCCESS(status) && !unit.empty()) marks.day = Text::fromUtf16(unit);
  return marks;
}

const NumberMarks& marks() {
  static std::mutex guard;
  static std::map<std::string, NumberMarks, std::less<>> loaded;
  const std::string culture = Datas::Instance().getGameCultureName();
  const std::lock_guard lock(guard);
  auto found = loaded.find(culture);
  if (found == loaded.end()) found = loaded.emplace(culture, loadMarks(culture)).first;
  return found->second;
}

constexpr std::int64_t kThousand = 1'000;
constexpr std::int64_t kMillion = 1'000'000;
constexpr std::int64_t kBillion = 1'000'000'000;

struct Magnitude {
  std::int64_t unit;
  int zeros;
  const char* suffix;
};
constexpr Magnitude kMagnitudes[] = {{kBillion, 9, "b"}, {kMillion, 6, "m"}, {kThousand, 3, "k"}};
constexpr Magnitude kOnes{1, 0, ""};

Magnitude magnitudeOf(std::int64_t n) {
  for (const Magnitude& magnitude : kMagnitudes)
    if (n >= magnitude.unit) return magnitude;
  return kOnes;
}

/// The magnitude that brings a number below `digits` digits.
Magnitude magnitudeFor(std::int64_t n, int digits) {
  for (const Magnitude& magnitude : kMagnitudes)
    if (static_cast<double>(n) >= std::pow(10.0, digits - 4.0 + magnitude.zeros)) return magnitude;
  return kOnes;
}

/// n / unit with a fixed count of decimals, halves rounded away from zero, by long division so that it is exact.
std::string fixedQuotient(std::int64_t n, std::int64_t unit, int decimals) {
  std::int64_t whole = n / unit;
  std::int64_t rest = n % unit;
  std::string fraction;
  for (int i = 0; i < decimals; ++i, rest %= unit) {
    rest *= 10;
    fraction += static_cast<char>('0' + rest / unit);
  }
  bool carry = rest * 2 >= unit;
  for (auto digit = fraction.rbegin(); carry && digit != fraction.rend(); ++digit) {
    carry = *digit == '9';
    *digit = carry ? '0' : static_cast<char>(*digit + 1);
  }
  if (carry) ++whole;
  return fraction.empty() ? std::to_string(whole) : fmt::format("{}{}{}", whole, marks().decimal, fraction);
}

/// Every part of a negative duration is negative or 0.
struct Duration {
  explicit Duration(std::int64_t total)
      : days(total / 86400), hours(total / 3600 % 24), minutes(total / 60 % 60), seconds(total % 60) {}

  std::string dayPrefix() const { return days > 0 ? fmt::format("{}{} ", days, marks().day) : ""; }

  std::int64_t days, hours, minutes, seconds;
};

Duration atLeastZero(std::int64_t seconds) { return Duration(std::max<std::int64_t>(seconds, 0)); }

}  // namespace

namespace {

/// Digits, after a sign if any, grouped by threes in the game's language.
std::string grouped(std::string text) {
  const std::ptrdiff_t firstDigit = text.starts_with('-') ? 1 : 0;
  const std::string& group = marks().group;
  for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, group);
  return text;
}

}  // namespace

std::string Global::NumFormat(std::int64_t n) { return grouped(std::to_string(n)); }

std::string Global::NumFormatText(std::string_view figure) {
  const std::string_view digits = figure.starts_with('-') ? figure.substr(1) : figure;
  const bool whole = !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
  return whole ? grouped(std::string(figure)) : std::string(figure);
}

std::string Global::NumDecimal(double value, int decimals) {
  // What is no number at all reads as none.
  if (!std::isfinite(value)) value = 0;
  const double scale = std::pow(10.0, decimals);
  const double scaled = std::round(std::fabs(value) * scale);
  const bool negative = value < 0 && scaled > 0;
  // A whole part too large for a whole number is written digit for digit all the same, never wrapped round.
  const double whole = std::floor(scaled / scale);
  const auto fraction = static_cast<std::int64_t>(std::fmod(scaled, scale));
  std::string text = (negative ? "-" : "") + grouped(fmt::format("{:.0f}", whole));
  if (decimals > 0) text += fmt::format("{}{:0{}}", marks().decimal, fraction, decimals);
  return text;
}

std::string Global::NumShortest(double value, int decimals) {
  std::string text = NumDecimal(value, decimals);
  const std::string& decimal = marks().decimal;
  if (const auto mark = text.rfind(decimal); decimals > 0 && mark != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with(decimal)) text.erase(mark);
  }
  return text;
}

std::string Global::NumGeneral(double value) {
  const std::string plain = fmt::format("{:.7g}", value);
  // A figure too large or too small for plain digits keeps its exponent.
  if (plain.find_first_of("eEn") != std::string::npos) return plain;
  const auto point = plain.find('.');
  const int decimals = point == std::string::npos ? 0 : int(plain.size() - point - 1);
  return NumShortest(std::atof(plain.c_str()), decimals);
}

std::string Global::NumOnlyToMillion(std::int64_t n) {
  return n <= kMillion ? NumFormat(n) : fixedQuotient(n, kMillion, 2) + "M";
}

std::string Global::NumFormatSimlify(std::int64_t n, int len) {
  const Magnitude magnitude = magnitudeFor(n, len);
  return NumFormat(n / magnitude.unit) + magnitude.suffix;
}

std::string Global::NumFormatSimlifyNoPartition(std::int64_t n, int len) {
  const Magnitude magnitude = magnitudeFor(n, len);
  return std::to_string(n / magnitude.unit) + magnitude.suffix;
}

std::string Global::NumSimlifyWithDemicalLength(std::int64_t n, int decimals) {
  if (n <= kThousand) return std::to_string(n);
  // The suffixes end at billions, so the unit does too.
  std::int64_t unit = kThousand;
  while (unit < kBillion && n / unit > kThousand) unit *= kThousand;
  std::string text = fixedQuotient(n, unit, decimals);
  if (decimals > 0) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with(marks().decimal)) text.erase(text.size() - marks().decimal.size());
  }
  return text + magnitudeOf(unit).suffix;
}

std::string Global::NumSimlify(std::int64_t n) {
  if (n < kThousand) return std::to_string(n);
  const auto [unit, zeros, suffix] = magnitudeOf(n);
  const std::int64_t whole = n / unit;
  const int decimals = whole < 10 && unit > kThousand ? 2 : 1;
  const std::int64_t fraction = n % unit / (unit / (decimals == 2 ? 100 : 10));
  if (whole >= 100 || fraction == 0) return fmt::format("{}{}", whole, suffix);
  return fmt::format("{}{}{:0{}}{}", whole, marks().decimal, fraction, decimals, suffix);
}

std::string Global::NumSimlify2(std::int64_t n) {
  if (n < kMillion) return NumFormat(n);
  return n < kBillion ? NumSimlify(n) : NumFormat(n / kThousand) + "k";
}

std::string Assets::Script::Common::Utility::NumberSimlify(std::int64_t n) {
  if (n < kThousand) return std::to_string(n);
  if (n >= kThousand * kBillion) return "999b";
  const Magnitude magnitude = magnitudeOf(n);
  return fixedQuotient(n, magnitude.unit, 1) + magnitude.suffix;
}

std::string Global::DaysShort(std::int64_t days) { return fmt::format("{}{}", days, marks().day); }

std::string Global::timeFormatStr(std::int64_t seconds) {
  const Duration d(seconds);
  if (d.days > 0) return fmt::format("{}{}{}h{}m", d.days, marks().day, d.hours, d.minutes);
  if (d.hours > 0) return fmt::format("{}h{}m{}s", d.hours, d.minutes, d.seconds);
  if (d.minutes > 0) return fmt::format("{}m{}s", d.minutes, d.seconds);
  return fmt::format("{}s", d.seconds);
}

std::string Global::timeFormatStrPlus(std::int64_t seconds) {
  return timeFormatStr(std::max<std::int64_t>(seconds, 0));
}

std::string Global::timeHHMMSSStr(std::int64_t seconds) {
  const Duration d = atLeastZero(seconds);
  return fmt::format("{}{:02}:{:02}:{:02}", d.dayPrefix(), d.hours, d.minutes, d.seconds);
}

std::string Global::timeHHMMStr(std::int64_t seconds) {
  const Duration d = atLeastZero(seconds);
  return fmt::format("{}{:02}:{:02}", d.dayPrefix(), d.hours, d.minutes);
}

std::string Global::timeMMSSStr(std::int64_t seconds) {
  const Duration d = atLeastZero(seconds);
  return fmt::format("{:02}:{:02}", d.minutes, d.seconds);
}

std::string Global::timeFormatStrShort(std::int64_t seconds) {
  const Duration d(seconds);
  if (d.days > 0) return fmt::format("{}{} {}h", d.days, marks().day, d.hours);
  if (d.hours > 0) return fmt::format("{}h {}m", d.hours, d.minutes);
  if (d.minutes > 0) return fmt::format("{}m {}s", d.minutes, d.seconds);
  return fmt::format("{}s", d.seconds);
}

std::string Global::timeFormatShortStr(std::int64_t seconds, bool total) {
  if (seconds <= 0) return "";
  const Duration d(seconds);
  const std::int64_t hours = d.days * 24 + d.hours;
  if (hours == 0) return timeFormatStr(seconds);
  return total ? fmt::format("{}h {}m {}s", hours, d.minutes, d.seconds) : fmt::format("{}h{}m", hours, d.minutes);
}

std::string Global::timeFormatExceptDate(std::int64_t seconds) {
  const Duration d(seconds);
  return fmt::format("{}:{:02}", d.hours, d.minutes);
}

}  // namespace vellgard
