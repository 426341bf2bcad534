// The campaign on the client: the chapters of the normal, elite and epic campaigns built from their tables, the
// player's progress in them as the realm reports it, the energy of each, the marches sent to levels and the
// time-period chapter.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "pve/PVEChapter.h"
#include "pve/PVEEnergy.h"

namespace vellgard {

namespace CampaignType {
constexpr int Normal = 0, Elite = 1, Period = 2, Epic = 3;
}

class PVEManager : public engine::Tracked {
 public:
  /// The running time-period chapter, as a history answer tells of it.
  struct PeriodChapterInfo {
    int Id = 0;
    std::int64_t endTime = 0;
    int titleId = 0, descId = 0;
    std::string icon = "BossAvatar_vorgrath";

    std::string GetName() const;
    std::string GetDesc() const;
    std::int64_t GetTimeLeft() const;
    /// The last day's time is red: a pale red on the dark panels, the ink's red on paper.
    std::string FormatTimeLeft(bool onPaper = false) const;
  };
  using Chapters = std::map<int, Shared<PVEChapter>>;

  static constexpr int MINIMAL_TIME_PERIOD_PVE_CHAPTER_ID = 1001;

  static PVEManager& instance() { return PerSession<PVEManager>::get(); }
  static void Clear() { PerSession<PVEManager>::drop(); }

  // Life cycle.
  void Init();
  bool IsInited() const { return g_initOK; }
  void InitByCampaignType(int campaignType);
  void CheckPVEEnable();
  void updateChromeState() {}
  void SetCampaignType(int campaignType) { currentCampaignType = campaignType; }
  int CurrentCampaignType() const { return currentCampaignType; }

  // Lookups.
  Shared<PVEChapter> GetPveChapter(int chapterId, int campaignType) const;
  const Chapters* GetPveChaptersByType(int campaignType) const;
  const std::vector<int>* GetChapterIDsByCampaignType(int campaignType) const;
  std::vector<Shared<PVEChapter>> GetChaptersArray(int campaignType);
  std::vector<Shared<PVEChapter>> ChapatersExceptCurrent(int campaignType) const;
  int getOrderById(int chapterId, int campaignType) const;
  Shared<PVEChapter> getPreChapter(int chapterId, int campaignType) const;
  Shared<PVEChapter> getNextChapter(int chapterId, int campaignType) const;
  Shared<PVEChapter> getChapterByLevelId(std::int64_t levelId, int campaignType) const;
  Shared<PVEChapter> getChapterByMapId(int mapId, int campaignType) const;
  Shared<PVEMap> GetMapByID(int mapId, int campaignType) const;
  Shared<PVELevel> getLevelbyId(std::int64_t levelId, int campaignType) const;
  lItemPos GetLevelPos(const PVELevel& level) const;
  std::string GetLevelName(std::int64_t levelId, int campaignType) const;
  Shared<PVEMap> getPreMap(int mapId, int campaignType) const;
  int GetMapOrder(const PVEMap& map) const;
  bool NeedShowRewardPage(const PVEMap& map) const;
  bool IsFinalMap(int chapterId, int mapId, int campaignType) const;
  bool isTimePeriodLevel(std::int64_t levelId) const;
  static int GetCampaignTypeByMarch(int marchType);
  static std::string GetBackgroundTexture(int campaignType);
  Shared<PVEChapter> CurrentChapter() const { return CurChapter; }

  // Progress.
  void SetCurChapter(std::int64_t levelId, int campaignType);
  void UpdateCurMapKey(int collectedKeys, int mapId);
  /// A key of the campaign of `campaignType`: map ids repeat from one campaign to the next, so a key of another
  /// campaign than the current one goes to the map of its own campaign, never to the current chapter's.
  void UpdateCurMapKey(int collectedKeys, int mapId, int campaignType);
  void activeNextChapter(int chapterId, int campaignType);
  void Unlock(const Hash& answer, PVEMap& map);

  // Marches to levels.
  void addMarchIdforLevel(std::int64_t levelId, int marchId);
  void delMarchIdforLevel(std::int64_t levelId);
  std::int64_t getLevelIdByMarchid(int marchId) const;

  // The wait that the realm sets after a campaign march.
  void SetCaptchaTime(std::int64_t seconds) {
    captchaTime = seconds;
    captchaDuration = 0;
  }
  bool CheckCaptchaTime();

  /// Once a second.
  void Update();

  // Energy.
  void syncEnergySeed();
  PVEEnergy* GetCurEnergy(int campaignType) const;
  static void addEnergy(PVEEnergy& energy) { energy.addEnergy(); }
  static void minusEnergy(PVEEnergy& energy) { energy.minusEnergy(); }
  static bool isEnergyLimited(const PVEEnergy& energy) { return energy.isEnergyLimited(); }
  static std::int64_t getEnergyTimeRemaining(const PVEEnergy& energy) { return energy.getEnergyTimeRemaining(); }

  // Refills.
  /// The potion that the refill dialog offers: -1 for none.
  static int ChooseEnergyPotion(const PVEEnergy& energy);
  /// The options of the refill dialog, laid out already; empty while the energy is full.
  Hash openBuyEnergy(int campaignType);
  void useItem(int campaignType, int itemId);
  void useEnergyitem(int campaignType, int itemId, std::function<void()> okCallback);

  // Progress from the realm.
  void SetNeedSync(int campaignType);
  bool NeedSync() const { return needSyncData; }
  /// Makes the campaign's data ready, then calls back.
  void CheckPveData(std::function<void()> ready);
  void CheckPveData_Elite(std::function<void()> ready);
  void CheckPveData_Epic(std::function<void()> ready);
  void SysData(const Hash& answer, int campaignType);

  // The time-period chapter.
  const PeriodChapterInfo* GetPeriodChapterInfo() const { return periodChapterInfo.get(); }
  void ClearPeriodChapterInfo() { periodChapterInfo.reset(); }
  Shared<PVEChapter> PeriodChapter() const { return periodChapter; }
  bool CheckPeriodPVEEnable() const;
  void RetrieveTimePeriodChapter(std::function<void(Shared<PVEChapter>)> callback);
  void RetrieveHighlightChapter(bool isEliteCampaign, std::function<void(Shared<PVEChapter>)> callback);
  Shared<PVEChapter> InitPeriodChapter(const Hash& answer);
  void _ClearTimePeriodData(int chapterId);

  // The alliance bosses inside the campaign.
  /// The level of a map on which an alliance boss stands: past every level of the map's own.
  static std::int64_t AllianceBossLevelOf(int mapId) { return std::int64_t(mapId) * 1000 + 999; }
  void UpdateAllianceBoss(const Hash& data, int campaignType);
  void TryToIncreaseAllianceBossLevel(int mapId, int campaignType);
  void ActiveAllianceBoss(int mapId, int bossType, int bossId, std::int64_t aliveTime, int campaignType);
  const std::vector<std::string>& GetAllianceBossMapListByCampaignType(int campaignType) const;
  void UpdateLevelsOfAllianceBoss(int campaignType);
  void CheckAllianceBoss(std::function<void()> callback);
  void RefreshAllianceBoss(const Hash& answer);
  void CheckAllianceReward(std::function<void()> callback);
  void GetAllianceReward(std::function<void()> callback);
  std::vector<Hash> getAllainceRewards() const { return g_allianceRewards; }
  std::vector<Hash> getAllianceBoss();
  std::vector<Hash> getActiveAllianceBoss(int mapId, int campaignType);
  Hash getCurAllianceBoss(int mapId) const;
  /// The campaign of the first living boss of the last listing that stands on that map; -1 when none does.
  int CampaignTypeOfBossOn(int mapId) const;
  std::int64_t GetAllianceBossCoolDownTime(int campaignType) const;
  void SetAllianceBossCoolDownTime(int campaignType, std::int64_t seconds);
  /// The cool-down of that campaign as it stands now, counted down from when it was last set; -1 for another kind.
  std::int64_t AllianceBossCoolDownLeft(int campaignType) const;
  int GetAllianceBossCoolDownPrice(int campaignType) const;
  void SetAllianceBossCoolDownPrice(int campaignType, int gems);
  /// Sets up the dialog that buys off the attack cool-down of that campaign and answers its options, for the caller to
  /// push; empty for a campaign that has no price.
  Hash openBuyCoolDown(int campaignType);
  bool bRewards = false;
  /// Whether the last claim brought any item: another device of the ruler may have claimed them first, or their
  /// time may have run out.
  bool claimBroughtItems = false;
  int g_rewardCount = 0;
  static Hash CreateAllianceBossDataForPVELevel(std::int64_t levelId, int mapId, int bossType, int level,
                                                std::int64_t aliveTime, std::int64_t hp, int x, int y, int round,
                                                int campaignType, const Hash& row);
  /// Sets up the gem dialog that buys off the ladder war's attack cool-down; `onPaid` runs once the gems are there.
  void openBuyLadderWarCoolDown(std::function<void()> onPaid);

  int curChapterId = 0, curMapId = 0;
  std::int64_t curLevelId = 0;
  bool allPassed = false;
  std::int64_t marchLevel = 0;

 private:
  struct Store {
    Chapters chapters;
    std::vector<int> ids;
    bool built = false;
  };

  Store* storeOf(int campaignType);
  const Store* storeOf(int campaignType) const;
  const Store& lookupStore(int campaignType) const;
  void buildChapters(int campaignType, const Hash& table);
  void checkHistory(int campaignType, std::function<void()> ready);
  void updateChapter(int chapterId, int campaignType);
  void expirePeriodChapter();
  static void updateMapOpenStatus(PVEChapter& chapter, const Hash& chapterData);

  std::unique_ptr<PVEEnergy> energy_normal, energy_elite, energy_epic;
  Hash seed;
  Hash openChapters, chapterChain;
  bool g_initOK = false;
  std::int64_t captchaTime = 0, captchaDuration = 0;
  Store normal_, elite_, epic_;
  std::vector<std::string> openChapterIds;
  Shared<PVEChapter> CurChapter;
  std::unique_ptr<PeriodChapterInfo> periodChapterInfo;
  Shared<PVEChapter> periodChapter;
  std::map<int, std::int64_t> marchIds;
  int currentCampaignType = 0;
  bool needSyncData = true;
  std::vector<std::string> allianceBossMapList_Normal, allianceBossMapList_Elite, allianceBossMapList_Epic;
  std::vector<Hash> g_AllianceBossList, g_DiedBoss, g_FleeBoss, g_allianceRewards;
  std::int64_t g_coolTime_normal = 0, g_coolTime_elite = 0, g_coolTime_epic = 0;
  /// The game time at which each campaign's cool-down was last set.
  std::map<int, std::int64_t> coolTimeSetAt;
  int g_coolDownPrice_normal = 100, g_coolDownPrice_elite = 103, g_coolDownPrice_epic = 106;
};

}  // namespace vellgard
