#pragma once

// Hands the game time to its listeners once a second.

#include <cstdint>
#include <vector>

#include "core/Singleton.h"

namespace vellgard {

class IGameTimeUpdate {
 public:
  virtual ~IGameTimeUpdate() = default;
  virtual void OnUpdateGameTime(std::int64_t gameTime) = 0;

 private:
  friend class GameTimeUpdateController;
  engine::Tracked life_;  ///< So that a listener which is gone without unregistering is simply dropped.
};

class GameTimeUpdateController : public SingletonComponent<GameTimeUpdateController> {
 public:
  void RegistUpdate(IGameTimeUpdate* listener);
  void UnRegistUpdate(IGameTimeUpdate* listener);
  /// Calls the latest listener first. One that registers meanwhile is first called in the next tick.
  void OnUpdateGameTime(std::int64_t gameTime);

 private:
  struct Updater {
    IGameTimeUpdate* listener;
    engine::Lifeline life;
  };

  bool isRegistered(const IGameTimeUpdate* listener) const;

  std::vector<Updater> updaters_;
};

}  // namespace vellgard
