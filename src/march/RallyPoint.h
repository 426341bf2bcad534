// What can be done with the marches that a city has out: list, inspect and recall them.
#pragma once

#include <functional>
#include <vector>

#include "core/Engine.h"
#include "core/Singleton.h"
#include "march/MarchVO.h"

namespace vellgard {

class RallyPoint : public engine::Tracked {
 public:
  static RallyPoint& instance() { return PerSession<RallyPoint>::get(); }

  /// The marches themselves are `March`'s, so there is nothing to read.
  void init(const Hash& /*seed*/) {}

  /// The city's marches that are on the world map.
  std::vector<Shared<MarchVO>> getMoveMentList(int cityId) const;
  void recall(int marchId, int marchType, int cityId, const std::function<void()>& callback = {});
  /// Hands over the realm's present record of the march.
  void viewMarch(int marchId, std::function<void(Shared<MarchVO>)> callback);
};

}  // namespace vellgard
