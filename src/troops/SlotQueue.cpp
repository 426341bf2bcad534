/*
 * Runs a queue of timed orders for each city, held in two forms: slots in the seed, with start
 * "ticker" and end "eta", and `records`, which the menus watch. A slot is busy while its end lies
 * in the future, so no status field is consulted. SynDataWithSeed rebuilds the records from the
 * current city's slots, and UpdateData counts them down and retires those that are over. Code that
 * changes slots must synchronise or adjust the records too, or the two drift apart.
 */
#include "troops/SlotQueue.h"

#include <algorithm>

#include "app/CurrentCity.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "city/Building.h"
#include "core/Global.h"
#include "troops/TroopRules.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {
namespace {

constexpr int kRefreshesThatCheckQuests = 2;
constexpr float kRefreshDelay = 3;
/// How long ago a cancelled order is said to have ended.
constexpr int kCancelledAgo = 10;

double startOf(const Hash& slot) { return Global::parseTime(slot.child("ticker")); }
double endOf(const Hash& slot) { return Global::parseTime(slot.child("eta")); }
/// Far enough from the ends of 64 bits for times to be added and subtracted.
std::int64_t wholeSeconds(const Hash& time) { return std::clamp<std::int64_t>(time.toLong(), 0, 1LL << 53); }
double now() { return static_cast<double>(GameMain::unixtime()); }

// Shifts both ends, so the order keeps its length.
void moveEarlier(const Hash& slot, double seconds) {
  slot.setLeaf("ticker", startOf(slot) - seconds);
  slot.setLeaf("eta", endOf(slot) - seconds);
}

}  // namespace

Hash SlotQueue::slotsOf(int cityId) const {
  return GameMain::getSeed().child(kind.table).child(fmt::format("c{}", cityId));
}

std::vector<Hash> SlotQueue::emptySlots(int cityId) const {
  auto found = slots(cityId);
  std::erase_if(found, [](const Hash& slot) { return endOf(slot) > now(); });
  return found;
}

// The unfinished slot that ends first, or a null Hash if there is none. It may not have started
// yet. With ends at 500 and 800 and the time at 600, it is the second.
Hash SlotQueue::current(int cityId) const {
  Hash first;
  for (const Hash& slot : slots(cityId))
    if (endOf(slot) > now() && (!first || endOf(slot) < endOf(first))) first = slot;
  return first;
}

// Pulls a head that would start later forward to now: at 1000, an order from 1040 to 1100 becomes
// 1000 to 1060. Nothing is left ahead of it to wait for.
void SlotQueue::startDueHead(int cityId) {
  const Hash first = current(cityId);
  if (first && startOf(first) > now()) moveEarlier(first, startOf(first) - now());
}

std::vector<Hash> SlotQueue::queuedSlots(int cityId) const {
  const Hash running = current(cityId);
  auto waiting = slots(cityId);
  std::erase_if(waiting, [&](const Hash& slot) { return slot == running || endOf(slot) <= now(); });
  return waiting;
}

std::vector<Hash> SlotQueue::queuedSlotsSorted(int cityId) const {
  auto waiting = queuedSlots(cityId);
  std::ranges::stable_sort(waiting, {}, endOf);
  return waiting;
}

// Each building allows one order, running or waiting: with three buildings, one running and two
// waiting leave no room. A queue without a building has no limit.
bool SlotQueue::enoughCapacity() const {
  if (!kind.building) return true;
  const int city = currentCity();
  const auto taken = std::ssize(queuedSlots(city)) + (current(city) ? 1 : 0);
  return taken < Building::instance().getCountForType(*kind.building, city);
}

Hash SlotQueue::nextEmpty() const {
  const auto empty = emptySlots(currentCity());
  return empty.empty() ? Hash() : empty.front();
}

Hash SlotQueue::updateSlot(int slotId, const Hash& slotData) const {
  return updateSlotWithCityID(slotId, slotData, currentCity());
}

// Creates the table, city and slot where they are missing, then merges: keys that slotData does
// not mention keep their old values.
Hash SlotQueue::updateSlotWithCityID(int slotId, const Hash& slotData, int cityId) const {
  const Hash slot = GameMain::getSeed().ensure(kind.table).ensure(fmt::format("c{}", cityId)).ensure(keyOf(slotId));
  slot.setLeaf("id", slotId);
  for (const auto& [key, value] : slotData) slot.set(key, value);
  UpdateSeed::noteOwnQueueWrite();
  return slot;
}

void SlotQueue::addSlot(int slotId, int cityId) const {
  // The old slot is removed first, because the merge in updateSlotWithCityID would otherwise keep
  // its leftover keys. With an end of 0 the new slot counts as empty.
  if (const Hash city = slotsOf(cityId)) city.remove(keyOf(slotId));
  const Hash blank{{"eta", 0}, {"needed", 0}, {"progress", 0}, {"quant", 0}, {"status", 0}, {"ticker", 0}};
  if (kind.classType == TreatingQueue)
    blank.set("treatTroops", Hash::make());
  else
    blank.set("type", 0);
  updateSlotWithCityID(slotId, blank, cityId);
}

// The slot id is ignored: the city's whole queue moves, so waiting orders keep their place behind
// the running one. Records move as well, and UpdateData then recomputes the time remaining.
void SlotQueue::SpeedUp(int, std::int64_t reduceTime, int cityId) {
  UpdateSeed::noteOwnQueueWrite();
  for (const Hash& slot : slots(cityId)) moveEarlier(slot, static_cast<double>(reduceTime));
  for (const auto& record : records) {
    if (record->cityId != cityId) continue;
    record->startTime -= reduceTime;
    record->endTime -= reduceTime;
  }
}

void SlotQueue::stopSlotId(int slotId, int cityId) {
  const Hash stopped = getSlot(slotId, cityId);
  if (!stopped) return;
  UpdateSeed::noteOwnQueueWrite();
  const double end = endOf(stopped);
  // The time the order would still have used, worked out before its end is overwritten. At 1000, a
  // running order from 900 to 1100 frees 100, and a waiting one from 1100 to 1400 frees its full
  // 300. Orders starting at or after its end move up by that much.
  const double freed = std::max(0.0, end - std::max(startOf(stopped), now()));
  stopped.setLeaf("eta", GameMain::unixtime() - kCancelledAgo);
  for (const Hash& slot : slots(cityId))
    if (slot != stopped && startOf(slot) >= end) moveEarlier(slot, freed);

  const auto record = find(slotId);
  if (!record || record->cityId != cityId) return;
  // The record is marked as over before it leaves the list, for whoever still holds it.
  record->endTime = GameMain::unixtime() - kCancelledAgo;
  record->timeRemaining = 0;
  std::erase(records, record);
  rebuildAfterRemoval();
  MenuMgr::Instance().UpdateData();
}

Shared<SlotItem> SlotQueue::find(int slotId) const {
  const auto found = std::ranges::find_if(records, [&](const auto& record) { return record->id == slotId; });
  return found == records.end() ? Shared<SlotItem>() : *found;
}

// Works for any city and leaves the seed alone, as the shift is made on a freshly parsed item.
Shared<SlotItem> SlotQueue::FirstByCityId(int cityId) const {
  const Hash running = current(cityId);
  if (!running) return {};
  const auto item = ParseQueue(running, cityId);
  // Read as it will be once its city's queue is synchronised: an order with nothing before it has started.
  if (const auto early = item->startTime - GameMain::unixtime(); early > 0) {
    item->startTime -= early;
    item->endTime -= early;
    item->timeRemaining = item->endTime - GameMain::unixtime();
  }
  return item;
}

Shared<SlotItem> SlotQueue::ParseQueue(const Hash& slot, int cityId) const {
  const auto item = makeShared<SlotItem>();
  item->id = slot["id"].toInt();
  item->cityId = cityId;
  item->classType = kind.classType;
  item->itemType = slot["type"].toInt();
  item->quant = slot["quant"].toInt();
  item->canCancel = slot["canCancel"].toInt() == 1;
  item->startTime = wholeSeconds(slot["ticker"]);
  item->endTime = wholeSeconds(slot["eta"]);
  // Derived from the two times; the slot's own "needed" is not read.
  item->needed = item->endTime - item->startTime;
  item->timeRemaining = item->endTime - GameMain::unixtime();
  describe(*item, slot);
  return item;
}

void SlotQueue::SynDataWithSeed() {
  const int city = currentCity();
  // Must come before the slots are read, so that the records show the head as started.
  startDueHead(city);
  auto busy = queuedSlotsSorted(city);
  if (const Hash running = current(city)) busy.insert(busy.begin(), running);

  Items rebuilt;
  for (const Hash& slot : busy) {
    auto item = ParseQueue(slot, city);
    // In a chained queue, an order may not start before the previous one ends. After an end of
    // 1100, a slot from 1050 to 1250 is recorded as 1100 to 1300. The seed itself keeps its times.
    if (kind.chained && !rebuilt.empty() && item->startTime < rebuilt.back()->endTime) {
      item->startTime = rebuilt.back()->endTime;
      item->endTime = item->startTime + item->needed;
    }
    // Whoever holds the order's record, such as an open speed-up window, goes on seeing it count down.
    if (const auto known = find(item->id); known && known->cityId == city) {
      *known = *item;
      item = known;
    }
    rebuilt.push_back(item);
  }
  // An order of this city that the seed no longer holds ended elsewhere, as by the ruler's other device: whoever still
  // holds its record sees it over, so that an open speed-up window closes rather than offer to shorten it.
  for (const auto& record : records)
    if (record->cityId == city && std::ranges::find(rebuilt, record) == rebuilt.end()) {
      record->endTime = std::min(record->endTime, GameMain::unixtime());
      record->timeRemaining = 0;
    }
  // From here on the list holds the current city's orders alone; records of other cities drop out
  // unchanged.
  records = std::move(rebuilt);
}

void SlotQueue::rebuildAfterRemoval() {
  // With no record left there is neither a synchronisation nor a progress update.
  if (records.empty()) return;
  SynDataWithSeed();
  if (kind.classType == TreatingQueue)
    MenuMgr::Instance().UpdateTreatProgress();
  else
    MenuMgr::Instance().UpdateTrainProgress();
}

bool SlotQueue::endedElsewhere() {
  // Each call covers the span since the last one, open at its start and closed at its end, so an
  // end is noticed once: looks at 100 and 105 catch an end at 103. The first call has no span and
  // reports nothing.
  const double since = std::exchange(lastLook, now());
  if (since <= 0) return false;
  const std::string here = fmt::format("c{}", currentCity());
  bool ended = false;
  for (const auto& [city, citySlots] : GameMain::getSeed().child(kind.table)) {
    if (city == here) continue;
    // A cancelled order is made to have ended some seconds ago, so it is not taken for one that ran out.
    for (const Hash& slot : citySlots.values())
      if (const double end = endOf(slot); end > since && end <= lastLook) ended = true;
  }
  return ended;
}

void SlotQueue::UpdateData() {
  for (const auto& record : records) {
    record->timeRemaining = std::max<std::int64_t>(0, record->endTime - GameMain::unixtime());
    if (record->timeRemaining == 0) onFinished(*record);
  }
  // Asked on every pass, even when an order here has ended, so that lastLook keeps moving.
  const bool elsewhere = endedElsewhere();
  if (std::erase_if(records, [](const auto& record) { return record->timeRemaining == 0; }) == 0) {
    // The troops of an order that ran out in another city come with a refresh as well, though nothing here shows it.
    if (elsewhere) {
      UpdateSeed::instance().followCheckQuest(kRefreshesThatCheckQuests);
      GameMain::instance().seedUpdateAfterQueueInTime(false, kRefreshDelay);
    }
    return;
  }

  UpdateSeed::instance().followCheckQuest(kRefreshesThatCheckQuests);
  // The next order is moved up to start now before the menus are told. Several orders ending in
  // one pass share one notification, sound and refresh.
  rebuildAfterRemoval();
  MenuMgr::Instance().sendNotification(kind.classType == TreatingQueue ? "treat_complete" : "train_complete");
  MenuMgr::Instance().UpdateData();
  SoundMgr::instance().PlayEffect("end_construction");
  GameMain::instance().seedUpdateAfterQueueInTime(false, kRefreshDelay);
}

}  // namespace vellgard
