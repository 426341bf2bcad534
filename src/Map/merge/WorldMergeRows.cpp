/*
 * Fills list rows from shared records: each OnDataChanged unboxes its item's data and writes it
 * into labels, either as plain text or through VistaLocalize, which works on a label's node. The
 * plan row keeps its record in a field, because its Update and its click need it after the fill.
 * The schedule row also clones one label per world from a prefab.
 */
#include "Map/merge/WorldMergeRows.h"

#include "Map/merge/WorldMergeMan.h"
#include "Views/Common/VistaLocalize.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "engine/panes/PaneLayout.h"

namespace vellgard::WorldMerge {

using Views::Common::VistaLocalize;

VG_DESCRIBE(MergeListItem) {}

VG_DESCRIBE(MergePlanListItem) {
  VG_FIELDS(buttonSelect, labelStartTime, labelStartsIn, labelTargetWorld, labelTargetWorldName, labelSourceWorldName);
  VG_MESSAGES(OnClick);
}

VG_DESCRIBE(SelectWorldListItem) {
  VG_FIELDS(labelLevel, labelMight, labelCityCount, labelAlliance, labelWorldName, labelName, toggle);
  VG_MESSAGES(OnClick);
}

VG_DESCRIBE(MergeScheduleListItem) { VG_FIELDS(labelStartTime, labelTargetWorldName, sourceWorldPrefab, sourceList); }

void MergePlanListItem::OnDataChanged() {
  plan = itemData().as<Shared<MergeWorldGroup>>();
  labelSourceWorldName->text =
      plan->sourceWorld ? plan->sourceWorld->worldName : Datas::getArString("ServerMerge.None");
  labelTargetWorldName->text = plan->targetWorld->worldName;
  VistaLocalize::TrySetLocalizeParameters(&labelTargetWorld->node(),
                                          {"[00ff00]" + plan->targetWorld->worldName + "[-]"});
  // Decided at fill time, so a later change of ForceRedirect() shows only after the row is filled
  // again.
  for (const auto& label : {labelStartTime, labelStartsIn})
    label->node().setActive(!WorldMergeMan::GetInstance().ForceRedirect());
}

void MergePlanListItem::Update() {
  if (plan) labelStartTime->text = Global::timeFormatStrPlus(plan->mergeStartTime - GameMain::unixtime());
}

void SelectWorldListItem::OnDataChanged() {
  const auto account = itemData().as<Shared<WorldAccountInfo>>();
  const auto append = [](PaneLabel& caption, const auto& value) {
    VistaLocalize::TrySetContentSuffix(&caption.node(), fmt::to_string(value));
  };
  append(*labelLevel, account->level);
  append(*labelMight, Global::NumFormat(account->might));
  append(*labelCityCount, account->cityCount);
  append(*labelAlliance, account->allianceName.empty() ? Datas::getArString("Alliance.None") : account->allianceName);
  append(*labelName, account->displayName);
  labelWorldName->text = account->worldName;
}

void MergeScheduleListItem::OnDataChanged() {
  constexpr std::size_t kColumns = 2;
  const auto plan = itemData().as<Shared<MergeWorldGroup>>();
  labelTargetWorldName->text = plan->targetWorld->worldName;
  VistaLocalize::TrySetLocalizeParameters(&labelStartTime->node(), {Global::DateTime(plan->mergeStartTime)});

  // A row can be filled more than once, so the entries of the previous plan go first.
  for (Node* entry : sourceList->sortedChildren()) engine::destroy(entry);
  const auto& worlds = plan->allWorldList;
  // Rounds up to whole lines of two: five worlds give 5 + 5 % 2 = 6 entries, the sixth with an
  // empty text.
  for (std::size_t i = 0; i < worlds.size() + worlds.size() % kColumns; ++i) {
    PaneLabel& entry = engine::clone(*sourceWorldPrefab, &sourceList->node());
    entry.text = i < worlds.size() ? worlds[i]->worldName : "";
    // Stripes by line, not by entry: 0 and 1 lose their background, 2 and 3 keep it, 4 and 5 lose
    // it.
    if (i / kColumns % 2 == 0) entry.style.normal.background = {};
  }
  sourceList->reposition();
}

}  // namespace vellgard::WorldMerge
