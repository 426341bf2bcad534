// The moon runes. The first phase is a timed task that the server hands out one at a time: while it runs the moon
// fills with light, and once its time is over its reward may be claimed.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"

namespace vellgard {

/// Reads a list of rewards, each an object whose one member names an item and its count.
void readMoonRewards(const Hash& list, std::vector<std::int64_t>& ids, std::vector<int>& counts);

class MoonDataPhase1 : public engine::Tracked {
 public:
  static MoonDataPhase1& instance() { return PerSession<MoonDataPhase1>::get(); }

  enum Phase { Waiting, Running, Complete, Over };

  void SyncData(const Hash& data);
  /// By whatever shows the countdown, as often as it likes: the light runs down once a frame.
  void CalcRemainingTime();
  float GetCompleteProcess() const;

  /// Switched off by the server.
  bool SystemLock = false;
  int Type = 0, CTier = 0, FTiers = 0;
  int InProc = Waiting;
  int TierId = 0, TaskId = 0, PtId = 0;
  int TimeDur_sec = 0;
  std::int64_t StartTime = 0, EndTime = 0, CreateTime = 0;
  std::vector<std::int64_t> Reward;
  std::vector<int> RewardCount;
  std::int64_t TimeRemaining = 0;

 private:
  std::int64_t timeNeeded = 0;
  double timeRemainingMS = 0;
  std::int64_t lastUnixTime = 0;
  std::int64_t steppedFrame = -1;  ///< The frame whose length the light has already run down by.
};

/// The record that the moon's two phases share in their form; nothing reads it yet.
struct MoonRuneAttr {
  enum TYPE { Phase1 = 0, Phase2 = 1 };
  std::int64_t runeStartTime = 0, runeEndTime = 0;
  TYPE type = Phase1;
};

}  // namespace vellgard
