#include "knights/GeneralHelper.h"

#include "app/Datas.h"
#include "knights/GeneralInfoVO.h"

namespace vellgard {
namespace {

constexpr int kFreeKnights = 7;

int withoutStars(const std::string& name) { return engine::Value(name).toInt() % GeneralInfoVO::kNamesPerDegree; }

}  // namespace

std::string GeneralHelper::getKnightShowName(const std::string& name, int cityOrder, int raceId) {
  if (withoutStars(name) < 1) return {};
  const std::string key = fmt::format("Generals.city{}_GenName{}", cityOrder, withoutStars(name));
  const std::string shown = raceId >= 1 ? Datas::getArString(raceId, key) : Datas::getArString(key);
  // A name the tables hold no text for, as a damaged report's knight may have, is no name rather than its key.
  return shown == key ? std::string() : shown;
}

std::string GeneralHelper::getGeneralTextureName(const std::string& generalName, int cityOrder) {
  return fmt::format("gi{}_{}", cityOrder, withoutStars(generalName));
}

bool GeneralHelper::CheckIsFreeKnight(const std::string& knightName) {
  return withoutStars(knightName) >= 1 && withoutStars(knightName) <= kFreeKnights;
}

}  // namespace vellgard
