/*
 * Keeps the level of each technology in the seed and the running researches in the queues
 * inherited from BaseQueueMgr, one queue to a city. init rebuilds the queues from the seed. From
 * then on, an item that enters a queue refreshes the cached TechVO records, and one that leaves it
 * writes its level to the seed before the records, quests and listeners are told. takeRealms and
 * takeRealmsLevels merge what the realm reports into the same state, and evaluate derives a
 * record's time and requirements from the stored level.
 */
#include "economy/Research.h"

#include <algorithm>
#include <cmath>

#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "economy/Bounded.h"
#include "knights/General.h"
#include "quests/Quests.h"
#include "tutorial/first_time/FTEMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {
namespace {

using namespace Constant::Research;

constexpr int kTutorialStepAfterResearch = 1099;

float ratePerLevel(int tid) {
  if (tid == STEALTH || tid == SPIRITFOREVER || !std::ranges::count(Research::TECH_IDS, tid)) return 0;
  const bool isMartial = tid == STEEL || tid == CAST_IRON || tid == HORSE || tid == SPRINGS || tid == HEALING;
  return isMartial ? 0.05f : 0.1f;
}

std::int64_t wholeSeconds(const Hash& time) { return bounded(std::llrint(Global::parseTime(time))); }

}  // namespace

// Reads the array by position, in the layout that upgrade builds; slot 6 is not read.
void Research::ResearchQueueElement::mergeDataFrom(const Hash& node) {
  classType = ResearchQueue;
  id = node[0].toInt();
  level = node[1].toInt();
  startTime = wholeSeconds(node[2]);
  endTime = wholeSeconds(node[3]);
  progress = node[4].toInt();
  needed = node[5].toLong();
  timeRemaining = endTime - GameMain::unixtime();
  help_cur = node[7].toInt();
  help_max = node[8].toInt();
  itemName = getResearchNameById(id);
}

void Research::init(const Hash& newSeed) {
  constexpr std::size_t kCityPrefix = std::string_view("city").size();
  clearAll();
  seed = newSeed;
  // Stays false while the seed's researches are queued, so that queueItemAdded returns at once
  // instead of notifying and evaluating.
  _inited = false;
  InitResearchList();
  // A key such as city12 gives 12; the std::min keeps substr from throwing on a key shorter than
  // the prefix.
  for (const auto& [city, queue] : seed.ensure("queue_tch"))
    for (const Hash& node : queue.values())
      addSeedResearch2Mgr(Global::INT32(Value(city.substr(std::min(kCityPrefix, city.size())))), node);
  _inited = true;
}

void Research::InitResearchList() {
  cacheTList.clear();
  for (const int tid : TECH_IDS) {
    TechVO& technology = *cacheTList.emplace_back(makeShared<TechVO>());
    technology.tid = tid;
    technology.texturePath = fmt::format("timg_{}", tid);
    technology.cityId = GameMain::exists() ? GameMain::instance().getCurCityId() : 0;
    technology.name = getResearchNameById(tid);
    technology.description = Datas::getArString(fmt::format("techDesc.t{}", tid));
  }
}

void Research::addSeedResearch2Mgr(int cityId, const Hash& node) {
  const auto item = makeShared<ResearchQueueElement>();
  item->mergeDataFrom(node);
  item->cityId = cityId;
  add2Queue(item, cityId);
}

Shared<BaseQueue> Research::creatQueueClass(int queueId) {
  auto queue = BaseQueueMgr::creatQueueClass(queueId);
  // With one place, isQueueFull holds as long as a research runs in the city.
  queue->setMaxItemNum(1);
  return queue;
}

void Research::queueItemAdded(const Shared<QueueItem>& item, int queueId) {
  if (!_inited) return;
  if (queueId == currentCity()) MenuMgr::Instance().onResearch(item);
  updateAllTVO();
  if (!begunElsewhere) MenuMgr::Instance().sendNotification(Constant::Notice::RESEARCH_START);
}

bool Research::takeRealms(int cityId, const Hash& queue) {
  const std::vector<Hash> listed = queue.values();
  const Hash node = listed.empty() ? Hash() : listed.front();
  const auto held = getItemAtQueue(0, cityId);
  const std::int64_t now = GameMain::unixtime();
  // The same technology and level mean the same research, so only its times are taken; anything
  // else ends the held one and may add the realm's.
  if (held && node && held->id == node[0].toInt() && held->level == node[1].toInt()) {
    // The other device may have sped it up, or the alliance helped.
    ResearchQueueElement realms;
    realms.mergeDataFrom(node);
    if (!held->takeTimesOf(realms)) return false;
    getQueue(cityId)->update();
    return true;
  }
  bool changed = false;
  // With now at 300, an end of 500 is cut to 300 and counts as a change; an end of 250 stays and
  // does not.
  if (held) {
    // Finished on the other device, by gems or by items; one whose time is up here ends now as well.
    changed = held->endTime > now;
    held->endTime = std::min(held->endTime, now);
    // Clears the ended research before isQueueFull is asked below; the single place would
    // otherwise still be taken.
    getQueue(cityId)->update();
  }
  if (node && wholeSeconds(node[3]) > now && !isQueueFull(cityId)) {
    begunElsewhere = true;
    addSeedResearch2Mgr(cityId, node);
    begunElsewhere = false;
    changed = true;
  }
  return changed;
}

bool Research::takeRealmsLevels(const Hash& levels) {
  bool rose = false;
  for (const int tid : TECH_IDS) {
    const int level = levels.child(fmt::format("tch{}", tid)).toInt();
    if (level <= getMaxLevelForType(tid)) continue;
    // Stored first, because updateTVO reads the level back from the seed.
    storeLevel(tid, level);
    updateTVO(tid);
    rose = true;
  }
  if (!rose) return false;
  Quests::instance().checkForTechnology();
  // A level bought at once on the other device ends no research here, yet it shortens and reprices as one does.
  MenuMgr::Instance().sendNotification(Constant::Notice::RESEARCH_COMPLETE);
  return true;
}

void Research::queueItemRemoved(const Shared<QueueItem>& item, int) {
  storeLevel(item->id, item->level);
  if (_inited) updateTVO(item->id);
  Quests::instance().checkForTechnology();
  MenuMgr::Instance().sendNotification(Constant::Notice::RESEARCH_COMPLETE);
  if (FTEMgr* tutorial = FTEMgr::GetInstance()) tutorial->checkNextFTE(kTutorialStepAfterResearch);
  SoundMgr::instance().PlayEffect("end_construction");
}

void Research::storeLevel(int tid, int level) { seed.ensure("tech").setLeaf(fmt::format("tch{}", tid), level); }

Requirements Research::getTechnologyRequirements(const TechVO& technology) {
  return Utility::instance().checkreq("t", technology.tid, technology.level + 1);
}

void Research::evaluate(TechVO& technology) const {
  // The level comes first: the time starts from it and the requirements are those of level + 1,
  // from which both flags follow.
  technology.level = std::clamp(getMaxLevelForType(technology.tid), 0, kTopLevel);
  technology.need_time = getResearchAloneTime(technology.tid, technology.level);
  technology.requirements = getTechnologyRequirements(technology);
  technology.req_ok = Utility::areRequimentsAllOk(technology.requirements);
  technology.locked = Utility::AreRequireMentsLocked(technology.requirements);
}

void Research::updateAllTVO() {
  for (const auto& technology : cacheTList) evaluate(*technology);
}

void Research::updateTVO(int tid) {
  for (const auto& technology : cacheTList)
    if (technology->tid == tid) evaluate(*technology);
}

int Research::getMaxLevelForType(int tid) const { return seed.at(fmt::format("tech.tch{}", tid)).toInt(); }

std::string Research::getResearchNameById(int tid) { return Datas::getArString(fmt::format("techName.t{}", tid)); }

// STEEL at level 4 gives 0.05 * 4 = 0.2; a technology with the rate 0.1 gives 0.4.
float Research::bonusForType(int tid) const { return ratePerLevel(tid) * float(getMaxLevelForType(tid)); }

int Research::getTechIdByResource(int resourceId) {
  if (resourceId == Constant::ResourceType::PEARL) return PEARL;
  if (resourceId == Constant::ResourceType::AURALITE) return AURALITE;
  // Both 5 and 6 lead to CAST_IRON; other ids serve as technology ids unchanged.
  return resourceId == 5 || resourceId == 6 ? CAST_IRON : resourceId;
}

std::int64_t Research::getResearchAloneTime(int tid, int lv) {
  const std::int64_t base = Datas::Instance().researchData().at(fmt::format("t{}.c.a10", tid)).toLong();
  return researchTime(tid, lv, base, General::instance().intelligenceBonus());
}

std::int64_t Research::researchTime(int tid, int lv, std::int64_t baseSeconds, float leaderBonus) {
  constexpr std::pair<int, int> kFirstTimes[] = {{IRRIGATION, 30}, {LOGGING, 40}, {STONEWORKING, 50},
                                                 {SMELTING, 60},   {STEALTH, 30}, {PEARL, 70}};
  // These fixed times hold for level 0 alone and ignore both the base time and the leader's bonus.
  for (const auto& [id, seconds] : kFirstTimes)
    if (lv == 0 && id == tid) return seconds;
  // Each level doubles the base: 100 seconds at level 3 make 800, which a bonus of 0.25 brings
  // down to 640.
  return Value(std::ldexp(float(baseSeconds), lv) * (1 / (1 + leaderBonus))).toInt64();
}

bool Research::otherCityIsResearching(int tid) const {
  return std::ranges::any_of(getQueues(), [&](const Shared<BaseQueue>& queue) {
    return queue->id != GameMain::instance().getCurCityId() && !queue->itemList.empty() &&
           queue->itemList.front()->id == tid;
  });
}

void Research::updateSearchWithHelpData(int cityId, const Hash& record) {
  const auto item = getItemAtQueue(0, cityId);
  const std::int64_t end = wholeSeconds(record["endTime"]);
  // Drops a record of another research or with a later end than the one held; an equal end still
  // passes and refreshes the help counts.
  if (!item || item->id != record["tid"].toInt() || item->endTime < end) return;
  item->startTime = wholeSeconds(record["beginTime"]);
  item->endTime = end;
  item->help_cur = record["help_cur"].toInt();
  item->help_max = record["help_max"].toInt();
  item->calcRemainingTime();
}

}  // namespace vellgard
