/*
 * Builds a campaign map from its data and keeps its progress. The constructor fills levelIds,
 * which holds the playing order, and Levels, which finds the objects by id; both must hold the
 * same ids, as lookups go from position to id to object. Saved progress enters through
 * updatePastLevels and a won level through activeNextLevel; both move _CurLevel and the showState
 * of the levels around it. The alliance boss gets a level outside both containers, so it counts
 * neither in the order nor in the completion checks.
 */
#include "pve/PVEMap.h"

#include <algorithm>

#include "app/Datas.h"
#include "pve/AllianceBossGDS.h"
#include "pve/PVEManager.h"

namespace vellgard {

// Plain text order would put "10" before "9", so the keys are compared as numbers. A key that does
// not start with a number counts as 0, and equal values keep the table's order.
std::vector<std::string> numericKeys(const Hash& table) {
  std::vector<std::string> keys = table.keys();
  std::ranges::stable_sort(keys, {}, [](const std::string& key) { return std::strtoll(key.c_str(), nullptr, 10); });
  return keys;
}

PVEMap::PVEMap(const Hash& data, int type) : campaignType(type) {
  const Hash attributes = data["attributes"];
  Id = attributes["id"].toInt();
  bgImage = attributes.child("backgd").toText();
  lineImage = attributes.child("mpath").toText();
  // A map id carries its chapter above the last three digits: map 12003 belongs to chapter 12.
  curChapterId = Id / 1000;
  // -1 stands for a map whose data sets no key count; hasAllKeys treats 0 or less as nothing left
  // to collect.
  unlock_next_keys = attributes.has("unlock_nextlv_keys") ? attributes["unlock_nextlv_keys"].toInt() : -1;
  unlock_nextmap_gem = attributes.has("unlock_nextmap_gem") ? attributes["unlock_nextmap_gem"].toInt() : -1;
  const Hash levels = data.child("levels");
  for (const std::string& key : numericKeys(levels)) {
    auto level = makeShared<PVELevel>(levels[key]);
    level->campaignType = campaignType;
    level->curMapID = Id;
    levelIds.push_back(level->Id);
    // The first boss level in numeric order is kept; later ones do not replace it.
    if (!_BossMap && level->isBoss()) _BossMap = level;
    // The move empties `level`, so this has to stay the last use of it in the loop.
    Levels[level->Id] = std::move(level);
  }
  abx = attributes.child("abx").toInt();
  aby = attributes.child("aby").toInt();
  periodRewardItemId = attributes.child("map_reward_id").toInt();
  periodRewardItemCount = attributes.child("map_reward_count").toInt();
}

std::string PVEMap::Name() const { return Datas::getArString("pve_title.m_" + std::to_string(Id)); }

// Returns the zero-based place in the playing order, or -1 for an id that is not one of the map's
// own levels, such as the alliance boss's.
int PVEMap::positionOf(std::int64_t levelId) const {
  const auto found = std::ranges::find(levelIds, levelId);
  return found == levelIds.end() ? -1 : static_cast<int>(found - levelIds.begin());
}

// An index outside the map gives null, which lets callers ask for index + 1 or + 2 and test the
// result.
Shared<PVELevel> PVEMap::levelAt(int index) const {
  if (index < 0 || index >= static_cast<int>(levelIds.size())) return nullptr;
  const auto found = Levels.find(levelIds[index]);
  return found == Levels.end() ? nullptr : found->second;
}

Shared<PVELevel> PVEMap::getLevelByid(std::int64_t levelId) const {
  if (const auto found = Levels.find(levelId); found != Levels.end()) return found->second;
  // After DeactiveBoss the id may still match, but the level is null by then, so the caller gets
  // null either way.
  return levelId == allianceBossLevelID ? allianceBossLevel : nullptr;
}

Shared<PVELevel> PVEMap::getLevelByOrder(int index) const { return levelAt(index); }

// The places at the end are tested before the start: on a map of two levels the first is
// lastSecond, and a single level is end.
lItemPos PVEMap::getItemPos(std::int64_t levelId) const {
  if (!Levels.contains(levelId)) return lItemPos::allianceboss;
  const int index = positionOf(levelId);
  const int count = static_cast<int>(levelIds.size());
  if (index < 0) return lItemPos::notfund;
  if (index == count - 2) return lItemPos::lastSecond;
  if (index == count - 1) return lItemPos::end;
  return index == 0 ? lItemPos::start : lItemPos::normal;
}

void PVEMap::setCurLevel(std::int64_t levelId) {
  if (const auto found = Levels.find(levelId); found != Levels.end()) _CurLevel = found->second;
}

// Asks for wins, while Finished asks for markers at rest, so a level just won may still fail the
// latter. Both are true for a map without levels.
bool PVEMap::IsAllLevelClear() const {
  return std::ranges::all_of(Levels, [](const auto& entry) { return entry.second->passed; });
}

bool PVEMap::Finished() const {
  return std::ranges::all_of(Levels, [](const auto& entry) { return entry.second->showState == renderState::normal; });
}

bool PVEMap::HasPassedFirstLevel() const {
  const auto first = levelAt(0);
  return first && first->passed;
}

// Opens the map at its first level. Levels from the third on keep the showState they had.
void PVEMap::setToDefaultState() {
  if (levelIds.empty()) return;
  locked = false;
  if (const auto first = levelAt(0)) {
    first->showState = renderState::hilight;
    first->ScoreDetail.lid = first->Id;
    _CurLevel = first;
  }
  if (const auto second = levelAt(1)) second->showState = renderState::locked;
  if (levelIds.size() <= 2) showBossAvatar = true;
}

void PVEMap::set2FirstShow() {
  if (levelIds.empty()) return;
  setToDefaultState();
  showFadeIn = true;
  unlockAnimDone = true;
}

void PVEMap::activeNextLevel(std::int64_t levelId) {
  // A map already won has nothing left to open: a level played again there neither moves its markers nor reopens
  // the chapter after it, whose first map the ruler may have opened since.
  if (!_CurLevel) {
    passedAll = true;
    return;
  }
  // The position is taken now because _CurLevel is cleared or moved below, and the steps after
  // that still count from the level just won.
  const int index = positionOf(_CurLevel->Id);
  const int count = static_cast<int>(levelIds.size());
  const bool last = !levelIds.empty() && levelId == levelIds.back();
  if (last) passedAll = true;
  // Winning an earlier level again moves no marker. On a map of five, winning index 1 makes index
  // 2 current with unlock and gives index 3 firstshow; winning index 2 does the same for 3 and 4
  // and, as 2 + 3 equals 5, shows the boss's avatar.
  if (levelId == _CurLevel->Id) {
    if (_CurLevel->showState != renderState::normal) _CurLevel->showState = renderState::h2normal;
    // A null _CurLevel is how the map records that nothing is left to play; isLastLevel and the
    // check at the top rely on it.
    if (last) _CurLevel = nullptr;
    if (index >= 0 && index < count - 1) {
      if (const auto next = levelAt(index + 1)) {
        _CurLevel = next;
        next->showState = renderState::unlock;
      }
      if (index + 2 < count) {
        if (const auto after = levelAt(index + 2)) {
          after->showState = renderState::firstshow;
          if (index + 3 == count) showBossAvatar = true;
        }
      } else {
        showBossAvatar = true;
      }
    }
  }
  auto& manager = PVEManager::instance();
  if (passedAll && manager.IsFinalMap(curChapterId, Id, campaignType))
    manager.activeNextChapter(curChapterId, campaignType);
}

// With 3 keys needed and 1 held, a drop of 1 gives 2. If map_unlocked is 1, the count is set
// straight to 3 whatever was dropped. An empty result changes nothing.
void PVEMap::syncKeyNums(const Hash& src) {
  if (!src) return;
  const int dropped = src.child("key_dropped").toInt();
  if (dropped != 0) playKeyAnim = true;
  showKey = src.child("activated").toInt() != 0;
  unlock_nextMap = src.child("map_unlocked").toInt() == 1;
  if (unlock_nextMap) {
    locked = false;
    curKeys = unlock_next_keys;
  } else if (dropped != 0) {
    curKeys += dropped;
  }
}

void PVEMap::updateHighScore(const Hash& levelRecord, const Hash& mapRecord, int type) {
  const std::int64_t lid = levelRecord.child("lid").toLong();
  const std::int64_t levelBest = levelRecord.child("stt").toLong();
  // A map record without its total leaves the total that the map's screen shows as it was.
  if (mapRecord.has("stt")) {
    // The old total moves over before the new one is read: 500 followed by 650 leaves lMapScore
    // 500 and newMapScore 650.
    score.lMapScore = score.newMapScore;
    score.newMapScore = mapRecord.child("stt").toLong();
  }
  const auto settle = [this] {
    if (levelScore* lit = score.getHilightItem()) {
      lit->highlight = false;
      lit->lScore = static_cast<std::int64_t>(lit->newScore);
    }
  };
  // Clamped before the cast, since a negative best would turn into a huge unsigned score.
  const auto newScore = static_cast<std::uint64_t>(std::max<std::int64_t>(0, levelBest));
  if (levelScore* row = score.getlRecord(lid)) {
    // The old highlight is settled before the new one is set; the other way round, settle could
    // find this row and switch it off again.
    settle();
    row->lScore = static_cast<std::int64_t>(row->newScore);
    row->newScore = newScore;
    row->highlight = true;
    row->CampaignType = type;
    return;
  }
  if (levelScore* last = score.getLastItem()) last->showLine = true;
  settle();
  score.lScores.push_back({lid, 0, newScore, true, false, type});
}

void PVEMap::syncHistoryScore(std::int64_t mapScore, const Hash& levelRecords) {
  score.campaignType = campaignType;
  score.mergeDataFrom(mapScore, levelRecords, *this);
}

// Replays the saved records in ascending order, so `reached` ends on the furthest level whose
// marker is normal. A record with wincnt 0 is a level tried but not won and stays highlighted.
void PVEMap::updatePastLevels(const Hash& levelsObj) {
  if (levelIds.empty()) return;
  std::int64_t reached = levelIds.front();
  if (levelsObj.size() == static_cast<int>(levelIds.size()))
    passedAll = levelsObj.child(std::to_string(levelIds.back())).child("wincnt").toInt() != 0;
  for (const std::string& key : numericKeys(levelsObj)) {
    const auto level = getLevelByid(std::strtoll(key.c_str(), nullptr, 10));
    // getLevelByid also answers for the alliance boss, which has no place in the order and is
    // skipped here.
    if (!level || !Levels.contains(level->Id)) continue;
    const Hash record = levelsObj[key];
    level->mergeHistory(record);
    level->passed = record.child("wincnt").toInt() != 0;
    level->isStoryShow = true;
    if (record.has("wincnt") && record["wincnt"].toInt() == 0) {
      level->showState = renderState::hilight;
    } else {
      level->showState = renderState::normal;
      reached = level->Id;
    }
  }
  const int c = positionOf(reached);
  const int count = static_cast<int>(levelIds.size());
  if (passedAll || c == count - 1) return;
  const auto first = levelAt(0);
  // `reached` names the first level both when it is won and when it is still open; its marker
  // tells the two apart. Open, it is the next level itself; won, the next is index 1.
  const bool firstIsNext = reached == levelIds.front() && first && first->showState == renderState::hilight;
  const int nextIndex = firstIsNext ? 0 : c + 1;
  const auto next = levelAt(nextIndex);
  if (!next) return;
  _CurLevel = next;
  next->ScoreDetail.lid = next->Id;
  // The loop sets this flag for a level with a record, even one not yet won, so it is cleared
  // again for the level to play.
  next->isStoryShow = false;
  next->showState = renderState::hilight;
  if (nextIndex < count - 1) {
    if (const auto after = levelAt(nextIndex + 1)) after->showState = renderState::locked;
    if (c == count - 3) showBossAvatar = true;
  } else {
    showBossAvatar = true;
  }
}

void PVEMap::ActiveBoss(int bossID, int bossTrueID, std::int64_t lastTime, int type) {
  openAllianceBoss = true;
  allianceBossID = bossID;
  // The same boss reported again keeps its level. DeactiveBoss resets the id to 0, which lets that
  // boss be activated anew.
  if (bossTrueID == allianceBossTrueID) return;
  allianceBossTrueID = bossTrueID;
  bossShowFirst = true;
  auto& table = AllianceBossGDS::instance();
  if (!table.bInitOK) return;
  allianceBoss = table.getBossByID(bossID);
  if (!allianceBoss) return;
  // CreateAllianceBoss reads aliveTime and allianceBossLevelID, so both are set before the call.
  allianceBoss.set("aliveTime", std::to_string(lastTime));
  allianceBossLevelID = PVEManager::AllianceBossLevelOf(Id);
  CreateAllianceBoss(bossID, type);
}

void PVEMap::CreateAllianceBoss(int bossID, int type) {
  const Hash node = PVEManager::CreateAllianceBossDataForPVELevel(
      allianceBossLevelID, Id, bossID, allianceBoss.child("level").toInt(), allianceBoss.child("aliveTime").toLong(),
      PVELevel::kNoBossLife, abx, aby, 0, type, allianceBoss);
  // A boss of the same type keeps its level object and whatever state that holds; just its time is
  // brought up to date.
  if (allianceBossLevel && allianceBossLevel->bossTypeID == bossID) {
    allianceBossLevel->lastTime = allianceBoss.child("aliveTime").toLong();
  } else {
    allianceBossLevel = makeShared<PVELevel>(node);
    allianceBossLevel->curMapID = Id;
  }
  allianceBossLoded = true;
}

void PVEMap::DeactiveBoss() {
  allianceBossLevel = nullptr;
  allianceBossLoded = openAllianceBoss = bossShowFirst = bossShowed = false;
  allianceBossID = allianceBossTrueID = 0;
}

}  // namespace vellgard
