// Arms for the gear benchmarks: a realm's gear list of any length, none of them worn.
#pragma once

#include <fmt/format.h>

#include "core/JSONParse.h"
#include "gear/GearNet.h"

namespace vellgard {

/// A gear list of `count` stored arms, spread over the five slots.
inline void fillStorage(std::int64_t count) {
  constexpr int kGears[] = {11001, 11002, 11012, 12001, 12012, 13013, 14023, 15001};
  std::string arms;
  for (std::int64_t i = 0; i < count; ++i) {
    const int gid = kGears[std::size_t(i) % std::size(kGears)];
    arms += fmt::format(R"({}"g{}": {{"uid": {}, "gid": {}, "r": {}, "t": {}, "ls": {}, "cl": {}, "knight": 0,
                            "status": 0, "s": {{"s_1": {{"i": 20000000, "p": 1, "s": 0, "l": 0}}}}}})",
                        i ? "," : "", i + 1, i + 1, gid, 1 + i % 7, gid / 1000 % 10, i % 3, i % 5);
  }
  GearNet::Instance().getArmsListOK(
      JSONParse::Parse(fmt::format(R"({{"capacity": {}, "rareNotice": 5, "gearList": {{{}}}}})", count + 40, arms)));
}

}  // namespace vellgard
