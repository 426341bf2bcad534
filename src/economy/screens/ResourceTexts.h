// The phrases that the resource screens share.
#pragma once

#include <string>

#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Constant.h"
#include "core/Global.h"

namespace vellgard::resourceTexts {

inline std::string perHour(std::string_view amount) {
  return fmt::format("{}/{}", amount, Datas::getArString("TimeStr.timeHr"));
}

// Gold's boost is shown as +100%, that of the other types as +25%. The text is built for whatever
// time it gets, so callers check first that some is left.
inline std::string boostLeft(int type, std::int64_t seconds) {
  return fmt::format("( +{} {} )", withPercent(type == Constant::ResourceType::GOLD ? "100" : "25"),
                     Global::timeFormatStr(seconds));
}

// Relies on the numbering of the types, in which PEARL and those above it have a store limit
// instead of a capacity.
inline const char* capacityKey(int type) {
  return type >= Constant::ResourceType::PEARL ? "Common.StoreLimit" : "Common.Capacity";
}

inline const char* upkeepKey(int type) {
  return type == Constant::ResourceType::GOLD ? "Generals.salary" : "Common.UpKeep";
}

inline std::string iconOf(int type) { return fmt::format("icon_rec{}", type); }

}  // namespace vellgard::resourceTexts
