#include "Strings.h"

#include <fmt/format.h>

#include <map>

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

}  // namespace

Products bakeStrings(Sources& sources) {
  const StringSet campaign = merge(sources.take("strings/campaign/", ".yaml"));
  const StringSet main = merge(sources.take("strings/", ".yaml"));

  Products products{Product::fromBytes("Data/s_pve_en.txt", linesFor(campaign, 1))};
  for (int race = 1; race <= kRaceCount; ++race) {
    const std::string lines = linesFor(main, race);
    products.push_back(Product::fromBytes(fmt::format("Data/s_en_{}.txt", race), lines));
    products.push_back(Product::fromBytes(fmt::format("Data/s_en_sub_{}.txt", race), lines));
  }
  return products;
}

}  // namespace bake
