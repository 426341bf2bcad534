// Loads the scene of the city or of the world map, and knows which of the two is in front.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/Engine.h"
#include "core/Singleton.h"

namespace vellgard {

class LevelController;

struct LevelConfig {
  int sceneId = 0;
  /// The bundle that holds the scene; empty for a built-in one.
  std::string resourceOtaBundleName;
  std::string BgmFileName;
  std::string BgmOtaBundleName;
};

class LevelControllerManager : public SingletonCS<LevelControllerManager>, public engine::Tracked {
 public:
  struct MissingConfigException : std::runtime_error {
    MissingConfigException(int level, int cityIndex);
  };

  void Init();
  /// True when a scene has to be loaded first, in which case `onLevelLoaded` follows.
  bool LoadLevel(int level, int cityIndex);
  void SwitchToLevel(int level);
  void RegisterController(int level, Ref<LevelController> controller);
  void UnregisterController(int level);

  /// Empty while that level is not loaded.
  Ref<LevelController> GetLevelController(int level) const;
  Ref<LevelController> currentLevelController() const;
  int currentLevel() const { return frontLevel; }
  int currentCityIndex() const { return cityOrder; }
  const LevelConfig* GetLevelConfig(int level, int cityIndex) const;

  std::function<void(int level, LevelController&)> onLevelLoaded;
  std::function<void(int level)> onLevelSwitched;
  /// The progress of a scene's download, from 0 to 1.
  std::function<void(float progress, const LevelConfig&)> onOTALoading;

 private:
  engine::Task downloadAndLoad(LevelConfig config);
  void releaseLevels();

  /// By city order and level.
  std::map<std::pair<int, int>, LevelConfig> configs;
  std::map<int, Ref<LevelController>> controllerMap;
  std::set<int> levelsOnTheirWay;
  int frontLevel = -1;
  int cityOrder = -1;
};

}  // namespace vellgard
