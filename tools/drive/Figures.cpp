// Figures and dates as the game's language writes them, read as English writes them.
#include "tools/drive/Figures.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <optional>
#include <regex>

#include "app/Datas.h"
#include "core/Global.h"
#include "core/Text.h"
#include "tools/drive/SpokenTables.h"

namespace drive {
namespace {

/// The months as the game's culture writes them in a date, January first; none where it writes its dates in figures.
const std::vector<std::string>& monthsOfCulture() {
  // One list is kept per culture. An empty one is a result too: it says that the culture's dates
  // hold no month names, and is not worked out again.
  static std::map<std::string, std::vector<std::string>, std::less<>> known;
  const auto [found, added] = known.try_emplace(vellgard::Datas::Instance().getGameCultureName());
  if (!added) return found->second;
  static const std::regex dayAndYear(R"((^|\s)(15|2001)(\s|$))");
  for (int month = 1; month <= 12; ++month) {
    // No month's name holds the figures of the day or the year.
    const std::string name(
        vellgard::Text::trim(std::regex_replace(vellgard::Global::CultureDay(2001, month, 15), dayAndYear, " ")));
    if (name.empty() || name.find_first_of("0123456789") != std::string::npos) {
      // One month with figures in it, or with nothing left, disqualifies the whole culture, so the
      // names gathered before it go too.
      found->second.clear();
      break;
    }
    found->second.push_back(name);
  }
  return found->second;
}

}  // namespace

// Turns the language's own date format into a regex and the English one into its replacement. If
// the language writes "{2}.{1}.{0}" and English "{1}/{2}/{0}", the groups are numbered $1, $2, $3
// as they appear, the replacement becomes "$2/$1/$3", and "15.01.2001" reads "01/15/2001".
std::string dayInFiguresInEnglish(std::string text) {
  const std::string code = vellgard::Datas::Instance().getGameLanguageAb();
  if (code == "en" || code.empty()) return text;
  struct Form {
    std::regex shown;
    std::string english;  ///< As a replacement: "$3-$2-$1".
  };
  // An empty optional marks a language whose format has no usable English counterpart, so that its
  // texts pass through unchanged without another lookup.
  static std::map<std::string, std::optional<Form>, std::less<>> known;
  auto [found, added] = known.try_emplace(code);
  if (added) {
    const std::string said = vellgard::Datas::getArString("Common.DateFormat");
    const auto english = language(code).englishByText.find(said);
    static const std::regex blank(R"(\{(\d)\})");
    if (english != language(code).englishByText.end() && english->second != said) {
      std::string pattern = "\\b";
      std::map<std::string, std::string> group;
      std::size_t from = 0;
      for (auto it = std::sregex_iterator(said.begin(), said.end(), blank); it != std::sregex_iterator(); ++it) {
        // The text between blanks is escaped, so that a dot in the format matches only a dot.
        pattern += std::regex_replace(said.substr(from, std::size_t(it->position()) - from),
                                      std::regex(R"([.^$|()\[\]{}*+?\\/])"), R"(\$&)");
        // The year is the first blank, the month and the day the others.
        pattern += (*it)[1].str() == "0" ? R"((\d{4}))" : R"((\d{1,2}))";
        // The right side is evaluated before the left one adds its key, so the first blank gets
        // $1, not $2.
        group[it->str()] = "$" + std::to_string(group.size() + 1);
        from = std::size_t(it->position() + it->length());
      }
      pattern += std::regex_replace(said.substr(from), std::regex(R"([.^$|()\[\]{}*+?\\/])"), R"(\$&)") + "\\b";
      std::string replacement = english->second;
      for (const auto& [mark, number] : group) replacement = vellgard::Text::replaceAll(replacement, mark, number);
      // A format without exactly three different blanks is not taken as a date.
      if (group.size() == 3) found->second = Form{std::regex(pattern), replacement};
    }
  }
  return found->second ? std::regex_replace(text, found->second->shown, found->second->english) : text;
}

// Rewrites a day beside a month's name, in either order, as the English short month and the day,
// with the time if one follows: on a 24-hour clock "15 mars, 13:05" becomes "Mar 15, 1:05 PM". A
// year is not part of the match and stays where it stood.
std::string datesInEnglish(std::string text) {
  const std::vector<std::string>& months = monthsOfCulture();
  if (months.empty()) return text;
  static const std::array<std::string_view, 12> kEnglish = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  static std::map<std::string, std::regex, std::less<>> patterns;
  const std::string culture = vellgard::Datas::Instance().getGameCultureName();
  auto pattern = patterns.find(culture);
  if (pattern == patterns.end()) {
    std::string names;
    for (const std::string& month : months)
      names += (names.empty() ? "" : "|") + std::regex_replace(month, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
    // Groups 1 and 2 hold day and month when the day comes first, 3 and 4 month and day otherwise,
    // and 5 and 6 the optional time. The lookahead after the day keeps "mars 2001" from being read
    // as the 20th of March.
    pattern = patterns
                  .emplace(culture, std::regex("(?:(\\d{1,2}) (" + names + ")|(" + names +
                                               ") (\\d{1,2}))(?!\\d)(?:, (\\d{1,2}):(\\d\\d)(?![\\d:]))?"))
                  .first;
  }
  // A culture of twelve hours already writes its clock as English does.
  constexpr std::int64_t kAfternoon = 979'563'900;  // 2001-01-15 13:05 UTC
  const bool dayOf24Hours = vellgard::Global::DateTime(kAfternoon).find("13:05") != std::string::npos;
  std::string english;
  std::size_t from = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern->second); it != std::sregex_iterator(); ++it) {
    const std::smatch& date = *it;
    const bool dayFirst = date[1].matched;
    // The matched name came from this very list, so the search finds it, and its index also picks
    // the English name.
    const auto month = std::ranges::find(months, date[dayFirst ? 2 : 3].str()) - months.begin();
    english += text.substr(from, std::size_t(date.position()) - from);
    english += std::string(kEnglish[std::size_t(month)]) + " " + date[dayFirst ? 1 : 4].str();
    if (date[5].matched) {
      const int hour = std::stoi(date[5].str());
      // Adding 11 before the remainder maps both 0 and 12 to 12, and 13 to 1.
      english += dayOf24Hours ? fmt::format(", {}:{} {}", (hour + 11) % 12 + 1, date[6].str(), hour < 12 ? "AM" : "PM")
                              : ", " + date[5].str() + ":" + date[6].str();
    }
    from = std::size_t(date.position() + date.length());
  }
  return english + text.substr(from);
}

// Coordinates such as "(12,34)" are copied as they are, because the decimal rule would make
// "(12.34)" of them. Only the text between them is translated.
std::string figuresInEnglish(std::string text) {
  static const std::regex place(R"(\(\s*\d+\s*,\s*\d+\s*\))");
  // A comma counts as a decimal sign only before one or two digits, so "1,234" keeps its comma as
  // a thousands separator.
  static const std::regex decimal(R"((\d),(\d{1,2})(?!\d))"), group("(\\d)(?:\u202f|\u00a0| )(\\d{3})"),
      days(R"((\d)j(\d|\b))");
  const auto inEnglish = [&](std::string piece) {
    piece = datesInEnglish(dayInFiguresInEnglish(std::move(piece)));
    piece = std::regex_replace(piece, decimal, "$1.$2");
    piece = std::regex_replace(piece, days, "$1d$2");
    // A pass cannot reuse a digit it has just matched, so "1 234 567" first becomes "1,234 567"
    // and only then "1,234,567". The loop ends when a pass changes nothing.
    for (std::string before; before != piece;) before = std::exchange(piece, std::regex_replace(piece, group, "$1,$2"));
    return piece;
  };
  std::string english;
  std::size_t from = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), place); it != std::sregex_iterator(); ++it) {
    english += inEnglish(text.substr(from, it->position() - from)) + it->str();
    from = it->position() + it->length();
  }
  return english + inEnglish(text.substr(from));
}

}  // namespace drive
