// The places the player has marked on the world map.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class Bookmark : public engine::Tracked {
 public:
  static Bookmark& instance() { return PerSession<Bookmark>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  void moveCityTo(int /*x*/, int /*y*/) { VG_UNBUILT(); }
  void changeCityName() { VG_UNBUILT(); }
};

}  // namespace vellgard
