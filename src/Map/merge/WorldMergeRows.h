// The rows of the merge screens: a plan, one of the player's accounts, and a plan's worlds.
#pragma once

#include "Map/merge/WorldMergeData.h"
#include "Views/Common/VistaScrollView.h"

namespace vellgard::WorldMerge {

/// They all compare equal, so a list keeps them in the order in which they were added.
class MergeListItem : public Views::Common::VistaScrollViewItem {
  VG_CLASS(MergeListItem, Views::Common::VistaScrollViewItem)

  int CompareTo(const VistaScrollViewItem&) const override { return 0; }
};

class MergePlanListItem : public MergeListItem {
  VG_CLASS(MergePlanListItem, MergeListItem)

  void OnDataChanged() override;
  void Update() override;
  void OnClick() { onClicked(plan); }

  Shared<MergeWorldGroup> plan;
  std::function<void(Shared<MergeWorldGroup>)> onClicked;

 private:
  Ref<PaneButton> buttonSelect;
  Ref<PaneLabel> labelStartTime, labelStartsIn, labelTargetWorld, labelTargetWorldName, labelSourceWorldName;
};

class SelectWorldListItem : public MergeListItem {
  VG_CLASS(SelectWorldListItem, MergeListItem)

  void OnDataChanged() override;
  void SetSelected(bool selected) { toggle->on = selected; }
  void OnClick() { onClicked(itemData().as<Shared<WorldAccountInfo>>()); }

  std::function<void(Shared<WorldAccountInfo>)> onClicked;

 private:
  Ref<PaneLabel> labelLevel, labelMight, labelCityCount, labelAlliance, labelWorldName, labelName;
  Ref<PaneButton> toggle;
};

class MergeScheduleListItem : public MergeListItem {
  VG_CLASS(MergeScheduleListItem, MergeListItem)

  void OnDataChanged() override;

 private:
  Ref<PaneLabel> labelStartTime, labelTargetWorldName, sourceWorldPrefab;
  Ref<engine::PaneLayout> sourceList;
};

}  // namespace vellgard::WorldMerge
