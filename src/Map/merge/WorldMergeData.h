// The plans by which worlds are merged, and the account that the player has chosen to carry through each.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard::WorldMerge {

/// One of the player's accounts; or, with only the first two fields, a world.
struct WorldAccountInfo : engine::Record {
  int worldId = 0;
  std::string worldName;
  int level = 0;
  std::int64_t might = 0;
  int cityCount = 0;
  std::string allianceName, displayName;
};

struct MergeWorldGroup : engine::Record {
  bool HasMergeStarted(std::int64_t now) const { return mergeStartTime < now; }
  /// An id that is none of the player's accounts changes nothing.
  void UpdateSourceWorld(int sourceWorldId);

  int planId = 0;
  std::int64_t mergeStartTime = 0;
  std::vector<Shared<WorldAccountInfo>> sourceWorldList, allWorldList;
  Shared<WorldAccountInfo> targetWorld;
  Shared<WorldAccountInfo> sourceWorld;  ///< Empty until one is chosen.
};

/// Made anew each time that the merge screen opens. Its events go to the pane that is showing it.
class WorldMergeData : public engine::Record {
 public:
  using Plans = std::vector<Shared<MergeWorldGroup>>;

  virtual void Init(const Hash& answer) = 0;
  virtual void UpdateSourceWorld(int planId, int targetWorldId, int sourceWorldId) = 0;

  Plans mergeGroupList;  ///< The soonest first.
  std::function<void(const Shared<MergeWorldGroup>&)> OnMergePlanUpdate;
  /// Every second, with all plans whose time has come.
  std::function<void(const Plans&)> OnMergePlanStart;
};

class RealWorldMergeData : public WorldMergeData, public std::enable_shared_from_this<RealWorldMergeData> {
 public:
  void Init(const Hash& answer) override;
  void UpdateSourceWorld(int planId, int targetWorldId, int sourceWorldId) override;

 private:
  /// Ends when no screen holds the data any more.
  static Task CheckMergePlanStartTime(std::weak_ptr<RealWorldMergeData> data);
  void announceStartedPlans() const;
};

}  // namespace vellgard::WorldMerge
