// The attacks on their way to the player.
#pragma once

#include <string>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class Watchtower : public engine::Tracked {
 public:
  static Watchtower& instance() { return PerSession<Watchtower>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  void Update() { VG_UNBUILT(); }
  void SynDataWithSeed() { VG_UNBUILT(); }
  void UpdateAtkinc(const std::string& /*marchKey*/, const Hash& /*march*/, const Hash& /*seed*/) { VG_UNBUILT(); }
  std::int64_t remainingAntiScoutingTime() {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
