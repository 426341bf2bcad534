/// The buffs that an alliance's administrators buy with its points, and what they do.
#pragma once

#include "realm/Feature.h"

namespace realm::buffs {

/// {"permanent": ..., "temporary": ...}, each buff as the buff screens read it.
Json record(World& world, const Json& alliance);
/// The share that the buff adds at that moment: 10 % gives 0.1. A temporary buff counts only while it runs.
float share(const Json& alliance, const std::string& key, Time now);
/// Until when the alliance's protection runs; 0 when it never ran.
Time protectionEnd(const Json& alliance);

}  // namespace realm::buffs
