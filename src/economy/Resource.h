// The resources of the player's cities, predicted between refreshes.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class Resource : public engine::Tracked {
 public:
  static Resource& instance() { return PerSession<Resource>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  void InitAfterChangeCity() { VG_UNBUILT(); }
  void Update() { VG_UNBUILT(); }
  void UpdateRecInfo() { VG_UNBUILT(); }
  void updateHardCurrency(std::int64_t gems);
  void updateTestCurrency(std::int64_t worldGems);
};

}  // namespace vellgard
