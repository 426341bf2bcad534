// One map of a campaign chapter: its levels in order, the level to play next, its keys towards the next map, its high
// scores and the alliance boss that may stand on it for a while.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "pve/MapScore.h"
#include "pve/PVELevel.h"

namespace vellgard {

struct BossInfo;

/// Where a level stands on its map.
enum class lItemPos : std::int32_t { start = 0, normal, lastSecond, end, Barrier, notfund, allianceboss };

class PVEMap : public engine::Record {
 public:
  PVEMap(const Hash& data, int campaignType);

  std::string Name() const;
  int CampaignType() const { return campaignType; }
  bool IsLocked() const { return locked; }
  Shared<PVELevel> CurrentLevel() const { return _CurLevel; }
  Shared<PVELevel> BossLevel() const { return _BossMap; }

  Shared<PVELevel> getLevelByid(std::int64_t levelId) const;
  Shared<PVELevel> getLevelByOrder(int index) const;
  lItemPos getItemPos(std::int64_t levelId) const;
  void setCurLevel(std::int64_t levelId);
  void resetCurlevel() { _CurLevel = nullptr; }
  bool isLastLevel() const { return !_CurLevel; }
  bool IsAllLevelClear() const;
  bool Finished() const;
  bool HasPassedFirstLevel() const;
  /// Whether the keys that open the next map are all there.
  bool hasAllKeys() const { return unlock_next_keys <= 0 || curKeys >= unlock_next_keys; }

  void setToDefaultState();
  void set2FirstShow();
  void activeNextLevel(std::int64_t levelId);
  void syncKeyNums(const Hash& finishResult);
  void updateHighScore(const Hash& levelRecord, const Hash& mapRecord, int type);
  void syncHistoryScore(std::int64_t mapScore, const Hash& levelRecords);
  void updatePastLevels(const Hash& levelsObj);
  void mergeHistoryData(const Hash& data) { Historydata = data; }

  void ActiveBoss(int bossID, int bossTrueID, std::int64_t lastTime, int type);
  void CreateAllianceBoss(int bossID, int type);
  void DeactiveBoss();

  int Id = 0;
  std::string title;
  std::string bgImage, lineImage;
  bool locked = true;
  MapScore score;
  int curChapterId = 0;
  Hash Historydata;
  Shared<PVELevel> _CurLevel, _BossMap;
  std::vector<std::int64_t> levelIds;
  bool passedAll = false;
  bool showBossAvatar = false;
  int unlock_next_keys = -1;
  int unlock_nextmap_gem = -1;
  bool unlock_nextMap = false;
  int curKeys = 0;
  bool showKey = false;
  bool playKeyAnim = false;
  bool showFadeIn = false;
  bool showExit = false;
  bool unlockAnimDone = false;
  bool openAllianceBoss = false;
  bool bossShowFirst = true;
  bool bossShowed = false;
  int allianceBossID = 0;
  int allianceBossTrueID = 0;
  Shared<PVELevel> allianceBossLevel;
  bool allianceBossLoded = false;
  std::int64_t allianceBossLevelID = 0;
  int periodRewardItemId = 0, periodRewardItemCount = 0;
  int abx = 0, aby = 0;
  /// The alliance-boss table's row of the active boss, as a value tree; empty without one.
  Hash allianceBoss;
  std::map<std::int64_t, Shared<PVELevel>> Levels;
  int campaignType = 0;

 private:
  int positionOf(std::int64_t levelId) const;
  Shared<PVELevel> levelAt(int index) const;
};

/// Sorts the keys of a table by their numeric value.
std::vector<std::string> numericKeys(const Hash& table);

}  // namespace vellgard
