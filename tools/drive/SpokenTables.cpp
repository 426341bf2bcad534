#include "tools/drive/SpokenTables.h"

#include <regex>
#include <set>

#include "app/Datas.h"
#include "core/Global.h"
#include "engine/content/Resources.h"
#include "engine/text/Markup.h"
#include "realm/Speech.h"

namespace drive {
namespace {

using TextsByKey = std::map<std::string, std::string, std::less<>>;

/// The sets of texts: the shared one and each race's. Each holds every key, and a race's says some in its own words,
/// as the second race's troops have names of their own.
constexpr const char* kSets[] = {"sub_3", "sub_1", "sub_2"};

/// The texts of one set of a language, by their keys, as the screen shows them: without markup.
TextsByKey textsOf(std::string_view language, std::string_view set) {
  TextsByKey texts;
  const std::string bytes =
      engine::resources::read("Data/s_" + std::string(language) + "_" + std::string(set)).value_or("");
  for (std::size_t start = 0, end = 0; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string_view line = std::string_view(bytes).substr(start, end - start);
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    // "Key::text" is the text of the key "Key:".
    if (line.substr(colon + 1).starts_with(':')) ++colon;
    std::string text = std::regex_replace(std::string(line.substr(colon + 1)), std::regex(R"(\\n)"), "\n");
    texts.try_emplace(std::string(line.substr(0, colon)), engine::Markup::parse(text).text);
  }
  return texts;
}

/// The texts of a language's shared set, and of each race's where the shared one lacks the key.
TextsByKey textsOf(std::string_view language) {
  TextsByKey texts;
  for (const char* set : kSets) texts.merge(textsOf(language, set));
  return texts;
}

const std::regex& blank() {
  static const std::regex pattern(R"(\{(\d+)\}|%(\d+)\$[sd])");
  return pattern;
}

std::optional<Pattern> patternOf(const std::string& text) {
  Pattern pattern;
  std::size_t from = 0, letters = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), blank()); it != std::sregex_iterator(); ++it) {
    pattern.words.push_back(text.substr(from, it->position() - from));
    letters += pattern.words.back().size();
    pattern.blanks.push_back(std::stoi((*it)[1].matched ? (*it)[1].str() : (*it)[2].str()) -
                             ((*it)[1].matched ? 0 : 1));
    from = it->position() + it->length();
  }
  pattern.words.push_back(text.substr(from));
  letters += pattern.words.back().size();
  // A blank with hardly a word around it would stand for almost any text.
  if (pattern.blanks.empty() || letters < 4) return std::nullopt;
  return pattern;
}

/// The forms of a French text that the game elides before a name that begins with a vowel, one blank at a time and
/// all at once: "Compétences de {0}" is also shown as "Compétences d'{0}".
std::vector<std::string> elidedForms(const std::string& text) {
  std::vector<int> blanks;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), blank()); it != std::sregex_iterator(); ++it)
    if ((*it)[1].matched) blanks.push_back(std::stoi((*it)[1].str()));
  if (blanks.empty()) return {};
  const int count = *std::ranges::max_element(blanks) + 1;
  const auto elided = [&](auto vowelAt) {
    std::vector<engine::Value> arguments;
    for (int i = 0; i < count; ++i) arguments.emplace_back(std::string(vowelAt(i) ? "A" : "B"));
    return vellgard::Global::ElideBeforeVowels(text, arguments);
  };
  std::set<std::string> forms;
  for (const int one : blanks) forms.insert(elided([one](int i) { return i == one; }));
  forms.insert(elided([](int) { return true; }));
  forms.erase(text);
  return {forms.begin(), forms.end()};
}

/// The realm's blanks, "{}", numbered in turn as the tables number theirs: "{0}", "{1}".
std::string numbered(std::string_view text) {
  std::string out;
  int blanks = 0;
  for (std::size_t at = 0; at < text.size(); ++at)
    if (text.substr(at, 2) == "{}") {
      out += "{" + std::to_string(blanks++) + "}";
      ++at;
    } else {
      out += text[at];
    }
  return out;
}

std::map<int, std::multimap<std::string, std::string, std::less<>>>& keysByRace() {
  static std::map<int, std::multimap<std::string, std::string, std::less<>>> byRace;
  return byRace;
}

Language& heldLanguage() {
  static Language current;
  return current;
}

}  // namespace

void forgetLanguages() {
  keysByRace().clear();
  heldLanguage() = Language{};
}

const std::multimap<std::string, std::string, std::less<>>& keysByEnglish() {
  const int race = vellgard::Datas::Instance().getRaceId();
  const auto [keys, added] = keysByRace().try_emplace(race);
  if (added) {
    const std::string set = "sub_" + std::to_string(race);
    const bool own = std::ranges::find(kSets, set) != std::end(kSets);
    for (const auto& [key, text] : own ? textsOf("en", set) : textsOf("en")) keys->second.emplace(text, key);
  }
  return keys->second;
}

Language& language(const std::string& code) {
  Language& current = heldLanguage();
  if (current.code == code) return current;
  current = Language{code};
  const auto learnOne = [&current](const std::string& text, const std::string& inEnglish) {
    current.englishByText.emplace(text, inEnglish);
    if (auto pattern = patternOf(text)) {
      pattern->english = inEnglish;
      current.patterns.push_back(std::move(*pattern));
    }
  };
  const auto learn = [&learnOne, &code](const std::string& text, const std::string& inEnglish) {
    learnOne(text, inEnglish);
    if (code == "fr")
      for (const std::string& form : elidedForms(text)) learnOne(form, inEnglish);
  };
  // A text that ends its line for one that may follow is also shown alone, without that break.
  const auto add = [&learn](const std::string& text, const std::string& inEnglish) {
    learn(text, inEnglish);
    const auto unbroken = [](std::string said) {
      while (said.ends_with('\n')) said.pop_back();
      return said;
    };
    if (text.ends_with('\n')) learn(unbroken(text), unbroken(inEnglish));
  };
  // Each set with the English of its own keys, each pair once.
  std::set<std::pair<std::string, std::string>> added;
  for (const char* set : kSets) {
    const TextsByKey english = textsOf("en", set);
    for (const auto& [key, text] : textsOf(code, set)) {
      const auto inEnglish = english.find(key);
      if (inEnglish == english.end()) continue;
      if (added.emplace(text, inEnglish->second).second) add(text, inEnglish->second);
      // The singular of a count, "{0} don restant ce jour" or the "Jeton" of "0 Jeton", beside its plural.
      const auto many = key.ends_with("One") ? english.find(std::string_view(key).substr(0, key.size() - 3))
                                             : english.find(key + "s");
      if (many != english.end()) current.englishManyByOne.emplace(inEnglish->second, many->second);
    }
  }
  // What the realm says in the game's language, in its mail, notices and contests, which no table of the game holds.
  for (const auto& [inEnglish, text] : realm::translations(code)) add(numbered(text), numbered(inEnglish));
  return current;
}

std::optional<std::vector<std::string>> fills(const Pattern& pattern, std::string_view text) {
  if (!text.starts_with(pattern.words.front()) || !text.ends_with(pattern.words.back())) return std::nullopt;
  if (text.size() < pattern.words.front().size() + pattern.words.back().size()) return std::nullopt;
  std::vector<std::string> filled;
  std::size_t at = pattern.words.front().size();
  const std::size_t end = text.size() - pattern.words.back().size();
  for (std::size_t word = 1; word + 1 < pattern.words.size(); ++word) {
    // A blank may be empty, as the game fills "{0}Dropped by{1}{2}" with nothing first; of blanks side by side, as
    // "{0}{1}{2}" that a colour opens and closes around a figure, the last takes what stands there.
    const std::size_t found = text.find(pattern.words[word], at);
    if (found == std::string_view::npos || found + pattern.words[word].size() > end) return std::nullopt;
    filled.emplace_back(text.substr(at, found - at));
    at = found + pattern.words[word].size();
  }
  if (end <= at) return std::nullopt;
  filled.emplace_back(text.substr(at, end - at));
  return filled;
}

}  // namespace drive
