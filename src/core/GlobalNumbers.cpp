// Amounts and durations as the screens show them. Separators and suffixes are not translated.
#include <fmt/format.h>

#include <cmath>

#include "core/Global.h"
#include "core/Util.h"

namespace vellgard {
namespace {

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
  return fraction.empty() ? std::to_string(whole) : fmt::format("{}.{}", whole, fraction);
}

/// Every part of a negative duration is negative or 0.
struct Duration {
  explicit Duration(std::int64_t total)
      : days(total / 86400), hours(total / 3600 % 24), minutes(total / 60 % 60), seconds(total % 60) {}

  std::string dayPrefix() const { return days > 0 ? fmt::format("{}d ", days) : ""; }

  std::int64_t days, hours, minutes, seconds;
};

Duration atLeastZero(std::int64_t seconds) { return Duration(std::max<std::int64_t>(seconds, 0)); }

}  // namespace

std::string Global::NumFormat(std::int64_t n) {
  std::string text = std::to_string(n);
  const std::ptrdiff_t firstDigit = n < 0 ? 1 : 0;
  for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
  return text;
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
    if (text.ends_with('.')) text.pop_back();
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
  return fmt::format("{}.{:0{}}{}", whole, fraction, decimals, suffix);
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

std::string Global::timeFormatStr(std::int64_t seconds) {
  const Duration d(seconds);
  if (d.days > 0) return fmt::format("{}d{}h{}m", d.days, d.hours, d.minutes);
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
  if (d.days > 0) return fmt::format("{}d {}h", d.days, d.hours);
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
