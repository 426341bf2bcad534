/*
 * Keeps the campaigns' chapters in one store per campaign and answers lookups of chapters, maps
 * and levels by taking their ids apart. InitByCampaignType fills a store and its energy record
 * from the game tables; until then the lists of that campaign are null. Progress calls move the
 * current chapter, hand out keys and tell the open menus, while Update drives the countdowns of
 * the captcha wait, the period chapter, the alliance bosses and the energies.
 */
#include "pve/PVEManager.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

// Resets the boss lists, rewards and current position and asks for a new sync. The chapter stores
// and energies are left to InitByCampaignType.
void PVEManager::Init() {
  g_initOK = false;
  g_AllianceBossList.clear();
  g_FleeBoss.clear();
  g_DiedBoss.clear();
  g_allianceRewards.clear();
  allPassed = false;
  curChapterId = curMapId = 0;
  curLevelId = 0;
  g_initOK = needSyncData = true;
}

PVEManager::Store* PVEManager::storeOf(int type) {
  return const_cast<Store*>(static_cast<const PVEManager*>(this)->storeOf(type));
}

// The period campaign shares the normal store. An unknown type gives null, which callers have to
// check.
const PVEManager::Store* PVEManager::storeOf(int type) const {
  switch (type) {
    case CampaignType::Normal:
    case CampaignType::Period:
      return &normal_;
    case CampaignType::Elite:
      return &elite_;
    case CampaignType::Epic:
      return &epic_;
    default:
      return nullptr;
  }
}

// Unlike storeOf, this has an answer for unknown types too: they fall back to the normal store.
const PVEManager::Store& PVEManager::lookupStore(int type) const {
  return type == CampaignType::Elite ? elite_ : type == CampaignType::Epic ? epic_ : normal_;
}

// Starts a campaign afresh: its boss map list, energy record and chapters are all replaced.
// Pointers from GetCurEnergy for this campaign are dead afterwards.
void PVEManager::InitByCampaignType(int type) {
  if (!g_initOK) Init();
  Hash table;
  if (type == CampaignType::Normal) {
    allianceBossMapList_Normal.clear();
    energy_normal = std::make_unique<PVEEnergy>();
    table = Datas::Instance().GamePveData();
  } else if (type == CampaignType::Elite) {
    allianceBossMapList_Elite.clear();
    energy_elite = std::make_unique<PVEEnergy_Elite>();
    table = Datas::Instance().GetElitePveData();
  } else {
    // Whatever is neither Normal nor Elite becomes Epic here, so storeOf below can't return null
    // when it is dereferenced.
    type = CampaignType::Epic;
    allianceBossMapList_Epic.clear();
    energy_epic = std::make_unique<PVEEnergy_Epic>();
    table = Datas::Instance().GetEpicPveData();
  }
  *storeOf(type) = {};
  // A fresh record reads the seed at once rather than showing no energy until the next refresh.
  if (PVEEnergy* energy = GetCurEnergy(type); energy && GameMain::getSeed()) energy->SetDataBySeed(GameMain::getSeed());
  // Without a table the store stays unbuilt, which GetChapterIDsByCampaignType reports as null.
  if (table) buildChapters(type, table);
}

// Orders the chapters by the groups of "group_sort", and within a group by the order of the keys.
// With groups 2, 1 and chapters 1 and 3 in group 1, chapter 2 in group 2, the ids come out as 2,
// 1, 3.
void PVEManager::buildChapters(int type, const Hash& table) {
  if (!table) throw std::runtime_error("Game Pve Data is not ready......");
  Store* target = storeOf(type);
  if (!target) return;
  const Hash chapters = table.child("chapters");
  const std::vector<std::string> keys = numericKeys(chapters);
  // Filled aside and moved in at the end, so an exception on the way leaves the old store whole.
  // Chapters whose group isn't listed leave zeros at the end of ids, which readers skip because no
  // chapter is found for them.
  Store built;
  built.ids.assign(keys.size(), 0);
  built.built = true;
  std::size_t next = 0;
  for (const Hash& group : table.child("group_sort").items()) {
    for (const std::string& key : keys) {
      const Hash node = chapters[key];
      if (node.at("attributes.group").toInt() != group.toInt()) continue;
      auto chapter = makeShared<PVEChapter>(node, type);
      chapter->campaignType = type;
      built.ids[next++] = chapter->Id;
      built.chapters[chapter->Id] = std::move(chapter);
    }
  }
  *target = std::move(built);
}

// A seed without "pve_enable" leaves the flag as it was.
void PVEManager::CheckPVEEnable() {
  seed = GameMain::getSeed();
  const Hash config = seed.child("campaign_config");
  if (config && config.has("pve_enable")) Datas::EnablePVE = config["pve_enable"].toInt() != 0;
}

// The period chapter wins for its own id, whichever campaign is asked for. For the Period type the
// id isn't compared, and the answer is null while no such chapter is loaded.
Shared<PVEChapter> PVEManager::GetPveChapter(int chapterId, int type) const {
  if (type == CampaignType::Period || (periodChapter && periodChapter->Id == chapterId)) return periodChapter;
  const Chapters& chapters = lookupStore(type).chapters;
  const auto found = chapters.find(chapterId);
  return found == chapters.end() ? nullptr : found->second;
}

const PVEManager::Chapters* PVEManager::GetPveChaptersByType(int type) const {
  const Store* store = storeOf(type);
  return store ? &store->chapters : nullptr;
}

// Null means not built yet, which is different from a built campaign with an empty list.
const std::vector<int>* PVEManager::GetChapterIDsByCampaignType(int type) const {
  const Store* store = storeOf(type);
  return store && store->built ? &store->ids : nullptr;
}

// A campaign that was never built counts as an error here: it is reported to the server with the
// local table version, that version is set to 1, and the list comes back empty.
std::vector<Shared<PVEChapter>> PVEManager::GetChaptersArray(int type) {
  std::vector<Shared<PVEChapter>> list;
  if (const auto* ids = GetChapterIDsByCampaignType(type)) {
    for (const int id : *ids)
      if (const auto found = storeOf(type)->chapters.find(id); found != storeOf(type)->chapters.end())
        list.push_back(found->second);
    return list;
  }
  auto& versions = Datas::Instance();
  const int local = type == CampaignType::Normal  ? versions.getPveVer()
                    : type == CampaignType::Elite ? versions.getElitePveVer()
                    : type == CampaignType::Epic  ? versions.getEpicPveVer()
                                                  : 0;
  LoomNet::reportErrorToServer("PVE gdsVer Error", {}, "Client Exception",
                               fmt::format("Not found correct PVE gdsVer. (tvuid={0},local ver is {1},campaignType={2}",
                                           Datas::Instance().tvuid(), local, type),
                               false);
  if (type == CampaignType::Normal) versions.setPVEVer(1);
  if (type == CampaignType::Elite) versions.setElitePVEVer(1);
  if (type == CampaignType::Epic) versions.setEpicPVEVer(1);
  return list;
}

std::vector<Shared<PVEChapter>> PVEManager::ChapatersExceptCurrent(int type) const {
  std::vector<Shared<PVEChapter>> list;
  const auto* ids = GetChapterIDsByCampaignType(type);
  if (!ids) return list;
  for (const int id : *ids) {
    if (id == curChapterId) continue;
    if (const auto found = storeOf(type)->chapters.find(id); found != storeOf(type)->chapters.end())
      list.push_back(found->second);
  }
  return list;
}

// Counts from 1 in display order, with 0 for a chapter that isn't in the store: with ids 2, 1, 3,
// chapter 1 has order 2.
int PVEManager::getOrderById(int chapterId, int type) const {
  const auto* ids = GetChapterIDsByCampaignType(type);
  if (!ids || !storeOf(type)->chapters.contains(chapterId)) return 0;
  const auto found = std::ranges::find(*ids, chapterId);
  return found == ids->end() ? 0 : static_cast<int>(found - ids->begin()) + 1;
}

// Looks the predecessor up in the campaign's own store, so the period chapter is never returned as
// one, though it may be the chapter asked about.
Shared<PVEChapter> PVEManager::getPreChapter(int chapterId, int type) const {
  const auto chapter = GetPveChapter(chapterId, type);
  const Store* store = storeOf(type);
  if (!chapter || !store) return nullptr;
  const auto found = store->chapters.find(chapter->prevChapterID);
  return found == store->chapters.end() ? nullptr : found->second;
}

Shared<PVEChapter> PVEManager::getNextChapter(int chapterId, int type) const {
  const auto chapter = GetPveChapter(chapterId, type);
  return chapter ? GetPveChapter(chapter->nextChapterID, type) : nullptr;
}

// Level ids are built as chapter, map and level with three digits each for the last two: 1002003
// gives map 1002 and chapter 1.
Shared<PVEChapter> PVEManager::getChapterByLevelId(std::int64_t levelId, int type) const {
  return GetPveChapter(static_cast<int>(levelId / 1000) / 1000, type);
}

Shared<PVEChapter> PVEManager::getChapterByMapId(int mapId, int type) const {
  return GetPveChapter(mapId / 1000, type);
}

Shared<PVEMap> PVEManager::GetMapByID(int mapId, int type) const {
  const auto chapter = getChapterByMapId(mapId, type);
  return chapter ? chapter->getMapbyId(mapId) : nullptr;
}

Shared<PVELevel> PVEManager::getLevelbyId(std::int64_t levelId, int type) const {
  const auto chapter = getChapterByLevelId(levelId, type);
  const auto map = chapter ? chapter->getMapbyLId(levelId) : nullptr;
  return map ? map->getLevelByid(levelId) : nullptr;
}

lItemPos PVEManager::GetLevelPos(const PVELevel& level) const {
  const auto map = GetMapByID(level.curMapID, level.campaignType);
  return map ? map->getItemPos(level.Id) : lItemPos::notfund;
}

// Levels of a period chapter take their name from the key in their row, the others from a text
// numbered by level id.
std::string PVEManager::GetLevelName(std::int64_t levelId, int type) const {
  const auto level = getLevelbyId(levelId, type);
  if (!level) return {};
  const auto chapter = getChapterByLevelId(levelId, type);
  if (chapter && chapter->isPeriodPVE) return Datas::getArString(level->name_key);
  return level->Name();
}

// Crosses the chapter border: before a chapter's first map comes the final map of the previous
// chapter, or null if there is none.
Shared<PVEMap> PVEManager::getPreMap(int mapId, int type) const {
  const auto chapter = getChapterByMapId(mapId, type);
  if (!chapter) return nullptr;
  if (!chapter->isFirstMap(mapId)) return chapter->getPreMapbyId(mapId);
  const auto previous = getPreChapter(chapter->Id, type);
  return previous ? previous->getFinalMap() : nullptr;
}

int PVEManager::GetMapOrder(const PVEMap& map) const {
  const auto chapter = getChapterByMapId(map.Id, map.campaignType);
  return chapter ? chapter->getMapOrderById(map.Id) : 0;
}

// True only while this map is still locked and the map before it in the same chapter carries a
// period reward item.
bool PVEManager::NeedShowRewardPage(const PVEMap& map) const {
  const auto chapter = getChapterByMapId(map.Id, map.campaignType);
  const auto previous = chapter ? chapter->getPreMapbyId(map.Id) : nullptr;
  return previous && previous->periodRewardItemId > 0 && map.locked;
}

bool PVEManager::IsFinalMap(int chapterId, int mapId, int type) const {
  const auto chapter = GetPveChapter(chapterId, type);
  return chapter && chapter->isFinalMap(mapId);
}

// Chapter ids from 1001 up belong to time periods: level 1001002003 gives chapter 1001 and counts,
// 1000002003 doesn't.
bool PVEManager::isTimePeriodLevel(std::int64_t levelId) const {
  return static_cast<int>(levelId / 1000) / 1000 >= MINIMAL_TIME_PERIOD_PVE_CHAPTER_ID;
}

int PVEManager::GetCampaignTypeByMarch(int marchType) {
  switch (marchType) {
    case 10:
      return CampaignType::Normal;
    case 17:
      return CampaignType::Elite;
    case 22:
      return CampaignType::Epic;
    default:
      return -1;
  }
}

std::string PVEManager::GetBackgroundTexture(int type) {
  return type == CampaignType::Elite || type == CampaignType::Epic ? "Textures/UI/PVE_Elite/pveMarchBg_elite"
                                                                   : "Textures/pve/Attack_Defeat_2";
}

// Derives map and chapter from the level id, so the three current ids agree. CurChapter becomes
// null when the campaign has no such chapter.
void PVEManager::SetCurChapter(std::int64_t levelId, int type) {
  curLevelId = marchLevel = levelId;
  curMapId = static_cast<int>(levelId / 1000);
  curChapterId = static_cast<int>(levelId / 1000000);
  currentCampaignType = type;
  CurChapter = GetPveChapter(curChapterId, type);
}

void PVEManager::UpdateCurMapKey(int collectedKeys, int mapId) {
  UpdateCurMapKey(collectedKeys, mapId, currentCampaignType);
}

void PVEManager::UpdateCurMapKey(int collectedKeys, int mapId, int campaignType) {
  if (campaignType != currentCampaignType) {
    if (const auto map = GetMapByID(mapId, campaignType)) map->curKeys = collectedKeys;
    return;
  }
  // Within the current campaign the current chapter is searched first, then the one before it,
  // because activeNextChapter may already have moved on when a key of the old chapter's map is
  // counted.
  const auto chapter = GetPveChapter(curChapterId, currentCampaignType);
  if (!chapter) return;
  auto map = chapter->getMapbyId(mapId);
  if (!map)
    if (const auto previous = getPreChapter(chapter->Id, currentCampaignType)) map = previous->getMapbyId(mapId);
  if (map) map->curKeys = collectedKeys;
}

// Does nothing after the last chapter. Otherwise the successor is unlocked and made current before
// the mission menu is told, so the menu reads the new state.
void PVEManager::activeNextChapter(int chapterId, int type) {
  const auto chapter = GetPveChapter(chapterId, type);
  const auto next = chapter ? GetPveChapter(chapter->nextChapterID, type) : nullptr;
  if (!next) return;
  CurChapter = next;
  next->Locked = false;
  next->setInitState();
  curChapterId = next->Id;
  if (const auto mission = MenuMgr::Instance().getMenu("Mission")) mission->SendMenuMessage("updateCurChapter", {});
}

// The map is marked first and made its chapter's current one, and only then is an open map screen
// asked to refresh.
void PVEManager::Unlock(const Hash& /*answer*/, PVEMap& map) {
  map.set2FirstShow();
  const auto chapter = getChapterByMapId(map.Id, map.campaignType);
  if (!chapter) return;
  chapter->setCurrentMap(map.Id);
  if (const auto screen = MenuMgr::Instance().getMenu("PVEMapMenu"))
    screen->SendMenuMessage("refreshPVEMapViewLater", {});
}

// A march id that is already known keeps its first level; a second call doesn't overwrite it.
void PVEManager::addMarchIdforLevel(std::int64_t levelId, int marchId) { marchIds.try_emplace(marchId, levelId); }

// Removes one march at most, the one with the highest id: if marches 4 and 9 both go to the level,
// 9 is dropped and 4 stays.
void PVEManager::delMarchIdforLevel(std::int64_t levelId) {
  std::optional<int> candidate;
  for (const auto& [march, level] : marchIds)
    if (level == levelId) candidate = march;
  if (candidate) marchIds.erase(*candidate);
}

// Answers 0 for an unknown march.
std::int64_t PVEManager::getLevelIdByMarchid(int marchId) const {
  const auto found = marchIds.find(marchId);
  return found == marchIds.end() ? 0 : found->second;
}

// True while the wait still runs. After SetCaptchaTime(30) it takes 30 calls of Update until this
// returns false, and that call also clears both counters, which stops the counting.
bool PVEManager::CheckCaptchaTime() {
  if (captchaDuration < captchaTime) return true;
  captchaTime = captchaDuration = 0;
  return false;
}

// Each call counts as one second for the captcha wait, so calling it more often would shorten that
// wait.
void PVEManager::Update() {
  if (captchaTime >= 1) ++captchaDuration;
  if (periodChapterInfo && periodChapterInfo->GetTimeLeft() == 0) expirePeriodChapter();
  for (const Store* store : {&normal_, &elite_, &epic_})
    for (const auto& [id, chapter] : store->chapters)
      for (const auto& [mapId, map] : chapter->Maps)
        if (map->allianceBossLevel) map->allianceBossLevel->Update();
  for (PVEEnergy* energy : {energy_normal.get(), energy_elite.get(), energy_epic.get()})
    if (energy) energy->Update();
}

// Campaigns that haven't been set up have no energy record and are passed over.
void PVEManager::syncEnergySeed() {
  seed = GameMain::getSeed();
  for (PVEEnergy* energy : {energy_normal.get(), energy_elite.get(), energy_epic.get()})
    if (energy) energy->SetDataBySeed(seed);
}

// Null for an unknown type and for a campaign that InitByCampaignType hasn't set up. The manager
// keeps ownership, so callers shouldn't store the pointer.
PVEEnergy* PVEManager::GetCurEnergy(int type) const {
  switch (type) {
    case CampaignType::Normal:
    case CampaignType::Period:
      return energy_normal.get();
    case CampaignType::Elite:
      return energy_elite.get();
    case CampaignType::Epic:
      return energy_epic.get();
    default:
      return nullptr;
  }
}

}  // namespace vellgard
