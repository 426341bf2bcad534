// The campaign's entry screen. A tab bar switches its body between the normal, elite and epic campaigns, each with
// the panel of its current chapter, its energy and its chapters group by group, and the list of the alliance's
// bosses. Each tab's body is built by a drawer of its own, and shows one group of the menu's widgets.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/HashObject.h"
#include "pve/PVEChapter.h"
#include "ui/menus/ComposedMenu.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/FontMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

class AllianceBossItem;
class ComposedUIObj;
class Input2Page;
class PVEEnergy;
class RotateUI;

class CampaignMenu : public ComposedMenu {
  VG_CLASS(CampaignMenu, ComposedMenu)

 public:
  static constexpr int TOOLBAR_INDEX_CAMPAIGN = 0, TOOLBAR_INDEX_ELITE = 1, TOOLBAR_INDEX_EPIC = 2,
                       TOOLBAR_INDEX_ALLIENCEBOSS = 3;
  /// The tab whose content was built last.
  int shownTab = TOOLBAR_INDEX_CAMPAIGN;
  static constexpr int pageSize = 15;
  /// Seconds that the refresh button rests after a refresh.
  static constexpr std::int64_t kRefreshRest = 3;
  /// Seconds between a march on a boss and its result.
  static constexpr double kResultDelay = 3;

  /// The base of what builds a tab's body.
  class IWindowerDrawer {
   public:
    virtual ~IWindowerDrawer() = default;
    void SetWindow(CampaignMenu& owner) { menu = &owner; }
    void DrawComponents() { InitComponents(); }
    virtual void InitComponents() {}

   protected:
    CampaignMenu* menu = nullptr;
  };

  /// The body that the three campaigns share; the kinds differ in their data request and their group.
  class WindowDrawer_Campaign : public IWindowerDrawer, public engine::Tracked {
   public:
    void InitComponents() override;
    virtual void SendRequestForPVEData();
    virtual bool CheckNeedSyncPveData() { return true; }
    virtual void ResetComponentByPveData();
  };

  class WindowDrawer_Campaign_Normal : public WindowDrawer_Campaign {
   public:
    void SendRequestForPVEData() override;
    void ResetComponentByPveData() override;
  };

  /// The elite and the epic campaigns' tabs, which differ only in their widgets, their title and their data.
  class WindowDrawer_Campaign_Hard : public WindowDrawer_Campaign {
   public:
    /// `CampaignType::Elite` or `CampaignType::Epic`.
    explicit WindowDrawer_Campaign_Hard(int kind) : kind(kind) {}
    bool CheckNeedSyncPveData() override;
    void SendRequestForPVEData() override;
    void ResetComponentByPveData() override;

   private:
    const int kind;
  };

  class WindowDrawer_AllianceBoss : public IWindowerDrawer, public engine::Tracked {
   public:
    void InitComponents() override;
  };

  void Init() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  void Update() override;
  void FollowClock() override;
  void FixedUpdate() override;
  void DrawItem() override;

  // Tabs.
  int GetSelectedIndex() { return titleTab->selectedIndex(); }
  bool CheckIsCampaign_Normal() { return GetSelectedIndex() == TOOLBAR_INDEX_CAMPAIGN; }
  bool CheckIsCampaign_Elite() { return GetSelectedIndex() == TOOLBAR_INDEX_ELITE; }
  bool CheckIsCampaign_Epic() { return GetSelectedIndex() == TOOLBAR_INDEX_EPIC; }
  bool CheckIsCampaign_AllianceBoss() { return GetSelectedIndex() == TOOLBAR_INDEX_ALLIENCEBOSS; }
  void SetToolbarSelectedIndex(int index);
  bool CheckCouldEnableEliteCampaign() const {
    return isEnoughLevelForElite && isUnlockedEliteCampaign && isEnabledEliteCampaign;
  }
  bool CheckCouldEnableEpicCampaign() const {
    return isEnoughLevelForEpic && isUnlockedEpicCampaign && isEnabledEpicCampaign;
  }
  Ref<ScrollList> GetCurrentScrollList();
  static int GetCampaignTypeByTabIndex(int tab);
  int CampaignTypeOfTab() { return GetCampaignTypeByTabIndex(GetSelectedIndex()); }
  void InitUnlockConditionBySeed();
  void updateCouldEnableEliteCampaign() { InitUnlockConditionBySeed(); }
  void updateCouldEnableEpicCampaign() { InitUnlockConditionBySeed(); }

  // Rebuilding a tab.
  void resetCampaignUI();
  void resetEliteCampaignUI();
  void resetEpicCampaignUI();
  void resetAllianceBoss();
  void SetUIObjectVisibleByGroup(const std::vector<Ref<UIObject>>& group, bool visible);
  void showGroup(const std::vector<Ref<UIObject>>& group);

  // From the campaign's maps.
  void popSubMenu(const Value& isBack);
  void popAllianceMenu(const Value& param);

  // The campaign tabs.
  void UpdateEnergy();
  void updateNum(int num);
  static std::string timeFormat(std::int64_t seconds);
  PVEEnergy* GetEnergyObject();
  void handleBuyEnergy(const Value& param = {});
  void handleEnergyExplain(const Value& param = {});
  /// The chapters of that campaign, each group's behind a heading of its name.
  static std::vector<Shared<PVEChapter>> chapterRows(int campaignType);
  void UpdateChapterList();
  void updateCurChapter();
  void ShowTimePve();
  void ShowChapterName();
  /// The keeper of the ruler's keep, as the ruler's own people know him.
  static Picture keeperPicture();
  void ResetFontColor();
  void InitComponetForCampaign();
  void handleClick(const Value& param = {});
  void pushChapterMenu(const Value& param);
  void openChapter();
  void showFTE();
  void showPeriodStory();
  void openPeriodChapter() {}

  // The alliance's bosses.
  void inputPager_Changed(int page);
  void ResetDataSource(int page);
  void SelectBoss(const Value& param);
  void RefreshBoss(const Value& param = {});
  void AttckBoss(const Value& param = {});
  void GetRewards(const Value& param = {});
  void handleBuyCoolDown(const Value& param = {});
  void RefreshAllianceBossCoolDownTime();
  void RefreshCoolDown(const Value& param);
  void ShowAllianceBossCoolDownTime();
  void HideAllianceBossCoolDownTime();
  void SetBossAttack(const Value& param);
  void OnAllianceBossMarch(const Value& param);
  void OnpenMarchReport();
  void OnpenMarchReportOnClose();
  void OpenResult();
  void EnableScrollist(const Value& enable);
  void ClearSelect(int bossTrueId);
  void UnselectBoss();
  int GetCampaignTypeBySelectedBoss() const;

  bool menuOpen = false;
  bool showPVE = true;
  bool isEnabledEliteCampaign = false, isUnlockedEliteCampaign = false, isEnoughLevelForElite = false;
  int limitLevel_Elite = 1;
  bool isEnabledEpicCampaign = false, isUnlockedEpicCampaign = false, isEnoughLevelForEpic = false;
  int limitLevel_Epic = 1;

 private:
  template <class Drawer, class... Args>
  void buildTab(Args... args);
  void indexChangedFunc(int index);
  void refuseTab(const std::string& text);
  void OnRefusedAndReturnNomral();
  void PushEventDoneDialog(Hash table);
  void DrawShadow(UIObject& widget);
  void stepFlash();
  void drawFlash();
  void setBossButtons(bool enabled);
  /// A boss march's report: the march and a header that names the two sides.
  Hash reportOf(const Hash& march, bool withBattle) const;
  std::vector<Hash> bossMarchesOf(const Hash& result) const;
  static void setFont(Label& label, FontType font, engine::Align align, float y);

  // Frame and head.
  Ref<Label> framelbl, titleRec, titleBg, itemBg, actionBack, newChapter, lockPVE, eliteUI_lockPVE, epicUI_lockPVE,
      flashLabel;
  Ref<ComposedUIObj> componentRec;
  // The normal campaign, and the panel and energy that the three campaigns share.
  Ref<ScrollList> scrolllistChapters;
  Ref<ListItem> chapterListItem, eliteUI_chapterListItem, epicUI_chapterListItem, aBossItem;
  Ref<Label> chapterTitle, chapterTitleBg, chapterGoto, iconWomen, itemTitle, itemDesc, itemDivide, timeLeft, iconChest,
      iconChestShadow;
  Ref<RotateUI> flashBackLight;
  Ref<Button> btnGoto, btnAddEnergy, btnEnergyExplain;
  Ref<Label> EnergyHeart, EnergyNum1, EnergyNum2, EnergyNum3, EnergyAddBG, EnergyAddMask, timeRemaining;
  // The elite and epic campaigns.
  Ref<ScrollList> eliteUI_scrollListChapter, epicUI_scrollListChapter;
  Ref<Label> eliteUI_bg, eliteUI_titleBg, eliteUI_iconGoto, eliteUI_potionIcon, eliteUI_maskBg, eliteUI_chainLeft,
      eliteUI_chainRight, eliteUI_scrollListBg;
  Ref<Label> epicUI_bg, epicUI_titleBg, epicUI_iconGoto, epicUI_potionIcon, epicUI_maskBg, epicUI_chainLeft,
      epicUI_chainRight, epicUI_scrollListBg;
  // The alliance's bosses.
  Ref<ScrollList> scrollAllianceBoss;
  Ref<Input2Page> inputPager;
  Ref<Button> btnRefresh, btnAttack, btnGetReward, btnCooldown;
  Ref<Label> coolDwonBG, coolDownTime, newAllianceBoss, newAllianceMask, rewardCount;
  /// The panel's text on each campaign's backdrop.
  Color fontColor_normal{0.227f, 0.141f, 0.063f, 1}, fontColor_elite = Color::white(), fontColor_epic = Color::white();

  std::vector<Ref<UIObject>> campainUIList, eliteCampaignUIList, epicCampaignUIList, allianceBossUIList;
  std::unique_ptr<IWindowerDrawer> currentWindowDrawer;
  /// Older drawers, kept until the menu closes because their answers may still come; they ignore them.
  std::vector<std::unique_ptr<IWindowerDrawer>> oldDrawers;
  bool drawFrameTile = false;
  /// Where the template puts the panel's title; 0 until the first visit.
  float titleY = 0;
  /// The panel tells of the time-period chapter, and is to tell of the current chapter again once it has ended.
  bool periodShown = false;
  bool bShowFlash = false;
  float curFlashAlpha = 0.5f, flashAlphaSpeed = 1;
  int curFlashDir = 0;

  // The campaign tabs.
  int _ClickChapterId = 0;
  std::vector<Shared<PVEChapter>> g_chapterList;

  // The alliance's bosses.
  std::vector<Hash> g_allianceBoss;
  Hash selectBoss;
  Ref<AllianceBossItem> selectBossItem;
  int selectBossID = -1, selectMapID = -1, selectedBossCampaignType = -1, curPage = 1, g_rewardCount = 0;
  std::int64_t coolTime = 0, getAllianceBossTime = 0, g_refreshTime = 0;
  Hash marchResult, resultData;
  bool g_openReport = false;
  /// A march on a boss has been answered and its result is about to show: the tab's buttons rest until it does.
  bool resultDue = false;
};

}  // namespace vellgard
