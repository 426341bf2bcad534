/*
 * Keeps the first seed that the game root yields; while there is none, each call to Seed asks
 * again.
 */
#include "app/World.h"

#include "app/GameMain.h"
#include "core/Global.h"
#include "core/Singleton.h"

namespace vellgard {

World& World::instance() { return PerSession<World>::get(); }

const Hash& World::Seed() {
  if (!seed_) seed_ = GameMain::getSeed();
  return seed_;
}

bool World::IsTestWorld() { return _Global::GetBoolean(Seed().at("player.inTestWorld")); }

}  // namespace vellgard
