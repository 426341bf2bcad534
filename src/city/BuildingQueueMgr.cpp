/*
 * Keeps the timed constructions of all cities in one list and carries each from start to end. Jobs
 * arrive as arrays from the seed or the realm, are parsed into shared elements and added. Each
 * tick counts them down, and one whose time is up goes to finish(), which updates the buildings
 * before it tells the view, the menus and the tutorial. An element leaves the list before finish()
 * runs, so it cannot end twice. Cancelling, alliance help and the realm's answers change the times
 * on the shared element itself.
 */
#include "city/BuildingQueueMgr.h"

#include "app/CurrentCity.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "city/Building.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/Text.h"
#include "economy/BuffAndAlert.h"
#include "economy/Resource.h"
#include "tutorial/first_time/FTEMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {
namespace {

constexpr int kUnprotectedCastleLevel = 5;

bool isCurrentCity(int cityId) { return currentCity() == cityId; }

}  // namespace

std::int64_t BuildingQueueMgr::wholeSeconds(const Hash& time) {
  constexpr std::int64_t kFarFuture = std::int64_t{1} << 40;
  // A negative time becomes 0, and the upper bound of 2^40 seconds leaves sums and differences of
  // such times far inside 64 bits.
  return std::clamp<std::int64_t>(Global::INT64(Value(Global::parseTime(time))), 0, kFarFuture);
}

void BuildingQueueMgr::init(const Hash& playerSeed) {
  constexpr std::string_view kCityPrefix = "city";
  seed = playerSeed;
  elements.clear();
  // The keys carry the city id after the prefix: "city12" gives 12. A job without a slot is looked
  // up among the buildings, so those must be known by now.
  for (const auto& [cityKey, queue] : seed.child("queue_con"))
    for (const Hash& fields : queue.values()) add(Value(Text::substring(cityKey, kCityPrefix.size())).toInt(), fields);
}

BuildingQueueMgr::Element BuildingQueueMgr::parseQueue(int cityId, const Hash& fields) const {
  const Element element = makeShared<QueueElement>();
  element->cityId = cityId;
  element->itemType = fields[Type].toInt();
  element->itemName = nameOfBuilding(element->itemType);
  element->level = fields[Level].toInt();
  element->lastLevel = fields[LastLevel].toInt();
  element->id = fields[BuildingId].toInt();
  element->startTime = wholeSeconds(fields[Start]);
  element->endTime = wholeSeconds(fields[End]);
  element->progress = fields[Progress].toInt();
  element->help_cur = fields[HelpReceived].toInt();
  element->help_max = fields[HelpAllowed].toInt();
  // Without a slot in the array, the building's id leads to it. If that finds nothing, the slot is
  // -1 and the element is dropped below.
  element->slotId = fields[Slot].hasValue() ? fields[Slot].toInt() : getBuildingSlotIdById(cityId, element->id);
  element->calcRemainingTime();
  return element->slotId < 0 ? Element() : element;
}

int BuildingQueueMgr::getBuildingSlotIdById(int cityId, int buildingId) const {
  const Hash record = Building::instance().getBuildingObjById(keyOfCity(cityId), buildingId);
  return record ? record[Building::Slot].toInt() : -1;
}

bool BuildingQueueMgr::add(int cityId, const Hash& fields) {
  const Element element = parseQueue(cityId, fields);
  if (!element) return false;
  // One whose time is up only waits for its tick; the server has already let the next one begin.
  if (element->needed > 0 && running(cityId)) return false;
  elements.push_back(element);
  // Only the city on view has something to show; in other cities the construction starts silently.
  if (isCurrentCity(cityId))
    GameMain::instance().onBuildingStart(element->slotId, element->itemType, element->level, element);
  return true;
}

// Unlike first(), this passes over an element whose end time has come but which still stands in
// the list.
BuildingQueueMgr::Element BuildingQueueMgr::running(int cityId) const {
  for (const Element& element : elements)
    if (element->cityId == cityId && element->endTime > GameMain::unixtime()) return element;
  return {};
}

bool BuildingQueueMgr::takeRealms(int cityId, const Hash& jobs, const Hash& buildings) {
  const std::vector<Hash> listed = jobs.values();
  const Hash job = listed.empty() ? Hash() : listed.front();
  const Element realms = job ? parseQueue(cityId, job) : Element();
  // A job is the same only if id, slot and target all agree: raising one building to 6 and then to
  // 7 are two jobs. With no job from the realm, nothing matches, and a running one is ended below.
  const auto isTheRealms = [&](const Element& element) {
    return realms && element->id == realms->id && element->slotId == realms->slotId && element->level == realms->level;
  };
  const std::vector<Element> held = getCityQueue(cityId);
  if (const auto same = std::ranges::find_if(held, isTheRealms); same != held.end()) {
    // The other device may have sped it up, or the alliance helped.
    if (!(*same)->takeTimesOf(*realms)) return false;
    if ((*same)->timeRemaining < 1) update();
    return true;
  }

  bool changed = false;
  // Has to come before the add below, since add() turns away a timed job while another is still
  // running in the city.
  if (const Element ended = running(cityId)) {
    endAsTheRealmHas(ended, buildings);
    update();
    changed = true;
  }
  // One whose end has passed the realm ends at once; there is nothing left to show of it.
  if (realms && realms->endTime > GameMain::unixtime()) {
    // A new building stands on its plot from the start, as one begun here does.
    const bool isNew = !Building::instance().recordAt(realms->slotId, cityId);
    changed |= add(cityId, job);
    if (isNew) Building::instance().writeRecord(cityId, realms->slotId, realms->itemType, 0, realms->id);
  }
  return changed;
}

void BuildingQueueMgr::endAsTheRealmHas(const Element& element, const Hash& buildings) {
  if (buildings) {
    const Hash standing = buildings.child(fmt::format("pos{}", element->slotId));
    // For an upgrade from 5 to 6, a record at 6 means finished; one at 5 sets the target back to
    // 5, which finish() then writes. For a tear-down, finished means that no record is left.
    // Without any building records the job counts as finished at its target.
    const bool isFinished = element->level > 0 ? standing && Building::levelOf(standing) == element->level : !standing;
    // Called off: an upgrade or a tear-down leaves the building as it was, and a new building goes.
    if (!isFinished) element->level = standing ? Building::levelOf(standing) : 0;
  }
  element->endTime = GameMain::unixtime();
  element->timeRemaining = 0;
  // The answer that tells of the end brought the stores as the realm left them, with a tear-down's refund.
  std::erase(elements, element);
  finish(element, RefundCounted::ByTheRealm);
}

void BuildingQueueMgr::update() {
  // Goes through a copy, because erasing, and whatever finish() sets off, may change the list. The
  // count from std::erase makes sure that an element already removed during the loop is not
  // finished again.
  for (const Element& element : std::vector(elements)) {
    if (element->timeRemaining >= 1)
      element->calcRemainingTime();
    else if (std::erase(elements, element) > 0)
      finish(element, RefundCounted::Here);
  }
}

void BuildingQueueMgr::finish(const Element& element, RefundCounted refund) {
  const QueueElement& ended = *element;
  Building& buildings = Building::instance();
  SoundMgr::instance().PlayEffect("end_construction");
  // A target above 0 is written as the building's new level, and 0 removes it. The refund depends
  // on the level in the record, so it is worked out before BuildDestroyed. If the record is
  // already gone, there is neither refund nor removal.
  if (ended.level > 0) {
    buildings.writeRecord(ended.cityId, ended.slotId, ended.itemType, ended.level, ended.id);
  } else if (const Hash record = buildings.recordAt(ended.slotId, ended.cityId)) {
    // The realm gave the refund at the end, which an answer from before it will not know of.
    if (refund == RefundCounted::Here) {
      const Resource::ChangesAt atTheEnd(Resource::instance(), ended.endTime);
      buildings.refundHalf(ended.itemType, Building::levelOf(record), ended.cityId);
    }
    buildings.BuildDestroyed(ended.slotId, ended.cityId);
  }
  if (ended.slotId == Constant::FixedBuildingSlot::PALACE && ended.level == kUnprotectedCastleLevel)
    endBeginnerProtection();

  if (isCurrentCity(ended.cityId))
    GameMain::instance().onBuildingFinish(ended.slotId, ended.itemType, ended.level, ended.lastLevel);
  MenuMgr::Instance().sendNotification(kCompleteNotice, element);
  if (FTEMgr* tutorial = FTEMgr::GetInstance()) tutorial->checkNextFTE({401, 701, 805});
}

void BuildingQueueMgr::endBeginnerProtection() {
  constexpr char kExpiry[] = "beginnerProtectionExpireUnixTime";
  constexpr int kBeginnerBuff = 0, kNoItem = -1;
  // Returning here when the protection has already run out makes repeated calls harmless, for
  // instance when the palace comes to level 5 a second time.
  if (seed["player"][kExpiry].toLong() <= GameMain::unixtime()) return;
  seed["player"].setLeaf(kExpiry, 0);
  BuffAndAlert::instance().updateBuff(kBeginnerBuff, kNoItem);
}

std::vector<BuildingQueueMgr::Element> BuildingQueueMgr::getCityQueue(int cityId) const {
  std::vector<Element> queue;
  for (const Element& element : elements)
    if (element->cityId == cityId) queue.push_back(element);
  return queue;
}

BuildingQueueMgr::Element BuildingQueueMgr::first(int cityId) const {
  const auto found = std::ranges::find(elements, cityId, [](const Element& element) { return element->cityId; });
  return found == elements.end() ? Element() : *found;
}

bool BuildingQueueMgr::slotBusy(int cityId, int slot) const {
  return std::ranges::any_of(getCityQueue(cityId), [slot](const Element& element) { return element->slotId == slot; });
}

// The element stays in the list and ends through update(). Its target level is not touched, and
// finish() goes by that level, so whoever wants another outcome has to set it on the returned
// element before the next tick.
BuildingQueueMgr::Element BuildingQueueMgr::cancel(int cityId) {
  const Element element = first(cityId);
  if (!element) return {};
  element->endTime = GameMain::unixtime();
  element->timeRemaining = 0;
  return element;
}

BuildingQueueMgr::Element BuildingQueueMgr::cancelSlot(int slot, int cityId) {
  const Element element = first(cityId);
  return element && element->slotId == slot ? cancel(cityId) : Element();
}

void BuildingQueueMgr::updateBuildingQueueWithHelpData(int cityId, const Hash& help) {
  const Element element = first(cityId);
  const std::int64_t end = wholeSeconds(help["endTime"]);
  // Help can only shorten. Data for another building, or with an end later than the one held, is
  // ignored; an equal end is let through, so the help counts are still refreshed.
  if (!element || element->id != help["bid"].toInt() || element->endTime < end) return;
  element->startTime = wholeSeconds(help["beginTime"]);
  element->endTime = end;
  element->help_cur = help["help_cur"].toInt();
  element->help_max = help["help_max"].toInt();
  element->calcRemainingTime();
}

}  // namespace vellgard
