#include "events/MoonDataPhase1.h"

#include <utility>

#include "app/GameMain.h"
#include "engine/runtime/Clock.h"

namespace vellgard {

void readMoonRewards(const Hash& list, std::vector<std::int64_t>& ids, std::vector<int>& counts) {
  ids.clear();
  counts.clear();
  if (!list) return;
  for (const Hash& element : list.values()) {
    if (element.size() == 0) continue;
    // The iterator hands out its entry by reference, so it must outlive the reading.
    const auto first = element.begin();
    const std::string key = (*first).key;
    ids.push_back(std::atoll(key.c_str()));
    counts.push_back((*first).node.toInt());
  }
}

void MoonDataPhase1::SyncData(const Hash& data) {
  // The realm writes a record that holds nothing as an empty list; such a task tells nothing of the one running.
  if (!data || data.size() == 0) return;
  const std::int64_t now = GameMain::unixtime();
  lastUnixTime = now;
  Type = data.child("type").toInt();
  CTier = data.child("cTier").toInt();
  FTiers = data.child("fTiers").toInt();
  InProc = data.child("inProc").toInt();
  TierId = data.child("tierId").toInt();
  TaskId = data.child("taskId").toInt();
  PtId = data.child("ptId").toInt();
  TimeDur_sec = data.child("timeDur_sec").toInt();
  StartTime = data.child("bTS").toLong();
  EndTime = data.child("eTS").toLong();
  CreateTime = data.child("cTS").toLong();
  if (data.has("reward"))
    readMoonRewards(data.child("reward"), Reward, RewardCount);
  else
    Reward.clear(), RewardCount.clear();
  timeNeeded = EndTime - StartTime;
  TimeRemaining = EndTime - now;
  // Until the game's clock next moves, the light stays where this moment puts it.
  timeRemainingMS = double(TimeRemaining);
}

void MoonDataPhase1::CalcRemainingTime() {
  const std::int64_t now = GameMain::unixtime();
  if (now > lastUnixTime) {
    lastUnixTime = now;
    timeRemainingMS = double(EndTime - now);
  }
  // Several screens may ask in one frame, the head and a tab under a pop-up: the light runs down once a frame.
  const std::int64_t frame = engine::clock::frameCount();
  if (std::exchange(steppedFrame, frame) != frame) timeRemainingMS -= engine::clock::deltaTime();
  TimeRemaining = EndTime - now;
  if (TimeRemaining <= 0) {
    TimeRemaining = 0;
    if (InProc == Running) InProc = Complete;
  }
}

float MoonDataPhase1::GetCompleteProcess() const {
  if (TimeRemaining < 0) return 1;
  if (timeNeeded <= 0) return 1;
  return float(1.0 - timeRemainingMS / double(timeNeeded));
}

}  // namespace vellgard
