/*
 * Reads the seed's knights, grouped by city, into one map by id, reusing the objects already
 * there.
 */
#include "gear/Knights.h"

#include "core/Global.h"

namespace vellgard {

Shared<Knight> Knights::GetKnight(int knightId) const {
  const auto found = mKnights.find(knightId);
  return found == mKnights.end() ? nullptr : found->second;
}

bool Knights::Parse() {
  if (!mSeed || !mSeed.has("knights")) return false;
  for (const auto& [cityKey, city] : mSeed.child("knights")) {
    if (city.size() == 0) continue;
    for (const auto& [knightKey, node] : city) {
      // The id follows a three-character prefix: "abc42" gives 42. A key of three characters or
      // fewer gives 0, which is accepted.
      const int knightId = knightKey.size() > 3 ? Global::INT32(engine::Value(knightKey.substr(3))) : 0;
      if (knightId < 0) continue;
      auto& knight = mKnights[knightId];
      if (!knight) knight = makeShared<Knight>();
      knight->Parse(node);
    }
  }
  return true;
}

}  // namespace vellgard
