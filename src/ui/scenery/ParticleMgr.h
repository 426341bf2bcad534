// Drops particle effects into the world.
#pragma once

#include "engine/runtime/Node.h"

namespace vellgard {

/// Effects go by their path below "Prefabs/Partical/". The caller owns the copy.
class ParticleMgr {
 public:
  static ParticleMgr& GetInstance();

  engine::Node& CreateParticle(const engine::Node& effect, engine::Vec3 position) const;
  engine::Node& CreateParticle(const std::string& name, engine::Vec3 position) const;
  /// Starts at `from`; any motion is the effect's own.
  void PlayTrail(const std::string& name, float duration, const engine::Node& from, const engine::Node& to) const;
};

}  // namespace vellgard
