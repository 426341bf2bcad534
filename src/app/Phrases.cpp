#include "app/Phrases.h"

#include "app/Datas.h"

namespace vellgard {

std::string withColon(std::string_view caption) {
  const bool spaced = Datas::Instance().getGameLanguageAb() == "fr";
  return fmt::format("{}{}:", caption, spaced ? "\u00A0" : "");
}

std::string captioned(std::string_view captionKey, std::string_view value) {
  return fmt::format("{} {}", withColon(Datas::getArString(captionKey)), value);
}

std::string withLevel(std::string_view name, int level) {
  return fmt::format("{} ({}{})", name, Datas::getArString("Common.Lv"), level);
}

std::string nameOfBuilding(int type) { return Datas::getArString(fmt::format("buildingName.b{}", type)); }

}  // namespace vellgard
