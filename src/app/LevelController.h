// The base of the components that run the city and the world map, each in a scene of its own.
#pragma once

#include <functional>

#include "city/GestureController.h"

namespace vellgard {

class LevelController : public Map::GestureController {
  VG_CLASS(LevelController, Map::GestureController)

 public:
  /// Set by the level manager.
  static inline std::function<void(int level, LevelController&)> onLevelLoaded;

  virtual void ToFront() = 0;
  virtual void ToBack() = 0;
  engine::Node& GetStageObject() { return node(); }

 protected:
  /// A controller calls this when it is created.
  void OnLevelLoaded(int level) {
    if (onLevelLoaded) onLevelLoaded(level, *this);
  }
};

}  // namespace vellgard
