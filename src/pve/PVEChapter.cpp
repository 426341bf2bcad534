/*
 * Builds a chapter from the campaign's data and lays the player's past results over its maps.
 * `mapIds` holds the order and `Maps` the records, so steps to a neighbouring map go through
 * `mapIds` first. `CheckPastPveData` asks the realm for the history and `updatePastMapAndLevels`
 * merges the answer; when no level has been played, the chapter is put into one of its two
 * starting states instead. The merge also settles `_CurMap`, which is null once the whole chapter
 * is passed.
 */
#include "pve/PVEChapter.h"

#include <algorithm>

#include "app/Datas.h"
#include "net/http/LoomNet.h"
#include "pve/PVEManager.h"

namespace vellgard {

PVEChapter::PVEChapter(const Hash& data, int type) {
  if (!data) return;
  campaignType = type;
  const Hash attributes = data["attributes"];
  Id = attributes["id"].toInt();
  groupID = attributes.child("group").toInt();
  narrative = attributes.child("narrative");
  const Hash maps = data.child("maps");
  // The order of these keys becomes the order of `mapIds`, which decides what first, previous,
  // next and final map mean in the methods below.
  for (const std::string& key : numericKeys(maps)) {
    auto map = makeShared<PVEMap>(maps[key], campaignType);
    map->curChapterId = Id;
    mapIds.push_back(map->Id);
    Maps[map->Id] = std::move(map);
  }
}

std::string PVEChapter::Name() const { return Datas::getArString("pve_title.c_" + std::to_string(Id)); }
std::string PVEChapter::getGroupName() const { return Datas::getArString("pve_title.g_" + std::to_string(groupID)); }

Shared<PVEMap> PVEChapter::getMapbyId(int id) const {
  const auto found = Maps.find(id);
  return found == Maps.end() ? nullptr : found->second;
}

void PVEChapter::setCurrentMap(int mid) {
  // An unknown id leaves the current map as it was.
  if (const auto map = getMapbyId(mid)) _CurMap = map;
}

// Null for the first map as well as for an id that is not in this chapter.
Shared<PVEMap> PVEChapter::getPreMapbyId(int mid) const {
  const auto found = std::ranges::find(mapIds, mid);
  if (found == mapIds.end() || found == mapIds.begin()) return nullptr;
  return getMapbyId(*(found - 1));
}

// With maps 101, 102 and 103, 101 leads to 102 and 103 to null. An id from outside the chapter
// leads to its first map, 101.
Shared<PVEMap> PVEChapter::getNextMap(int mid) const {
  if (mapIds.empty()) return nullptr;
  const auto found = std::ranges::find(mapIds, mid);
  if (found == mapIds.end()) return getMapbyId(mapIds.front());
  return found + 1 == mapIds.end() ? nullptr : getMapbyId(*(found + 1));
}

// 0 stands both for the first map and for an unknown id, so a caller that must tell them apart has
// to check the id itself.
int PVEChapter::getMapOrderById(int mid) const {
  const auto found = std::ranges::find(mapIds, mid);
  return found == mapIds.end() ? 0 : static_cast<int>(found - mapIds.begin());
}

// Gives the position of the first map that is still locked, or the number of maps when none is.
int PVEChapter::getFirstUnlockIndex() const {
  for (int index = 0; index < getMapCount(); ++index)
    if (const auto map = getMapbyId(mapIds[index]); map && map->locked) return index;
  return getMapCount();
}

std::vector<Shared<PVEMap>> PVEChapter::PveMaps() const {
  std::vector<Shared<PVEMap>> maps;
  for (const int id : mapIds)
    if (auto map = getMapbyId(id)) maps.push_back(std::move(map));
  return maps;
}

bool PVEChapter::Finished() const {
  // `all_of` is true for an empty range, so a chapter without maps counts as finished.
  return std::ranges::all_of(Maps, [](const auto& entry) { return entry.second->Finished(); });
}

bool PVEChapter::HasPassedFirstLevel() const {
  const auto first = mapIds.empty() ? nullptr : getMapbyId(mapIds.front());
  return first && first->HasPassedFirstLevel();
}

bool PVEChapter::IsHightLight() const {
  const auto current = PVEManager::instance().CurrentChapter();
  if (!current) return false;
  // The current chapter is highlighted even while it is locked.
  return !Locked || current.get() == this;
}

void PVEChapter::setToDefaultState() {
  if (mapIds.empty()) return;
  passedAll = false;
  // The constructor fills `mapIds` and `Maps` together, so an id from the list has its record
  // here.
  const auto first = getMapbyId(mapIds.front());
  first->setToDefaultState();
  _CurMap = first;
}

// Starts the chapter with its first map locked, then lets the key record correct that. If the
// record names the map before this chapter, the collected keys go to that map and the first map
// stays locked; if it names the first map, that map is put into its default state. Null keys leave
// it locked.
void PVEChapter::setInitState(const Hash& keys) {
  if (mapIds.empty()) return;
  passedAll = false;
  const auto first = getMapbyId(mapIds.front());
  first->locked = true;
  first->unlock_nextMap = false;
  _CurMap = first;
  const auto previous = PVEManager::instance().getPreMap(first->Id, campaignType);
  if (!keys) return;
  const int mid = keys.child("mid").toInt();
  if (previous && previous->Id == mid) {
    previous->curKeys = keys.child("collected_keys").toInt();
    previous->showKey = keys.child("activated").toInt() != 0;
  } else if (_CurMap->Id == mid) {
    _CurMap->setToDefaultState();
  }
}

void PVEChapter::CheckPastPveData(int chapterId, int type, std::function<void()> done) {
  // A rebuild of the campaign may replace this chapter while the answer is on its way: the answer keeps it alive.
  const auto merge = [self = shared_from_this(), done = std::move(done)](const Hash& answer) {
    self->updatePastMapAndLevels(answer);
    if (done) done();
  };
  // The argument picks the request, not the `campaignType` field; a type other than 3 or 1 takes
  // the normal campaign's request.
  if (type == 3)
    LoomNet::GetChapterHistory_Epic(chapterId, merge);
  else if (type == 1)
    LoomNet::GetChapterHistory_Elite(chapterId, merge);
  else
    LoomNet::GetChapterHistory(chapterId, merge);
}

void PVEChapter::updatePastMapAndLevels(const Hash& answer) {
  hasSyncHistory = true;
  const Hash levelData = answer.child("level_data");
  const Hash mapData = answer.child("map_data");
  const std::vector<std::string> mapKeys = numericKeys(levelData);
  if (mapKeys.empty()) {
    // A chapter whose first map the realm has opened already, though no level of it is played yet, collects its
    // keys there: the key record tells it, so that the map does not stand locked behind a lock the realm will not
    // open again.
    if (PVEManager::instance().getPreChapter(Id, campaignType))
      setInitState(isPeriodPVE ? Hash{} : answer.child("map_keys"));
    else
      setToDefaultState();
    return;
  }
  const auto finalMap = getFinalMap();
  const Hash finalRecords = finalMap ? levelData.child(std::to_string(finalMap->Id)) : Hash{};
  // The final map needs a record for each of its levels and a win at the last one. With five
  // levels, four records are too few, and five records with a `wincnt` of 0 at the fifth do not
  // pass either.
  passedAll = finalMap && finalRecords && finalRecords.size() == static_cast<int>(finalMap->levelIds.size()) &&
              finalRecords.child(std::to_string(finalMap->levelIds.back())).child("wincnt").toInt() != 0;
  // An answer for another chapter must not touch the maps of this one.
  if (Id != answer.child("chapterId").toInt()) return;

  const Hash keys = answer.child("map_keys");
  const int keyMap = keys.child("mid").toInt();
  const bool activated = keys.child("activated").toInt() != 0;
  for (const std::string& key : mapKeys) {
    const auto map = getMapbyId(std::atoi(key.c_str()));
    if (!map) continue;
    map->locked = false;
    const Hash records = levelData[key];
    if (const Hash best = mapData.child(key); best && best.has("stt"))
      map->syncHistoryScore(best["stt"].toLong(), records);
    map->updatePastLevels(records);
    // Without a key record, or in a period campaign, the key and exit fields keep their values.
    if (isPeriodPVE || !keys) continue;
    // Map ids are compared as numbers. With `mid` 103 and two collected keys, 101 and 102 get
    // their full count and an open way on, 103 gets 2 and a later map 0.
    if (map->Id < keyMap) {
      map->curKeys = map->unlock_next_keys;
      map->showExit = false;
      map->unlock_nextMap = true;
    } else {
      map->curKeys = map->Id == keyMap ? keys.child("collected_keys").toInt() : 0;
      map->showExit = true;
      map->unlock_nextMap = false;
    }
    map->showKey = activated && map->showExit;
  }

  const int last = std::atoi(mapKeys.back().c_str());
  const auto lastMap = getMapbyId(last);
  // Must come before the choice below, which would otherwise make the last map current again.
  if (passedAll) {
    _CurMap = nullptr;
    return;
  }
  // A current map that is already set is kept, so merging a second answer does not move the
  // player.
  if (_CurMap || !lastMap) return;
  const int index = getMapOrderById(last);
  // If 102 is the last of the played maps in 101 to 103, 103 becomes current, and it opens only if
  // 102 has unlocked its next map. If 103 itself has been played, it stays current and open.
  if (index < getMapCount() - 1) {
    _CurMap = getMapbyId(mapIds[index + 1]);
    if (lastMap->unlock_nextMap)
      _CurMap->setToDefaultState();
    else
      _CurMap->locked = true;
  } else {
    _CurMap = lastMap;
    lastMap->locked = false;
  }
}

}  // namespace vellgard
