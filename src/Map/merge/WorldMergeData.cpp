/*
 * Turns the realm's answer into merge plans sorted by start time, and keeps them up to date while
 * a screen holds them. Init fills the list and, unless the merge is already done, starts a loop
 * that reports the started plans once a second. A change of account goes out through WorldMergeMan
 * and alters the plan only after the realm has agreed.
 */
#include "Map/merge/WorldMergeData.h"

#include "Map/merge/WorldMergeMan.h"
#include "app/GameMain.h"
#include "core/CoHelper.h"

namespace vellgard::WorldMerge {
namespace {

Shared<WorldAccountInfo> readAccount(const Hash& record) {
  const auto account = makeShared<WorldAccountInfo>();
  account->worldId = record["serverId"].toInt();
  account->worldName = record["serverName"].toText();
  account->level = record["level"].toInt();
  account->might = record["might"].toLong();
  account->cityCount = record["cityCount"].toInt();
  account->allianceName = record["allianceName"].toText();
  account->displayName = record["displayName"].toText();
  return account;
}

Shared<MergeWorldGroup> readPlan(const Hash& record) {
  const auto plan = makeShared<MergeWorldGroup>();
  plan->planId = record["planId"].toInt();
  plan->mergeStartTime = record["starttime"].toLong();
  plan->targetWorld = readAccount(record["targetServer"]);
  const int choice = record["choice"].toInt();
  for (const Hash& entry : record["sourceServer"].values()) {
    // Should the realm list one world twice, the account that it lists last is the chosen one.
    const auto& account = plan->sourceWorldList.emplace_back(readAccount(entry));
    // The chosen account is the same object as the one in the list. SelectWorldPopup relies on
    // that when it compares pointers to mark the chosen row. If no id matches, sourceWorld stays
    // empty.
    if (account->worldId == choice) plan->sourceWorld = account;
  }
  for (const Hash& world : record["allServer"].values()) plan->allWorldList.push_back(readAccount(world));
  return plan;
}

}  // namespace

void MergeWorldGroup::UpdateSourceWorld(int sourceWorldId) {
  const auto found = std::ranges::find(sourceWorldList, sourceWorldId, &WorldAccountInfo::worldId);
  if (found != sourceWorldList.end()) sourceWorld = *found;
}

void RealWorldMergeData::Init(const Hash& answer) {
  mergeGroupList.clear();
  for (const Hash& plan : answer["mergeplan"].values()) mergeGroupList.push_back(readPlan(plan));
  std::ranges::stable_sort(mergeGroupList, {}, &MergeWorldGroup::mergeStartTime);
  // The data must already be held by a shared pointer when Init runs; otherwise the weak pointer
  // is empty and the loop ends before its first round.
  if (!WorldMergeMan::GetInstance().ForceRedirect())
    CoHelper::Instance().StartCo(CheckMergePlanStartTime(weak_from_this()));
}

Task RealWorldMergeData::CheckMergePlanStartTime(std::weak_ptr<RealWorldMergeData> data) {
  while (!data.expired()) {
    // The lock lasts only for this statement. Held across the wait, it would keep the data alive
    // and the loop would not end.
    data.lock()->announceStartedPlans();
    co_await engine::seconds(1);
  }
}

void RealWorldMergeData::announceStartedPlans() const {
  // The filter works on a copy, so started plans stay in mergeGroupList and are reported again in
  // the next round. A plan that starts at 1000 is first reported at 1001.
  Plans started = mergeGroupList;
  std::erase_if(started, [](const auto& plan) { return !plan->HasMergeStarted(GameMain::unixtime()); });
  if (!started.empty() && OnMergePlanStart) OnMergePlanStart(started);
}

void RealWorldMergeData::UpdateSourceWorld(int planId, int targetWorldId, int sourceWorldId) {
  // The lambda holds the data until the answer comes, even if the screen has closed. It looks the
  // plan up again by id, since another Init may have refilled the list meanwhile.
  const auto saved = [=, self = shared_from_this()](const Hash& answer) {
    const auto plan = std::ranges::find(self->mergeGroupList, planId, &MergeWorldGroup::planId);
    if (!answer["ok"].toBool() || plan == self->mergeGroupList.end()) return;
    (*plan)->UpdateSourceWorld(sourceWorldId);
    if (self->OnMergePlanUpdate) self->OnMergePlanUpdate(*plan);
  };
  WorldMergeMan::GetInstance().UpdateSourceWorld(targetWorldId, sourceWorldId, saved);
}

}  // namespace vellgard::WorldMerge
