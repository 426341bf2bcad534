#include "Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>
#include <regex>
#include <set>

namespace bake {

namespace {

constexpr int kRaceCount = 3;
constexpr char kRaceMark = '@';

struct Entry {
  std::string text;
  std::string place;
};
using StringSet = std::map<std::string, Entry>;

void addEntries(StringSet& set, const Source& file, const YAML::Node& map, const std::string& prefix) {
  for (const auto& pair : map) {
    const std::string key = prefix + pair.first.Scalar();
    if (pair.second.IsMap()) {
      addEntries(set, file, pair.second, key + '.');
      continue;
    }
    const Entry entry{pair.second.Scalar(), file.placeOf(pair.first)};
    const auto [first, isNew] = set.emplace(key, entry);
    if (!pair.second.IsScalar())
      reportProblem(fmt::format("{}: '{}' is not a text; put it in quotes", entry.place, key));
    else if (!isNew && first->second.text == entry.text)
      reportWarning(fmt::format("{}: '{}' repeats {}", entry.place, key, first->second.place));
    else if (!isNew)
      reportProblem(fmt::format("{}: '{}' is already defined at {}", entry.place, key, first->second.place));
  }
}

StringSet merge(const std::vector<Source>& files) {
  StringSet set;
  for (const Source& file : files) file.readYaml([&](const YAML::Node& root) { addEntries(set, file, root, ""); });
  return set;
}

std::string escaped(const std::string& text) {
  std::string result;
  for (const char c : text) {
    if (c == '\n' || c == '\\') result += '\\';
    result += c == '\n' ? 'n' : c;
  }
  return result;
}

/// The client's line format. "Key@2" takes the place of "Key" in the set of race 2.
std::string linesFor(const StringSet& set, int race) {
  const std::string ownMark = fmt::format("{}{}", kRaceMark, race);
  std::string lines;
  for (const auto& [key, entry] : set) {
    const size_t mark = key.find(kRaceMark);
    if (mark == std::string::npos ? !set.contains(key + ownMark) : key.ends_with(ownMark))
      lines += key.substr(0, mark) + ':' + escaped(entry.text) + '\n';
  }
  return lines;
}

/// What a translation must carry over as it stands: placeholders, markup and line breaks, each as often.
std::multiset<std::string> fixedParts(const std::string& text) {
  static const std::regex kFixed(R"(\{\d+\}|%\d(\$[sd])?|<[^>]*>|\[[0-9a-fA-F-]*\]|\n)");
  std::multiset<std::string> parts;
  for (auto part = std::sregex_iterator(text.begin(), text.end(), kFixed); part != std::sregex_iterator(); ++part)
    parts.insert(part->str());
  return parts;
}

/// Two full stops where one ends a sentence: an ellipsis has three.
bool stopsTwice(const std::string& text) {
  static const std::regex kTwice(R"((^|[^.])\.\.($|[^.]))");
  return std::regex_search(text, kTwice);
}

/// A language that the game offers must be whole. One that is still being translated lends the English wherever it
/// falls short, and the bake only says so, so that new English texts do not wait for their translation.
struct Translation {
  std::string language;
  bool offered = false;

  void report(const std::string& fault) const { offered ? reportProblem(fault) : reportWarning(fault); }
};

/// A translated file has every key of its English file and no other, each with the English text's fixed parts. What
/// falls short takes the English text.
StringSet checked(const StringSet& english, StringSet translation, const Translation& into) {
  for (auto entry = translation.begin(); entry != translation.end();) {
    const auto original = english.find(entry->first);
    if (original == english.end()) {
      into.report(fmt::format("{}: '{}' has no English text", entry->second.place, entry->first));
      entry = translation.erase(entry);
      continue;
    }
    if (fixedParts(original->second.text) != fixedParts(entry->second.text)) {
      into.report(fmt::format("{}: '{}' does not keep the placeholders, markup and line breaks of {}",
                              entry->second.place, entry->first, original->second.place));
      entry->second = original->second;
    } else if (stopsTwice(entry->second.text) && !stopsTwice(original->second.text)) {
      into.report(fmt::format("{}: '{}' ends a sentence with two full stops", entry->second.place, entry->first));
    }
    ++entry;
  }
  for (const auto& [key, entry] : english)
    if (!translation.contains(key)) {
      into.report(fmt::format("{}: '{}' has no {} text", entry.place, key, into.language));
      translation.emplace(key, entry);
    }
  return translation;
}

/// The translation of each English file, from the file of the same name in the language's folder. A file that is
/// not translated yet lends its English.
StringSet translate(const std::vector<Source>& english, std::vector<Source> translated, const Translation& into,
                    const std::string& folder) {
  std::map<std::string, Source> byPath;
  for (Source& file : translated) byPath.emplace("strings/" + file.path.substr(folder.size()), std::move(file));
  StringSet all;
  for (const Source& file : english) {
    const auto own = byPath.find(file.path);
    if (own == byPath.end()) {
      into.report(fmt::format("{} has no {} translation yet", file.origin, into.language));
      all.merge(merge({file}));
      continue;
    }
    all.merge(checked(merge({file}), merge({own->second}), into));
    byPath.erase(own);
  }
  for (const auto& [path, file] : byPath) into.report(fmt::format("{} translates no English file", file.origin));
  return all;
}

/// Whether the language list of the built-in configuration offers the language of this file name.
bool isOffered(const Sources& sources, std::string_view fileName) {
  const Source* config = sources.find("Data/config.json");
  if (config == nullptr) return false;
  const auto languages = nlohmann::json::parse(config->bytes, nullptr, false).value("lan", nlohmann::json::array());
  return std::ranges::any_of(languages, [&](const nlohmann::json& entry) {
    return entry.is_object() && entry.value("fileName", "") == fileName && entry.value("disable", 0) != 1;
  });
}

/// The sets of one language: the campaign's, and the main set of each race, whole and as the shared copy.
void addLanguage(Products& products, const std::string& code, const StringSet& campaign, const StringSet& main) {
  products.push_back(Product::fromBytes(fmt::format("Data/s_pve_{}.txt", code), linesFor(campaign, 1)));
  for (int race = 1; race <= kRaceCount; ++race) {
    const std::string lines = linesFor(main, race);
    products.push_back(Product::fromBytes(fmt::format("Data/s_{}_{}.txt", code, race), lines));
    products.push_back(Product::fromBytes(fmt::format("Data/s_{}_sub_{}.txt", code, race), lines));
  }
}

/// Each translation lives in a folder of its own beside the English, one file for each English file.
constexpr std::string_view kTranslations[] = {"fr"};

}  // namespace

Products bakeStrings(Sources& sources) {
  std::vector<std::pair<Translation, std::vector<Source>>> translations;
  for (const std::string_view code : kTranslations) {
    const std::string folder = fmt::format("strings/{}/", code);
    translations.emplace_back(Translation{std::string(code), isOffered(sources, code)}, sources.take(folder, ".yaml"));
  }
  const std::vector<Source> campaign = sources.take("strings/campaign/", ".yaml");
  const std::vector<Source> main = sources.take("strings/", ".yaml");

  Products products;
  addLanguage(products, "en", merge(campaign), merge(main));
  for (auto& [into, files] : translations) {
    const std::string folder = fmt::format("strings/{}/", into.language);
    std::vector<Source> ownCampaign;
    std::vector<Source> ownMain;
    for (Source& file : files)
      (file.path.starts_with(folder + "campaign/") ? ownCampaign : ownMain).push_back(std::move(file));
    addLanguage(products, into.language, translate(campaign, std::move(ownCampaign), into, folder),
                translate(main, std::move(ownMain), into, folder));
  }
  return products;
}

}  // namespace bake
