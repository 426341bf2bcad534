/*
 * Clones effect templates into the world at a given position; the overload that takes a name loads
 * the template first.
 */
#include "ui/scenery/ParticleMgr.h"

#include "core/Engine.h"

namespace vellgard {

ParticleMgr& ParticleMgr::GetInstance() {
  static ParticleMgr manager;
  return manager;
}

Node& ParticleMgr::CreateParticle(const Node& effect, Vec3 position) const {
  // Without a parent, the local position is the world position.
  return engine::clone(effect, nullptr, [&](Node& copy) { copy.setLocalPosition(position); });
}

Node& ParticleMgr::CreateParticle(const std::string& name, Vec3 position) const {
  const std::string path = "Prefabs/Partical/" + name;
  // `effect` stays in scope until the copy is made, which keeps the template held meanwhile.
  const engine::templates::Held effect = engine::templates::hold(path);
  if (!effect) engine::templates::throwWrongType(path);
  return CreateParticle(*effect, position);
}

void ParticleMgr::PlayTrail(const std::string& name, float duration, const Node& from, const Node& to) const {
  CreateParticle(name, from.position());
}

}  // namespace vellgard
