/*
 * Turns the realm's answers into typed event records. ReloadFromHashObject reads the general
 * fields of an event and, for a series, builds a child record per sub-event through the same
 * method, so series may nest. MergeFromDetailHashObject later adds what the detail answer brings:
 * the spending milestones, for that event type, and the criteria. The figures of a milestone are
 * worked out once, while it is loaded, from the totals read just before it.
 */
#include "events/EventCenterData.h"

#include <algorithm>

#include "core/Global.h"

namespace vellgard::eventCenter {

// The totals and the spend type must be read before the rewards, because AddReward derives its
// figures from them. Rewards are appended to what is there, so this expects a fresh object, which
// MergeFromSpendNGet supplies.
void SpendNGetData::ReloadFromHashObject(const Hash& obj) {
  if (!obj) return;
  spendGems = obj.child("spendGems").toInt();
  maxGems = obj.child("maxGems").toInt();
  repeatable = obj.child("repeatable").toInt() == 1;
  spendType = static_cast<SpendType>(obj.child("spendType").toInt());
  for (const auto& [key, reward] : obj.child("rewards")) {
    // The first character of the key is a prefix and the rest is the index the realm uses: "x3"
    // gives 3. A key with nothing after the prefix has no index and is passed over.
    if (key.size() < 2) continue;
    const int index = Global::INT32(key.substr(1));
    AddReward(reward.child("requireGems").toInt(), reward.child("itemId").toInt(), reward.child("claimCount").toInt(),
              index);
  }
  std::ranges::stable_sort(rewards, {}, &SpendNGetReward::requireGems);
}

void SpendNGetData::AddReward(int requireGems, int itemId, int claimCount, int index) {
  SpendNGetReward reward;
  reward.requireGems = requireGems;
  reward.itemId = itemId;
  reward.claimCount = claimCount;
  reward.rewardIndex = index;
  reward.showGems = spendType == INDIVIDUAL;
  reward.requirePercent = maxGems > 0 ? static_cast<float>(requireGems) / static_cast<float>(maxGems) : 0.0F;
  // Measured against the running round, not the whole sum: with maxGems 100 and spendGems 250 the
  // round stands at 50, so a reward at 50 is enabled and one at 80 is not.
  reward.enabled = CurrentGems() >= requireGems;
  reward.container = this;
  rewards.push_back(reward);
}

void SpendNGetData::ReduceClaimCount(int rewardIndex) {
  for (SpendNGetReward& reward : rewards)
    if (reward.rewardIndex == rewardIndex) reward.ReduceClaimCount();
}

// The part of the total that falls in the running round. With maxGems 100, a total of 250 gives
// 50, but 200 gives 100 and not 0, so a round just filled shows as full while CompleteTimes
// already counts 2. A total of 0 gives 0.
int SpendNGetData::CurrentGems() const {
  if (maxGems <= 0) return 0;
  const int rest = spendGems % maxGems;
  if (rest > 0) return rest;
  return spendGems > 0 ? maxGems : 0;
}

int SpendNGetData::CompleteTimes() const { return maxGems > 0 ? spendGems / maxGems : 0; }

float SpendNGetData::Progress() const {
  return maxGems > 0 ? static_cast<float>(CurrentGems()) / static_cast<float>(maxGems) : 0.0F;
}

SeriesData::SeriesData(const Hash& seriesObj) {
  int index = 0;
  for (const Hash& member : seriesObj.child("subEvent").values()) {
    auto record = std::make_shared<EventCenterData>();
    // An empty member still becomes a default record and takes a number, so if the second of three
    // is empty the third keeps eventIndex 3.
    if (member.size() > 0) record->ReloadFromHashObject(member);
    record->seriesEventData.eventIndex = ++index;
    members.push_back(std::move(record));
  }
}

void EventCenterData::ReloadFromHashObject(const Hash& obj) {
  if (!obj) return;
  eventId = obj.child("eventId").toInt();
  name = obj.child("name").toText();
  priority = obj.child("priority").toInt();
  image = obj.child("image").toText();
  scoreName = obj.child("scoreName").toText();
  eligible = !obj.child("ineligible").toBool();
  rewardProcessed = obj.child("status").toText() == "2";
  desc1 = obj.child("desc1").toText();
  desc2 = obj.child("desc2").toText();
  troopKillLevel = obj.child("troopKillLevel").toInt();
  startTime = obj.child("startTime").toLong();
  endTime = obj.child("endTime").toLong();
  rewardEndTime = obj.child("rewardEndTime").toLong();
  rewardType = obj.child("rewardType").toInt();
  prize = obj.child("prize").toInt();
  eventType = obj.child("eventType").toInt();
  seriesEventData.seriesId = obj.child("seriesId").toInt();
  // From here on a key the answer leaves out keeps the value the record already had, whereas the
  // fields above are overwritten on each reload.
  if (obj.has("isCrossWorld")) isCrossWorld = obj.child("isCrossWorld").toBool();
  if (obj.has("allianceOrIndividual")) allianceOrIndividual = obj.child("allianceOrIndividual").toInt();
  if (obj.has("crossWorldIneligible")) crossWorldIneligible = obj.child("crossWorldIneligible").toBool();
  if (obj.has("joinEvent")) joinEvent = obj.child("joinEvent").toBool();
  // Must follow the reading of eventType, on which it branches.
  ReloadFromHashObjectByType(obj);
}

void EventCenterData::ReloadFromHashObjectByType(const Hash& obj) {
  if (eventType == Constant::EventCenter::EventCenterType::EVENT_SERIES) seriesData = std::make_shared<SeriesData>(obj);
}

void EventCenterData::MergeFromDetailHashObject(const Hash& obj) {
  if (eventType == Constant::EventCenter::EventCenterType::EVENT_SPEND_N_GET) MergeFromSpendNGet(obj);
  MergeCriteria(obj);
}

void EventCenterData::MergeFromSpendNGet(const Hash& obj) {
  spendNGet = std::make_shared<SpendNGetData>();
  spendNGet->ReloadFromHashObject(obj);
}

void EventCenterData::MergeCriteria(const Hash& obj) {
  // An answer without criteria keeps the earlier list; one that has them replaces it whole, even
  // with an empty list when no entry has a type above 0.
  if (!obj.has("criteria")) return;
  auto list = std::make_shared<std::vector<EventCriterionData>>();
  for (const Hash& value : obj.child("criteria").values()) {
    EventCriterionData criterion{value.child("type").toInt(), value.child("valueMin").toLong(),
                                 value.child("valueMax").toLong(), value.child("valueCurrent").toLong()};
    if (criterion.type > 0) list->push_back(criterion);
  }
  criteriaData = std::move(list);
}

WorldBossConfigData::WorldBossConfigData(const Hash& obj) {
  Global::Log(fmt::format("world boss config ok={}", obj.child("ok").toBool()));
  Global::Log(fmt::format("world boss config eventId={}", obj.child("eventId").toInt()));
  Global::Log(fmt::format("world boss config scoreName={}", obj.child("scoreName").toInt()));
  Global::Log(fmt::format("world boss config glory_h={}", obj.child("glory_h").toInt()));
}

}  // namespace vellgard::eventCenter
