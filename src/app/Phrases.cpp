/*
 * Builds display phrases from captions, figures, names and string keys. The punctuation helpers
 * turn on one test, whether the language is French, while counted phrases ask ICU's plural rules
 * for the singular. The larger helpers are built on the smaller ones, so a key or lead fetched on
 * its own agrees with the whole phrase.
 */
#include "app/Phrases.h"

#include <unicode/upluralrules.h>

#include <memory>

#include "app/Datas.h"
#include "core/Global.h"

namespace vellgard {

bool inFrench() { return Datas::Instance().GetLanguageAb() == "fr"; }

namespace {
/// Whether the game's language sets its colons and percent signs apart from what they follow.
bool marksApart() { return inFrench(); }
}  // namespace

std::string withColon(std::string_view caption) { return fmt::format("{}{}:", caption, marksApart() ? "\u00A0" : ""); }

std::string withPercent(std::string_view figure) { return fmt::format("{}{}%", figure, marksApart() ? "\u00A0" : ""); }

// Differs from withPercent outside French only: 25 gives "25 %" here and "25%" there.
std::string withPercentApart(std::string_view figure) {
  return fmt::format("{}{}%", figure, marksApart() ? "\u00A0" : " ");
}

std::string withPercentApart(double percent, int decimals) {
  return withPercentApart(Global::NumDecimal(percent, decimals));
}

std::string captionedClosely(std::string_view caption, std::string_view value) {
  return fmt::format("{}{}{}", withColon(caption), marksApart() ? " " : "", value);
}

// The empty caption leaves just the colon, with the no-break space before it in French.
std::string afterColon(std::string_view value) { return fmt::format("{} {}", withColon(""), value); }

std::string captioned(std::string_view captionKey, std::string_view value) {
  return fmt::format("{} {}", withColon(Datas::getArString(captionKey)), value);
}

std::string timesCount(std::string_view form, std::string_view count) {
  // The form is known only at run time, so a malformed one throws here instead of failing to
  // compile.
  if (!inFrench()) return fmt::format(fmt::runtime(form), count);
  // French takes from the form only whether it holds a space; the letter in it is dropped.
  return fmt::format("\u00D7{}{}", form.find(' ') == std::string_view::npos ? "" : "\u00A0", count);
}

std::string timesCount(std::string_view form, long long count) { return timesCount(form, std::to_string(count)); }

std::string withLevel(std::string_view name, int level) {
  return fmt::format("{} ({}{})", name, Datas::getArString("Common.Lv"), level);
}

std::string nameOfBuilding(int type) { return Datas::getArString(fmt::format("buildingName.b{}", type)); }

std::string leadBefore(std::string_view lead, std::string_view name) {
  std::string before(lead);
  // Overwrites the closing "e", so "de" becomes "d'" and the length stays the same.
  if (inFrench() && Global::ElidesDe(lead, name)) before.back() = '\'';
  return before;
}

std::string leadInto(std::string_view lead, std::string_view name) {
  const std::string before = leadBefore(lead, name);
  // A lead that ends in an apostrophe runs straight into the name; any other gets a space.
  return fmt::format("{}{}{}", before, before.ends_with('\'') ? "" : " ", name);
}

namespace {

/// Whether the language of `culture` names `count` things in the singular; a culture that none knows counts as English.
bool isSingular(const std::string& culture, long long count) {
  // ICU calls do nothing once the status holds a failure, so a failed open carries through to the
  // last line, which then falls back to count == 1.
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UPluralRules, decltype(&uplrules_close)> rules(
      uplrules_open(culture.empty() ? "en" : culture.c_str(), &status), uplrules_close);
  std::array<UChar, 8> category{};
  const int length =
      uplrules_select(rules.get(), static_cast<double>(count), category.data(), category.size() - 1, &status);
  return U_SUCCESS(status) ? std::u16string_view(category.data(), length) == u"one" : count == 1;
}

}  // namespace

bool namesSingular(long long count) { return isSingular(Datas::Instance().getGameCultureName(), count); }

std::string countKey(std::string_view key, long long count) {
  std::string singular = fmt::format("{}One", key);
  // A lookup that gives back the key itself counts as no singular phrase, and the plain key is
  // used.
  const bool takesSingular = namesSingular(count) && Datas::getArString(singular) != singular;
  return takesSingular ? singular : std::string(key);
}

std::string countPhrase(std::string_view key, long long count, std::initializer_list<std::string_view> more) {
  std::vector<engine::Value> values{engine::Value(Global::NumFormat(count))};
  for (const std::string_view value : more) values.emplace_back(std::string(value));
  const std::string phrase = Datas::getArString(countKey(key, count));
  // Elision needs the unfilled phrase and its values, so it comes before Format joins them.
  return Global::Format(inFrench() ? Global::ElideBeforeVowels(phrase, values) : phrase, values);
}

}  // namespace vellgard
