#pragma once

// What the seed says about the world that the player is in.

#include "core/HashObject.h"

namespace vellgard {

class World {
 public:
  static World& instance();

  /// The first seed that the game root had; it is kept until a restart.
  const Hash& Seed();
  bool IsTestWorld();

 private:
  Hash seed_;
};

}  // namespace vellgard
