// A journey names the texts that it looks for as the English tables have them. In a game that speaks another
// language, such a text also stands for what the game shows under the same keys, so that a journey plays in either.
#include <map>

#include "app/Datas.h"
#include "engine/content/Resources.h"
#include "tools/drive/Sight.h"

namespace drive {
namespace {

/// The keys of every English text of the shared set, by their text.
const std::multimap<std::string, std::string, std::less<>>& keysByEnglish() {
  static const auto keys = [] {
    std::multimap<std::string, std::string, std::less<>> byText;
    const std::string bytes = engine::resources::read("Data/s_en_sub_3").value_or("");
    for (std::size_t start = 0, end = 0; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string_view line = std::string_view(bytes).substr(start, end - start);
      std::size_t colon = line.find(':');
      if (colon == std::string_view::npos) continue;
      // "Key::text" is the text of the key "Key:".
      if (line.substr(colon + 1).starts_with(':')) ++colon;
      byText.emplace(line.substr(colon + 1), line.substr(0, colon));
    }
    return byText;
  }();
  return keys;
}

}  // namespace

std::vector<std::string> spokenForms(std::string_view english) {
  std::vector<std::string> forms{std::string(english)};
  if (english.empty() || vellgard::Datas::Instance().getGameLanguageAb() == "en") return forms;
  const auto [first, last] = keysByEnglish().equal_range(english);
  for (auto key = first; key != last; ++key) {
    std::string shown = vellgard::Datas::getArString(key->second);
    if (std::ranges::find(forms, shown) == forms.end()) forms.push_back(std::move(shown));
  }
  return forms;
}

}  // namespace drive
