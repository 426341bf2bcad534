// The player's progress as the realm reports it, laid over the chapters; the time-period chapter; the alliance boss
// levels.
#include <algorithm>

#include <fmt/format.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/Unbuilt.h"
#include "net/http/LoomNet.h"
#include "pve/PVEManager.h"
#include "pve/screens/CampaignMenu.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

// Makes the next history check ask the realm again. needSyncData is one flag for all campaigns,
// while hasSyncHistory is cleared only on the chapters of the given type. A type without a store
// still raises the flag.
void PVEManager::SetNeedSync(int type) {
  needSyncData = true;
  if (Store* store = storeOf(type))
    for (const auto& [id, chapter] : store->chapters) chapter->hasSyncHistory = false;
}

// The three entry points differ only in the campaign they pass on. The callback may run before the
// call returns, when no sync is due.
void PVEManager::CheckPveData(std::function<void()> ready) { checkHistory(CampaignType::Normal, std::move(ready)); }
void PVEManager::CheckPveData_Elite(std::function<void()> ready) {
  checkHistory(CampaignType::Elite, std::move(ready));
}
void PVEManager::CheckPveData_Epic(std::function<void()> ready) { checkHistory(CampaignType::Epic, std::move(ready)); }

// Rebuilds one campaign's chapters and fills them from the realm's history, if a sync is due. The
// callback runs at once when none is due, and otherwise after SysData has applied the answer.
void PVEManager::checkHistory(int type, std::function<void()> ready) {
  const Hash table = type == CampaignType::Elite  ? Datas::Instance().GetElitePveData()
                     : type == CampaignType::Epic ? Datas::Instance().GetEpicPveData()
                                                  : Datas::Instance().GamePveData();
  // Thrown before anything is changed, and also when no sync is due, so the game data must be
  // loaded before any history check.
  if (!table) throw std::runtime_error("Game Pve Data is not ready......");
  // Rebuilding while no sync is due would leave every chapter locked and keyless behind the screens that hold the
  // current objects, so the store is rebuilt only together with the history that fills it.
  if (!needSyncData) {
    if (ready) ready();
    return;
  }
  // The chapters must be in the store before the answer arrives, because SysData only updates
  // chapters that it finds there.
  buildChapters(type, table);
  const auto apply = guard([this, type, ready = std::move(ready)](const Hash& answer) {
    SysData(answer, type);
    if (ready) ready();
  });
  if (type == CampaignType::Elite)
    LoomNet::GetPVEHistory_Elite(apply);
  else if (type == CampaignType::Epic)
    LoomNet::GetPVEHistory_Epic(apply);
  else
    LoomNet::GetPVEHistory(apply);
}

// Takes over the realm's answer: first the time-period chapter, then the open chapters and their
// chain, then the current position, and last each chapter of the campaign. The current chapter and
// the period info are dropped at the start, so an answer that names neither leaves none behind.
void PVEManager::SysData(const Hash& answer, int type) {
  CurChapter = nullptr;
  periodChapterInfo.reset();
  // A chapter that comes as an empty record, as the realm writes one that holds nothing, names no chapter at all.
  if (const Hash period = answer.child("timeperiod"); period && period.size() > 0) {
    Global::Log("campaign: a time-period chapter runs");
    auto info = std::make_unique<PeriodChapterInfo>();
    info->Id = period.child("id").toInt();
    info->endTime = period.child("endTime").toLong();
    info->titleId = period.child("titleStringId").toInt();
    info->descId = period.child("descStringId").toInt();
    if (period.has("icon")) info->icon = period["icon"].toText();
    periodChapterInfo = std::move(info);
  }
  // These three must be set before the loop over the chapters, since updateChapter reads its data
  // from them and not from the answer.
  openChapters = answer.child("chapter_maps");
  chapterChain = answer.child("chapter_chain");
  openChapterIds = numericKeys(openChapters);
  marchLevel = answer.at("data.m_lid").toLong();
  const auto* ids = GetChapterIDsByCampaignType(type);
  bool haveCurrent = true;
  if (marchLevel != 0) {
    // Each step drops three digits of the level id: level 2003004 lies on map 2003 in chapter 2.
    // With a level of 0, the campaign's first chapter becomes the current one, and if there are no
    // chapters CurChapter stays null.
    curMapId = static_cast<int>(marchLevel / 1000);
    curLevelId = marchLevel;
    curChapterId = curMapId / 1000;
  } else if (ids && !ids->empty()) {
    curChapterId = ids->front();
  } else {
    haveCurrent = false;
  }
  if (haveCurrent) CurChapter = GetPveChapter(curChapterId, type);
  if (ids)
    for (const int id : *ids) updateChapter(id, type);
  // Cleared only once the answer has been applied, so a request that brings no answer leaves the
  // sync due.
  needSyncData = false;
}

// A chapter counts as open when the answer has a record for it and as locked when it has none. It
// relies on curChapterId being set already, to recognise the current chapter.
void PVEManager::updateChapter(int chapterId, int type) {
  const Store* store = storeOf(type);
  // Without a store the iterator is only a placeholder. The next line tests the store first, so
  // the placeholder is never compared.
  const auto found = store ? store->chapters.find(chapterId) : Chapters::const_iterator{};
  if (!store || found == store->chapters.end()) return;
  PVEChapter& chapter = *found->second;
  const std::string key = std::to_string(chapterId);
  const Hash data = openChapters.child(key);
  chapter.Locked = !data;
  updateMapOpenStatus(chapter, data);
  if (const Hash chain = chapterChain.child(key)) {
    chapter.prevChapterID = chain.child("prev").toInt();
    chapter.nextChapterID = chain.child("next").toInt();
  }
  if (chapterId == curChapterId) chapter.bCurrent = true;
  // All chapters count as passed when as many are open as the campaign has: 12 open of 12 sets the
  // flag, 11 does not.
  if (openChapterIds.size() == store->ids.size()) allPassed = true;
}

// Puts every map back to locked, with its levels invisible, before reading its status, so a map
// that the realm leaves out stays shut. Empty chapter data therefore locks the whole chapter.
void PVEManager::updateMapOpenStatus(PVEChapter& chapter, const Hash& chapterData) {
  for (const int mapId : chapter.mapIds) {
    const auto map = chapter.getMapbyId(mapId);
    if (!map) continue;
    map->locked = true;
    for (const auto& [id, level] : map->Levels) level->showState = renderState::invisible;
    map->resetCurlevel();
    const Hash status = chapterData.child(std::to_string(mapId));
    if (!status) continue;
    map->curKeys = status.child("collected_keys").toInt();
    // Only the value 1 unlocks a map, while any value other than 0 shows its key.
    map->locked = status.child("unlocked_me").toInt() != 1;
    map->showKey = status.child("activated").toInt() != 0;
  }
}

std::string PVEManager::PeriodChapterInfo::GetName() const {
  return Datas::getArString("PveTimePeriod.Title" + std::to_string(titleId));
}

std::string PVEManager::PeriodChapterInfo::GetDesc() const {
  return Datas::getArString("PveTimePeriod.Desc" + std::to_string(descId));
}

// Stops at 0, so a chapter already over never reports a negative time.
std::int64_t PVEManager::PeriodChapterInfo::GetTimeLeft() const {
  return std::max<std::int64_t>(0, endTime - GameMain::unixtime());
}

// Time under a day is coloured as a warning, in one of two shades depending on whether it stands
// on paper. Exactly 86400 seconds is still plain; 86399 is coloured.
std::string PVEManager::PeriodChapterInfo::FormatTimeLeft(bool onPaper) const {
  constexpr std::int64_t kDay = 86400;
  const std::int64_t left = GetTimeLeft();
  const std::string text = Global::timeFormatStr(left);
  if (left >= kDay) return text;
  return fmt::format("<color=\"{0}\">{1}</color>", onPaper ? "#b3261e" : "#ffa489", text);
}

// Missing settings do not lock the feature: without a config, or without either field, it is open.
// A pve_enable of 0 closes it whatever the player's level, and the unlock level itself is enough
// to enter.
bool PVEManager::CheckPeriodPVEEnable() const {
  const Hash config = GameMain::getSeed().child("campaign_config");
  if (!config) return true;
  if (config.has("pve_enable") && config["pve_enable"].toInt() == 0) return false;
  if (config.has("unlock_level")) return GameMain::instance().getPlayerLevel() >= config["unlock_level"].toInt();
  return true;
}

// Hands over the running time-period chapter, or null if there is none. When the feature is
// locked, an error is shown and the callback is not called at all.
void PVEManager::RetrieveTimePeriodChapter(std::function<void(Shared<PVEChapter>)> callback) {
  if (!CheckPeriodPVEEnable()) {
    ErrorMgr::instance().PushError("", Datas::getArString("Pve.FeaturedLocked"));
    return;
  }
  // The period info arrives with the Normal history, so raising the shared flag makes CheckPveData
  // ask for it again instead of returning at once.
  if (!periodChapterInfo) SetNeedSync(CampaignType::Period);
  CheckPveData(guard([this, callback] {
    if (!periodChapterInfo) return callback(nullptr);
    LoomNet::GetPeriodChapterData(periodChapterInfo->Id, guard([this, callback](const Hash& answer) {
                                    // Tested again because the chapter may expire while the
                                    // request runs, and expirePeriodChapter then drops the info.
                                    callback(periodChapterInfo ? InitPeriodChapter(answer) : nullptr);
                                  }));
  }));
}

// Without a time-period chapter this falls back to CurChapter, which may be null, so the callback
// must allow for that.
void PVEManager::RetrieveHighlightChapter(bool /*isEliteCampaign*/, std::function<void(Shared<PVEChapter>)> callback) {
  if (!periodChapterInfo) return callback(CurChapter);
  LoomNet::GetPeriodChapterData(periodChapterInfo->Id,
                                guard([this, callback](const Hash& answer) { callback(InitPeriodChapter(answer)); }));
}

// The open status must be laid on before the history, because updateMapOpenStatus locks the maps
// and hides all levels, and would wipe out what the history had set.
Shared<PVEChapter> PVEManager::InitPeriodChapter(const Hash& answer) {
  auto chapter = makeShared<PVEChapter>(answer.child("chapterInfo"), CampaignType::Period);
  chapter->isPeriodPVE = true;
  periodChapter = chapter;
  updateMapOpenStatus(*chapter, answer.child("mapOpen"));
  chapter->updatePastMapAndLevels(answer.child("history"));
  return chapter;
}

// CurChapter is dropped only if it is the expired chapter; a player on another one keeps it. The
// raised flag makes the next history check fetch the state anew.
void PVEManager::_ClearTimePeriodData(int chapterId) {
  if (CurChapter && CurChapter->Id == chapterId) CurChapter = nullptr;
  periodChapter = nullptr;
  SetNeedSync(CampaignType::Period);
}

// Ends the time-period chapter according to what the player is looking at: its own map, the
// campaign tab, or anything else, where it is cleared without a message. Call it only while
// periodChapterInfo is set, since the id is read from it at once.
void PVEManager::expirePeriodChapter() {
  const int id = periodChapterInfo->Id;
  periodChapterInfo.reset();
  auto& menus = MenuMgr::Instance();
  // Where a message is shown, this waits for the player's tap, so the chapter objects stay in
  // place under the open screen until it is left or reset.
  const auto clear = guard([this, id] { _ClearTimePeriodData(id); });
  const auto map = menus.getMenu("PVEMapMenu");
  // The map screen is asked which chapter it shows, so a player on another chapter's map is not
  // sent away.
  if (map && map->SendMenuMessage("GetCurChapterId", {}).toInt() == id) {
    ErrorMgr::instance().PushError("", Datas::getArString("Error.err_3506"), true,
                                   Datas::getArString("Common.OK_Button"), [clear] {
                                     MenuMgr::Instance().pop2Menu("MainChrom");
                                     clear();
                                   });
    return;
  }
  const auto campaign = menus.getMenu("CampaignMenu").as<CampaignMenu>();
  if (campaign && menus.Top().get() == campaign.get() &&
      campaign->GetSelectedIndex() == CampaignMenu::TOOLBAR_INDEX_CAMPAIGN) {
    ErrorMgr::instance().PushError("", Datas::getArString("Error.err_3506"), true,
                                   Datas::getArString("Common.OK_Button"), [clear] {
                                     // The menu is looked up again at the tap, as it may have
                                     // closed while the message stood open.
                                     if (const auto menu = MenuMgr::Instance().getMenu("CampaignMenu"))
                                       menu->SendMenuMessage("resetCampaignUI", {});
                                     clear();
                                   });
    return;
  }
  clear();
}

// Builds the level record for a boss from the live values passed in and the fixed ones in its data
// row. The type field marks it as an alliance boss, so the campaign goes into campaignType. The
// row's own icon goes into kicon, because icon is the same for all bosses, and the level is stored
// as text.
Hash PVEManager::CreateAllianceBossDataForPVELevel(std::int64_t levelId, int mapId, int bossType, int level,
                                                   std::int64_t aliveTime, std::int64_t hp, int x, int y, int round,
                                                   int type, const Hash& row) {
  return Hash{{"id", levelId},
              {"mapID", mapId},
              {"bossID", bossType},
              {"kicon", row.child("icon").toText()},
              {"headInMap", row.child("headIcon").toText()},
              {"npc_might", row.child("damage").toLong()},
              {"icon", "PVE_Barriers6"},
              {"type", "allianceboss"},
              {"klv", std::to_string(level)},
              {"unit", row.child("unitID").toText()},
              {"unitNum", row.child("unitNum").toLong()},
              {"bestRewards", row.child("goodRewards").toInt()},
              {"badRewards", row.child("badRewards").toInt()},
              {"lastTime", aliveTime},
              {"bossName", row.child("name").toText()},
              {"hp", hp},
              {"x", x},
              {"y", y},
              {"round", round},
              {"campaignType", type}};
}

}  // namespace vellgard
