// The gear that the player has picked to hand in at one museum exchange, whether that exchange can be claimed with
// it, and the claims of events and artifacts.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "gear/Arm.h"

namespace vellgard {

class Artifact;
class EventEntity;

class GearExchangeMan : public SingletonCS<GearExchangeMan> {
 public:
  /// Sent once an exchange that the realm refused has had the bag read again: the museum reads its lists again.
  static constexpr char kReadAgain[] = "museumReadAgain";
  /// Gear table id: the unique ids of the player's arms chosen for it, in the order chosen.
  using SelectMap = std::map<int, std::vector<int>>;
  using Answered = std::function<void(const Hash&)>;

  void UpdateTargetEvent(const Shared<EventEntity>& eventEntity);
  void UpdateTargetArtifact(const Shared<Artifact>& artifact);
  Shared<EventEntity> TargetEvent;
  Shared<Artifact> TargetArtifact;

  void StoreExchangePlayerIdList(int gearGdsId, std::vector<int> playerIdList) {
    selectMap[gearGdsId] = std::move(playerIdList);
  }
  std::vector<int> GetSelectedGears(int gearGdsId) const;
  const SelectMap& GetSelectMap() const { return selectMap; }
  bool IsGearSelected(int gearGdsId, int gearPlayerId) const;
  void ClearSelection() { selectMap.clear(); }
  void ClearAll();

  static bool IsEventNeedExchangeGear(const EventEntity& eventEntity);
  static bool IsArtifactNeedExchangeGear(const Artifact& artifact);
  bool TargetEventNeedExchangeGear() const { return TargetEvent && IsEventNeedExchangeGear(*TargetEvent); }
  bool TargetArtifactNeedExchangeGear() const { return TargetArtifact && IsArtifactNeedExchangeGear(*TargetArtifact); }
  bool CanClaimEvent(const EventEntity& eventEntity) const;
  bool CanClaimTargetEvent() const;
  bool CanClaimArtifact(const Artifact& artifact) const;
  bool CanClaimTargetArtifact() const;
  /// A chosen arm that has been strengthened or has eaten others; the server decides on one it no longer knows.
  static bool AreSelectedGearsEnhancedOrUpgraded(const SelectMap& selectMap);

  void ClaimEvent(const Shared<EventEntity>& eventEntity, Answered callback);
  void ClaimGearEventAndProcess(const Shared<EventEntity>& eventEntity, Answered callback);
  void ClaimArtifact(const Shared<Artifact>& artifact, Answered callback);
  void ClaimGearArtifactAndProcess(const Shared<Artifact>& artifact, Answered callback);

  static void ClaimNormalEvent(const EventEntity& eventEntity, const Answered& callback);
  static void ClaimGearEvent(const EventEntity& eventEntity, const SelectMap& selectMap, const Answered& callback);
  static void ClaimNormalArtifact(const Artifact& artifact, const Answered& callback);
  static void ClaimGearArtifact(const Artifact& artifact, const SelectMap& selectMap, const Answered& callback);
  static std::map<int, std::string> GenerateIdStrMap(const SelectMap& selectMap);
  static void ShowConfirmDialog(std::function<void()> onOK);

 private:
  bool enoughChosen(int gearId, std::int64_t need) const;

  SelectMap selectMap;
};

class GearDataFactory {
 public:
  /// An arm that belongs to nobody, for showing a gear of the table.
  static Shared<Arm> CreateArm(int gearId);
};

}  // namespace vellgard
