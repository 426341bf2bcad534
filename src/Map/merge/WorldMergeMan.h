// The merging of this world into another: its state, and the way from the HUD's button to the new world.
#pragma once

#include "core/HashObject.h"

namespace vellgard::WorldMerge {

enum class WorldMergeStatus { Close, BeforeMerge, AfterMerge };

class IWorldMergeNet {
 public:
  using Answered = std::function<void(const Hash&)>;
  virtual ~IWorldMergeNet() = default;
  virtual void RequestInfo(Answered callback) = 0;
  virtual void UpdateSourceWorld(int targetWorldId, int sourceWorldId, Answered callback) = 0;
  /// Signs up there and restarts.
  virtual void JumpToWorld(int worldId) = 0;
};

/// It outlives restarts; the next seed overwrites its state.
class WorldMergeMan {
 public:
  static WorldMergeMan& GetInstance();

  /// Without the node there is no merge.
  void UpdateSeed(const Hash& dataInSeed);
  WorldMergeStatus Status() const { return status; }
  /// The merge is done, and the player must choose an account before playing on.
  bool ForceRedirect() const { return status == WorldMergeStatus::AfterMerge; }
  std::string GetFormattedTimeLeft() const;
  void OpenWorldMergeMenu(bool pushWorldList);
  void UpdateSourceWorld(int targetWorldId, int sourceWorldId, IWorldMergeNet::Answered callback) {
    worldMergeNet->UpdateSourceWorld(targetWorldId, sourceWorldId, std::move(callback));
  }
  void JumpToWorld(int worldId) { worldMergeNet->JumpToWorld(worldId); }

  bool ShowButtonGfx = true;  ///< Until the HUD's button is first tapped.

 private:
  WorldMergeMan();

  std::unique_ptr<IWorldMergeNet> worldMergeNet;
  WorldMergeStatus status = WorldMergeStatus::Close;
  std::int64_t timeToMerge = 0;
};

}  // namespace vellgard::WorldMerge
