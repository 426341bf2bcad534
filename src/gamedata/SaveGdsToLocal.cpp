/*
 * Hands downloaded tables to one background thread, which saves them in turn, and completes the
 * finished ones on the main thread. A job moves from `waiting_` to `written_`, and one queued
 * callback then empties `written_`. `mutex_` guards both queues and `isWrite`, but is released
 * during each save so that the main thread can go on queueing.
 */
#include "gamedata/SaveGdsToLocal.h"

#include "core/CallBackUiThread.h"
#include "engine/runtime/Log.h"

namespace vellgard {

SaveGdsToLocal& SaveGdsToLocal::GetInstance() {
  static SaveGdsToLocal instance;
  return instance;
}

void SaveGdsToLocal::Init() {
  // Pending work goes before the flags are cleared, so that no completion from the earlier session
  // can set a flag again afterwards.
  GetInstance().discardPending();
  for (auto* flag : {&loadCompleteStr,
                     &loadCompleteGds,
                     &loadCompletePve,
                     &loadCompleteElitePve,
                     &loadCompleteEpicPve,
                     &loadCompleteTroop,
                     &loadCompleteBuilding,
                     &loadCompleteMystry,
                     &loadCompleteCustomChest,
                     &loadCompleteGear,
                     &loadCompleteGearSkill,
                     &loadCompleteGearLevelUp,
                     &loadCompleteGearEnhance,
                     &loadCompleteGearSys,
                     &loadCompleteAllianceBoss,
                     &loadCompleteJewel,
                     &loadCompleteKnightSkill,
                     &loadCompleteMountGDS,
                     &loadCompleteMountGearGDS,
                     &loadCompleteDragonGDS,
                     &loadCompleteSuitGDS,
                     &loadCompletePersonalBossConfigGDS,
                     &loadCompletePersonalBossLevelGDS,
                     &loadCompleteRallyBossConfigGDS,
                     &loadCompleteRallyBossLevelGDS,
                     &loadCompletemountAdvanceGDS})
    *flag = false;
}

void SaveGdsToLocal::SaveGds(TableSource table, GdsInfo info) {
  {
    const std::lock_guard lock(mutex_);
    waiting_.push_back({std::move(table), std::move(info)});
    // A set `isWrite` means that the running writer will take this lock again before it stops, and
    // so finds the new job.
    if (std::exchange(isWrite, true)) return;
  }
  // The last writer may have ended without being joined, and assigning to a joinable `std::thread`
  // terminates the program.
  finishWriting();
  writer_ = std::thread([this] { writeAll(); });
}

void SaveGdsToLocal::finishWriting() {
  if (writer_.joinable()) writer_.join();
}

void SaveGdsToLocal::discardPending() {
  {
    const std::lock_guard lock(mutex_);
    waiting_.clear();
  }
  // With the writer joined, `written_` needs no lock. A callback still queued then finds it empty
  // and does nothing.
  finishWriting();
  written_.clear();
}

void SaveGdsToLocal::writeAll() {
  std::unique_lock lock(mutex_);
  while (!waiting_.empty()) {
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    job.isCached = SaveGdsFiles(job);
    lock.lock();
    // One callback serves every table finished by the time it runs.
    if (written_.empty()) CallBackUiThread::GetInstance().AddQueue([this] { SaveGdsVersion(); });
    written_.push_back(std::move(job));
  }
  // Still under the lock that saw `waiting_` empty, so `SaveGds` cannot slip in a job that nobody
  // takes.
  isWrite = false;
}

bool SaveGdsToLocal::SaveGdsFiles(const Job& job) {
  constexpr std::size_t kLongestReason = 200;  // A syntax error quotes the whole table.
  try {
    return job.table.storage.save(job.info);
  } catch (const std::exception& failure) {
    engine::log::warning("The downloaded table {} is unusable: {}", job.table.key,
                         std::string_view(failure.what()).substr(0, kLongestReason));
    return false;
  }
}

void SaveGdsToLocal::SaveGdsVersion() {
  std::unique_lock lock(mutex_);
  // Once the batch is taken, the next table to finish finds `written_` empty and queues a new
  // callback.
  const std::deque<Job> finished = std::exchange(written_, {});
  lock.unlock();
  for (const Job& job : finished) {
    engine::log::contain("Completing the table " + job.table.key, [&job] {
      if (!job.isCached) return job.table.useLocalCopy();
      job.table.version.store(job.info);
      job.table.complete();
    });
  }
}

}  // namespace vellgard
