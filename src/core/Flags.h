#pragma once

// Loading flags that live until the next soft restart. The table writer's thread sets them too.

#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "engine/runtime/Value.h"

namespace vellgard {

class Flags {
 public:
  enum RestartOffset : int {
    Data_RestartGame_Offset,
    String_RestartGame_Offset,
    GDS_Building_RestartGame_Offset,
    GDS_Troop_RestartGame_Offset,
    GDS_Gear_RestartGame_Offset,
    GDS_GearSkill_RestartGame_Offset,
    GDS_GearLevelUp_RestartGame_Offset,
    GDS_GearSysUnlock_RestartGame_Offset,
    GDS_GearItemChestList_RestartGame_Offset,
  };

  static Flags& instance();
  /// Returns everything to its default. The object itself stays, as a worker may be holding it.
  static void RestartCallback();

  void Init();

  int GetRestartGameFlag() const { return static_cast<int>(restartMask_.load()); }
  void SetRestartGameFlag(int offset);
  void ResetRestartGameFlag(int offset);

  engine::Value GetValue(const std::string& key) const;
  engine::Value PopValue(const std::string& key);
  /// Without `force` a value that is already there stays, and the answer is false.
  bool SetValue(const std::string& key, engine::Value value, bool force = true);

  std::atomic<bool> D_ALL_RELOAD, D_DATA_LOADED, D_RESTART_GAME, D_STR_LOADED;
  std::atomic<bool> D_GDS_BUILDING_RELOADED, D_GDS_TROOP_RELOADED;
  std::atomic<bool> D_GDS_GEAR_RELOADED, D_GDS_GEARLEVELUP_RELOADED, D_GDS_GEARSKILL_RELOADED;
  std::atomic<bool> D_GDS_GEAR_ITEM_CHESTLIST_RELOADED, D_GDS_GEAR_SYS_UNLOCK_RELOADED;
  std::atomic<bool> GM_DATA_LOADED, GM_STR_LOADED, GM_PVE_DATA_LOADED, GM_PVE_STR_LOADED;
  std::atomic<bool> GM_GDS_BUILDING_LOADED, GM_GDS_TROOP_LOADED, GM_GDS_MYSTER_LOADED;
  std::atomic<bool> GM_GDS_GEAR_LOADED, GM_GDS_GEARLEVELUP_LOADED, GM_GDS_GEARSKILL_LOADED;
  std::atomic<bool> GM_GDS_GEAR_ITEM_CHESTLIST_LOADED, GM_GDS_GEAR_SYS_UNLOCK_LOADED;
  std::atomic<bool> MYSTRY_CHEST_CONFIG, SIGNUP_CHEST_CONFIG;

 private:
  Flags() { reset(); }
  void reset();

  std::atomic<std::uint32_t> restartMask_;
  mutable std::mutex mutex_;
  std::map<std::string, engine::Value> values_;
};

}  // namespace vellgard
