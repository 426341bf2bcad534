// Notices when the player has reached a level whose reward is still to claim, claims it and shows the level-up
// screens; and knows what each level unlocks.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"

namespace vellgard {

class LevelUp : public engine::Tracked {
 public:
  struct Reward : engine::Record {
    std::string name;
    /// The frame name of its icon.
    std::string texturePath;
    int quant = 0;
    /// 7 for an item, 8 for a resource.
    int type = 0;
    /// The item; 0 for a resource.
    int id = 0;
  };

  struct UnlockItem : engine::Record {
    std::string name, description, texturePath;
    /// 11 a building, 12 a troop or a defence, 7 the level chest.
    int type = 0;
  };

  static constexpr int kFirstLevelChest = 30001, kLastLevelChest = 30100;
  static bool isLevelChest(int id) { return id >= kFirstLevelChest && id <= kLastLevelChest; }

  static LevelUp& instance() { return PerSession<LevelUp>::get(); }

  LevelUp();

  void init(const Hash& gameSeed) { seed = gameSeed; }
  void reInit() { objLevel = Hash(); }
  void check();
  void claim(int fromLevel, int toLevel);
  void ClaimNext(int fromLevel, int toLevel) { claim(fromLevel, toLevel); }
  void open(int level);
  void setRewards(int questId);
  void PopupCallback() { menuOpened = true; }
  void CloseMenu() { menuOpened = false; }
  const std::vector<Shared<Reward>>& GetRewards() const { return rewardArray; }
  std::vector<Shared<UnlockItem>>& GetUnlockItems() { return unlockItems; }

  bool menuOpened = false;
  /// A level's claim is on its way.
  bool claiming = false;
  int currentLevel = 1;
  int MAX_LEVEL = 0;

 private:
  void buildCache();
  Hash seedNow() const;
  /// The quest of a level in the cache; 0 when there is none.
  int questOfLevel(int level) const;

  Hash seed;
  std::map<std::string, std::vector<std::pair<std::string, int>>> unlock;
  Hash objLevel;
  Hash questlist;
  std::vector<Shared<UnlockItem>> unlockItems;
  std::vector<Shared<Reward>> rewardArray;
};

}  // namespace vellgard
