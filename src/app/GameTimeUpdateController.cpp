/*
 * Keeps a list of listeners, each with a lifeline, and on every tick drops the dead ones before
 * calling the rest.
 */
#include "app/GameTimeUpdateController.h"

#include <algorithm>

namespace vellgard {

bool GameTimeUpdateController::isRegistered(const IGameTimeUpdate* listener) const {
  // The lifeline counts too, so a new listener at a dead one's address can still register.
  return std::ranges::any_of(updaters_, [&](const Updater& entry) { return entry.life && entry.listener == listener; });
}

void GameTimeUpdateController::RegistUpdate(IGameTimeUpdate* listener) {
  if (listener && !isRegistered(listener)) updaters_.push_back({listener, engine::Lifeline(&listener->life_)});
}

void GameTimeUpdateController::UnRegistUpdate(IGameTimeUpdate* listener) {
  std::erase_if(updaters_, [&](const Updater& entry) { return entry.listener == listener; });
}

void GameTimeUpdateController::OnUpdateGameTime(std::int64_t gameTime) {
  std::erase_if(updaters_, [](const Updater& entry) { return !entry.life; });
  // Walks a copy, so callbacks may change the list; isRegistered skips a listener removed earlier
  // in this pass.
  for (const Updater& entry : std::vector(updaters_.rbegin(), updaters_.rend()))
    if (entry.life && isRegistered(entry.listener)) entry.listener->OnUpdateGameTime(gameTime);
}

}  // namespace vellgard
