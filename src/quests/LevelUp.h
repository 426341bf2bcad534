// Notices when the player has reached a new level.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class LevelUp : public engine::Tracked {
 public:
  struct Reward : engine::Record {
    int type = 0;
    /// The frame name of its icon.
    std::string texturePath;
  };

  static LevelUp& instance() { return PerSession<LevelUp>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  void check();
};

}  // namespace vellgard
