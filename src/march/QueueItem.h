// One running timer: a construction, a research, a troop order, a march.
#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/Value.h"

namespace vellgard {

/// Unscoped, because the kinds are compared with, and stored as, plain numbers.
enum QueueType : int {
  BuildingQueue,
  ResearchQueue,
  TrainningQueue,
  MarchQueue,
  ScoutQueue,
  ScanTileQueue,
  WallTrainingQueue,
  TreatingQueue,
};

/// Held as `Shared<QueueItem>` by its queue, the HUD and the menus alike. Times are Unix seconds.
class QueueItem : public engine::Record {
 public:
  /// Brings `needed` and `timeRemaining` up to the game's clock.
  virtual void calcRemainingTime();
  /// Moves the end, and the start by as much.
  virtual void speed2EndTime(std::int64_t newEndTime);
  /// Takes the times and the help of a newer account of the same order, such as the realm's after another device sped
  /// it up; false when they were the same.
  bool takeTimesOf(const QueueItem& newer);
  virtual bool willBeRemoveFromBar() const { return timeRemaining < 1; }
  bool IsActive() const { return startTime > 0 && endTime > 0 && startTime < endTime; }

  bool canUseHelp() const { return help_max > 0 && help_cur < help_max && helpSentAt == 0; }
  /// Blocks further requests for help for a minute.
  void helpSended();

  int id = 0;
  int itemType = 0;
  std::string itemName;
  int cityId = 0;
  QueueType classType = BuildingQueue;
  int level = 0;

  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  std::int64_t needed = 0;
  std::int64_t timeRemaining = 0;

  // How the HUD shows it.
  std::string titleStr, btnStr, btnAction;
  bool showSpeedUp = true;
  bool showTime = true;

  int help_cur = 0;
  int help_max = 0;
  bool helpNeedCheck = true;

 private:
  std::int64_t helpSentAt = 0;
};

}  // namespace vellgard
