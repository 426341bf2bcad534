#include "Strings.h"

#include <fmt/format.h>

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

/// A translated file has every key of its English file and no other, each with the English text's fixed parts.
void checkTranslation(const StringSet& english, const StringSet& translation, const std::string& language) {
  for (const auto& [key, entry] : translation) {
    const auto original = english.find(key);
    if (original == english.end())
      reportProblem(fmt::format("{}: '{}' has no English text", entry.place, key));
    else if (fixedParts(original->second.text) != fixedParts(entry.text))
      reportProblem(fmt::format("{}: '{}' does not keep the placeholders, markup and line breaks of {}", entry.place,
                                key, original->second.place));
  }
  for (const auto& [key, entry] : english)
    if (!translation.contains(key)) reportProblem(fmt::format("{}: '{}' has no {} text", entry.place, key, language));
}

/// The translation of each English file, from the file of the same name in the language's folder. A file that is
/// not translated yet lends its English, and says so.
StringSet translate(const std::vector<Source>& english, std::vector<Source> translated, const std::string& language,
                    const std::string& folder) {
  std::map<std::string, Source> byPath;
  for (Source& file : translated) byPath.emplace("strings/" + file.path.substr(folder.size()), std::move(file));
  std::vector<Source> chosen;
  for (const Source& file : english) {
    const auto own = byPath.find(file.path);
    if (own == byPath.end()) {
      reportWarning(fmt::format("{} has no {} translation yet", file.origin, language));
      chosen.push_back(file);
      continue;
    }
    checkTranslation(merge({file}), merge({own->second}), language);
    chosen.push_back(std::move(own->second));
    byPath.erase(own);
  }
  for (const auto& [path, file] : byPath) reportProblem(fmt::format("{} translates no English file", file.origin));
  return merge(chosen);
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
  std::vector<std::pair<std::string, std::vector<Source>>> translations;
  for (const std::string_view code : kTranslations) {
    const std::string folder = fmt::format("strings/{}/", code);
    translations.emplace_back(code, sources.take(folder, ".yaml"));
  }
  const std::vector<Source> campaign = sources.take("strings/campaign/", ".yaml");
  const std::vector<Source> main = sources.take("strings/", ".yaml");

  Products products;
  addLanguage(products, "en", merge(campaign), merge(main));
  for (auto& [code, files] : translations) {
    const std::string folder = fmt::format("strings/{}/", code);
    std::vector<Source> ownCampaign;
    std::vector<Source> ownMain;
    for (Source& file : files)
      (file.path.starts_with(folder + "campaign/") ? ownCampaign : ownMain).push_back(std::move(file));
    addLanguage(products, code, translate(campaign, std::move(ownCampaign), code, folder),
                translate(main, std::move(ownMain), code, folder));
  }
  return products;
}

}  // namespace bake
