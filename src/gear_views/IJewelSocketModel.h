// What the jewel screens know of the sockets of arms, and what they hear of changes.
#pragma once

#include <cstdint>
#include <vector>

namespace vellgard {

class IJewelContainerModel;

class IJewelSocketModelObserver {
 public:
  virtual ~IJewelSocketModelObserver() = default;
  virtual void OnGearSocketInfoChanged(int gearId, const std::vector<int>& socketInfo) {}
  virtual void OnRemoveCanceled(int socketIndex) {}
  virtual void OnUnlockCanceled(int socketIndex) {}
  virtual void OnEmbedCanceled(int socketIndex) {}
  virtual void OnConsumerCountUpdate(int itemId, int currentCount) {}
  virtual void OnStarsilverCountUpdate(std::int64_t currentCount) {}
};

class IJewelSocketModel {
 public:
  virtual ~IJewelSocketModel() = default;
  /// Throws when another container is registered.
  virtual void RegisterContainerModel(IJewelContainerModel* container) = 0;
  virtual void UnRegisterContainerModel(IJewelContainerModel* container) = 0;
  /// A copy of the arm's six sockets: a jewel id, the empty value or the locked one.
  virtual std::vector<int> GetJewelSockets(int armId) = 0;
  virtual void EmbedJewelInSocket(int gearId, int socketIndex, int jewelId) = 0;
  virtual void RemoveAllJewelFromSocket(int gearId, int totalstarsilver) = 0;
  virtual void RemoveJewelFromSocket(int gearId, int socketIndex, bool useStarsilver) = 0;
  virtual void UnlockJewelSocket(int gearId, int socketIndex, bool useStarsilver) = 0;
  virtual int GetUnlockConsumerExpense(int socketIndex) = 0;
  virtual int GetUnlockStarsilverExpense(int socketIndex) = 0;
  virtual void RemoveGearSocket(int gearId) = 0;
  virtual void RegisterObserver(IJewelSocketModelObserver* observer) = 0;
  virtual void RemoveObserver(IJewelSocketModelObserver* observer) = 0;
  virtual int GetPlayerRuneCount() = 0;
  virtual int GetPlayerDrillCount() = 0;
  virtual int GetPlayerCirDrillCount() = 0;
  virtual std::int64_t GetPlayerStarsilverCount() = 0;
};

}  // namespace vellgard
