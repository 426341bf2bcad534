// Parses and caches downloaded tables on a background thread, and keeps the flag that says each table is usable.
#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "gamedata/TableSource.h"

namespace vellgard {

/// Its operations are for the main thread.
class SaveGdsToLocal {
 public:
  enum : int {
    WORLD_MAP = 0,
    STR_GDS,
    GDS_TEXT,
    PVE_GDS,
    TROOP_GDS,
    BUILDING_GDS,
    MYSTRY_GDS,
    GEAR_GDS,
    GEARSKILL_GDS,
    GEARSKILL_LEVELUP_GDS,
    GEARENHANCE_GDS,
    GEARSYS_GDS,
    ALLIANCEBOSS_GDS,
    OTHER_RACE_ONE,
    OTHER_RACE_TWO,
    JEWEL_GDS,
    KNIGHT_SKILL_GDS,
    MOUNT_GDS,
    ELITE_PVE_GDS,
    MOUNT_GEAR_GDS,
    DRAGON_GDS,
    SUIT_GDS,
    EPIC_PVE_GDS,
    PERSONAL_BOSS_CONFIG_GDS,
    PERSONAL_BOSS_LEVEL_GDS,
    CUSTOM_CHEST_GDS,
    RALLY_BOSS_CONFIG_GDS,
    RALLY_BOSS_LEVEL_GDS,
    MOUNT_ADVANCE_GDS,
  };

  static inline std::atomic<bool> loadCompleteStr, loadCompleteGds, loadCompletePve, loadCompleteElitePve,
      loadCompleteEpicPve, loadCompleteTroop, loadCompleteBuilding, loadCompleteMystry, loadCompleteCustomChest,
      loadCompleteGear, loadCompleteGearSkill, loadCompleteGearLevelUp, loadCompleteGearEnhance, loadCompleteGearSys,
      loadCompleteAllianceBoss, loadCompleteJewel, loadCompleteKnightSkill, loadCompleteMountGDS,
      loadCompleteMountGearGDS, loadCompleteDragonGDS, loadCompleteSuitGDS, loadCompletePersonalBossConfigGDS,
      loadCompletePersonalBossLevelGDS, loadCompleteRallyBossConfigGDS, loadCompleteRallyBossLevelGDS,
      loadCompletemountAdvanceGDS;

  static SaveGdsToLocal& GetInstance();
  ~SaveGdsToLocal() { discardPending(); }

  /// For a sign-up: drops what an earlier session left waiting, and clears every flag.
  static void Init();
  /// For quitting: waits for the table being written and drops the rest.
  static void QuitThread() { GetInstance().discardPending(); }

  /// Returns at once. When the table has been written, the main thread's callback queue stores its version and sets
  /// its flag. One that cannot be written keeps its old version, and its local copy is loaded.
  void SaveGds(TableSource table, GdsInfo info);
  /// Blocks until every queued table is written.
  void finishWriting();
  /// Waits for the table being written, then forgets all that are queued or whose versions are not yet stored.
  void discardPending();

 private:
  struct Job {
    TableSource table;
    GdsInfo info;
    bool isCached = false;
  };

  void writeAll();
  static bool SaveGdsFiles(const Job& job);
  /// Completes every table that the writer has finished.
  void SaveGdsVersion();

  std::mutex mutex_;
  std::deque<Job> waiting_;
  std::deque<Job> written_;
  bool isWrite = false;  ///< The writer's thread will look at `waiting_` again.
  std::thread writer_;
};

}  // namespace vellgard
