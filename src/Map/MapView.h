// Fetches blocks of the world map.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class MapView : public engine::Tracked {
 public:
  static MapView& instance() { return PerSession<MapView>::get(); }

  void getMoreSlots(const std::vector<std::string>& /*blockNames*/, const std::function<void()>& /*okFunc*/,
                    std::function<void(const std::string&, const std::string&)> /*errorFunc*/, bool /*isTest*/ = false,
                    int /*order*/ = 0, bool /*forceConnectMenu*/ = false) {
    VG_UNBUILT();
  }
};

}  // namespace vellgard
