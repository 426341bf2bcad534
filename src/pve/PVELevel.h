// One level of a campaign map: the enemy to beat there, what it gives, and how the player has fared on it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/HashObject.h"

namespace vellgard {

/// A level's state on its map: to play next (`hilight`), won (`normal`), the one after the next (`locked`); `unlock`,
/// `firstshow` and `h2normal` are the steps that the map screen animates after a win.
enum class renderState : std::int32_t { invisible = 0, firstshow, locked, unlock, hilight, h2normal, normal };

class PVELevel : public engine::Record {
 public:
  /// The player's scores on a level: the last battle's parts and total, and the best battle's ("t").
  struct lScoreDetail {
    std::int64_t lid = 0, s1 = 0, s2 = 0, s3 = 0, st = 0, s1t = 0, s2t = 0, s3t = 0, stt = 0;
    void mergeData(std::int64_t levelId) { lid = levelId; }
    void mergeData(std::int64_t levelId, const Hash& ls);
  };
  struct lEnemyDetail {
    std::string troopName, troopCount;
  };

  static constexpr std::int64_t kNoBossLife = 9999;

  explicit PVELevel(const Hash& data);

  std::string Name() const;
  std::string kName() const;
  std::int64_t Order() const { return Id; }
  bool IsLocked() const { return showState == renderState::locked; }
  bool isBoss() const { return type == "boss"; }
  bool isAllianceBoss() const { return type == "allianceboss"; }
  int CampaignType() const { return campaignType; }

  void setBattleResult(bool won) { winABattle = won; }
  void SetMarchId(int id) { marchId = id; }
  int MarchId() const { return marchId; }
  void syncRes(const Hash& resource);
  /// The alliance boss's time left, by the game's clock.
  void Update();
  void SetEnemiesDetail(const Hash& answer);
  bool CheckHasEnemiesDetail() const { return !enemiesDetail.empty(); }
  /// Reads a level record of the history or of a battle result: scores, drop limits, the boss's life.
  void mergeHistory(const Hash& record);
  void readDropLimits(const Hash& dropLimit);

  std::int64_t bossTypeID = 0;
  std::int64_t Id = 0;
  std::string type;
  renderState showState = renderState::invisible;
  bool isStoryShow = false;
  int x = 0, y = 0, Distance = 0, curMapID = 0;
  std::string Icon;
  int Location = 0;
  std::string headInMap;
  Hash Guides;
  std::int64_t BossHP = kNoBossLife, curBossHP = 0;
  std::int64_t curDropItemFirst = 0, DropItemFirst = 0, curDropItemSecond = 0, DropItemSecond = 0;
  lScoreDetail ScoreDetail;
  std::string CriteInfoDetail;
  int DaturaSkillInfoDetail = 0;
  int CurKnightID = 0;
  std::string kLevel;
  int gotKeyCount = 0;
  /// Gold, food, wood, stone and ore: the level's rewards, replaced by what the last battle brought.
  std::vector<std::int64_t> Res = std::vector<std::int64_t>(5);
  /// The level's own rewards, which its pop-up offers whatever the last battle brought.
  std::vector<std::int64_t> offeredRes = std::vector<std::int64_t>(5);
  std::int64_t Might = 0;
  std::string kicon;
  bool Repeatable = false;
  int xp = 0, resultXp = 0;
  int staminaCost = 0;
  std::array<int, 2> PrizeIdArray{}, PrizeCountArray{}, PeroidLimitArray{};
  std::array<int, 2> PrizeResultIdArray{}, PrizeResultCountArray{};
  std::vector<int> DropItemIds;
  int PrizeId = 0, PrizeResultId = 0, PrizeCount = 0;
  int marchId = 0;
  bool winABattle = true;
  std::int64_t lastTime = 0;
  std::string bossName;
  int bossRound = 0;
  std::int64_t creteTime = 0;
  bool passed = false;
  std::string name_key, desc_key, displayHero;
  int displayItem = 0;
  std::vector<int> displayGear;
  std::int64_t startTime = 0, endTime = 0;
  /// The level shows its knight, with the arms that he wears, while his time lasts.
  bool heroShowsAt(std::int64_t time) const { return !displayHero.empty() && startTime <= time && time <= endTime; }
  std::string glory = "0", extraGlory = "0";
  int gloryTimes = 0, gloryLimit = 0;
  int campaignType = 0;
  std::vector<lEnemyDetail> enemiesDetail;
};

}  // namespace vellgard
