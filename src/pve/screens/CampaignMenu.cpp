// The campaign's entry screen: a tab for each campaign with its energy and its chapters, group by group.
#include "alliance/Alliance.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/CoHelper.h"
#include "core/Global.h"
#include "pve/AllianceBossItem.h"
#include "pve/PVEManager.h"
#include "ui/menus/ComposedMenu.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr int TOOLBAR_INDEX_CAMPAIGN = 0, TOOLBAR_INDEX_ELITE = 1, TOOLBAR_INDEX_EPIC = 2, TOOLBAR_INDEX_ALLIANCE = 3;
constexpr int kBossPageSize = 15;
constexpr std::int64_t kRefreshWait = 3;

int GetCampaignTypeByTabIndex(int tab) {
  return tab == TOOLBAR_INDEX_ELITE ? CampaignType::Elite : tab == TOOLBAR_INDEX_EPIC ? CampaignType::Epic : 0;
}

}  // namespace

/// A row of the chapter list: a chapter, or the name of the group that the chapters below belong to.
class ChapterItem : public ListItem {
  VG_CLASS(ChapterItem, ListItem)

  void SetRowData(const Value& data) override {
    chapter = data.as<Shared<PVEChapter>>();
    if (!chapter) return;
    const bool separator = chapter->bGroupSep;
    groupName->SetVisible(separator);
    for (const auto& widget : {title, description, icon, card, arrow}) widget->SetVisible(!separator);
    btnSelect->SetVisible(!separator);
    lockMark->SetVisible(!separator && chapter->Locked);
    if (separator) {
      groupName->txt = chapter->getGroupName();
      return;
    }
    title->txt = chapter->Name();
    int passed = 0;
    for (const auto& map : chapter->PveMaps()) passed += map->passedAll ? 1 : 0;
    description->txt = chapter->Locked ? Datas::getArString("Campaign.ChapterLocked")
                                       : Datas::getArString("Campaign.MapsWon", {passed, chapter->getMapCount()});
    icon->image = Picture::find(fmt::format("pve_chapter_{}", (chapter->Id - 1) % 6 + 1));
    btnSelect->OnClick = guard([this] {
      if (const auto menu = MenuMgr::Instance().GetMenu("CampaignMenu"))
        menu->SendMenuMessage("pushChapterMenu", chapter);
    });
  }

 private:
  Ref<Label> card, arrow, groupName, lockMark;
  Shared<PVEChapter> chapter;
};

VG_DESCRIBE(ChapterItem) { VG_FIELDS(card, arrow, groupName, lockMark); }

class CampaignMenu : public ComposedMenu {
  VG_CLASS(CampaignMenu, ComposedMenu)

  void Init() override {
    Super::Init(true);
    menuHead->setTitle(Datas::getArString("ModalTitle.Campaign"));
    tabArray = {content, content, content, bossPane};
    content->Init();
    chapters->Init();
    bossPane->Init();
    bossList->Init();
    btnAttack->OnClick = guard([this] { AttckBoss(); });
    btnRefresh->OnClick = guard([this] { RefreshBoss(false); });
    btnCooldown->OnClick = guard([this] { handleBuyCoolDown(); });
    btnRewards->OnClick = guard([this] { GetRewards(); });
    btnPrev->OnClick = guard([this] { inputPager_Changed(curPage - 1); });
    btnNext->OnClick = guard([this] { inputPager_Changed(curPage + 1); });
    titleTab->indexChangedFunc = guard([this](int tab) { selectTab(tab); });
    btnAddEnergy->OnClick = guard([this] { addEnergy(); });
  }

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    menuOpen = true;
    readSwitches();
    const Hash seed = GameMain::getSeed();
    auto& campaign = PVEManager::instance();
    campaign.SetAllianceBossCoolDownPrice(CampaignType::Normal, seed.child("apResetCdGem").toInt());
    campaign.SetAllianceBossCoolDownPrice(CampaignType::Elite, seed.child("apEliteResetCdGem").toInt());
    campaign.SetAllianceBossCoolDownPrice(CampaignType::Epic, seed.child("apEpicResetCdGem").toInt());
    const int tab = std::clamp(param.toInt(), TOOLBAR_INDEX_CAMPAIGN, TOOLBAR_INDEX_ALLIANCE);
    titleTab->SelectTab(TOOLBAR_INDEX_CAMPAIGN);
    selectTab(tab);
  }

  void OnPopOver() override {
    menuOpen = false;
    chapters->ClearData();
    bossList->ClearData();
    Super::OnPopOver();
  }

  void DrawItem() override {
    Super::DrawItem();
    if (GetSelectedIndex() == TOOLBAR_INDEX_ALLIANCE)
      return drawAll(bossList, newAllianceBoss, titleRec, coolDwonBG, coolDownTime, btnCooldown, btnRefresh, btnRewards,
                     rewardCount, btnAttack, btnPrev, pageLabel, btnNext);
    drawAll(chapters, energyNum, timeRemaining, btnAddEnergy);
  }

  void Update() override {
    Super::Update();
    if (GetSelectedIndex() == TOOLBAR_INDEX_ALLIANCE) {
      bossList->Update();
      RefreshAllianceBossCoolDownTime();
      return;
    }
    chapters->Update();
    showEnergy();
  }

 public:
  int GetSelectedIndex() { return titleTab->selectedIndex(); }

  void popSubMenu(bool /*isBack*/) {
    MenuMgr::Instance().PopMenu("PVEMapMenu");
    resetCampaignUI();
  }

  /// From a boss on a campaign map: the alliance tab with that map's boss first and chosen.
  void popAllianceMenu(const Value& param) {
    const Hash at = param.as<Hash>();
    selectMapID = at.child("mapId").toInt();
    selectedBossCampaignType = at.child("campaignType").toInt();
    MenuMgr::Instance().PopMenu("PVEMapMenu");
    selectTab(TOOLBAR_INDEX_ALLIANCE);
  }

  void EnableScrollist(bool enable) { chapters->updateable = bossList->updateable = enable; }

  void SelectBoss(const Value& param) {
    const Hash which = param.as<Hash>();
    selectBossOf(which.child("bossId").toInt(), which.child("campaignType").toInt());
  }

  void RefreshBoss(const Value& /*param*/) {
    selectedBossCampaignType = selectMapID = selectBossID = -1;
    for (const Hash& boss : g_allianceBoss) boss.set("selected", 0);
    showAllianceBosses();
    btnRefresh->EnableBlueButton(false);
    g_refreshTime = GameMain::unixtime();
  }

  void RefreshCoolDown(const Value& param) {
    coolTime = PVEManager::instance().GetAllianceBossCoolDownTime(param.toInt());
    if (coolTime < 1) showCoolDown(false);
  }

  void resetCampaignUI() {
    if (menuOpen) load(GetCampaignTypeByTabIndex(titleTab->selectedIndex()), true);
  }

  void updateCurChapter() { chapters->UpdateData(); }
  void updateCouldEnableEliteCampaign() { readSwitches(); }
  void updateCouldEnableEpicCampaign() { readSwitches(); }

  void pushChapterMenu(const Value& param) {
    const auto chapter = param.as<Shared<PVEChapter>>();
    if (!chapter || chapter->bGroupSep) return;
    if (chapter->Locked) return ErrorMgr::instance().PushError("", Datas::getArString("Campaign.ChapterLocked"));
    const int type = chapter->campaignType;
    const auto open = guard([chapter] {
      MenuMgr::Instance().PushMenu("PVEMapMenu", chapter, "trans_horiz");
      const bool storyDue = chapter->narrative && chapter->narrative.size() > 0 && !chapter->HasPassedFirstLevel() &&
                            !Datas::Instance().getDeviceInfo().LowendDevices();
      if (!storyDue || Datas::getPVEChapterOrder(chapter->Id) == chapter->Id) return;
      Datas::SetPVEChapterOrder(chapter->Id);
      CoHelperStory(chapter);
    });
    if (chapter->hasSyncHistory) return open();
    chapter->CheckPastPveData(chapter->Id, type, open);
  }

 private:
  static void CoHelperStory(const Shared<PVEChapter>& chapter) {
    constexpr double kStoryDelay = 0.3;
    CoHelper::Instance().callAfter("chapterStory", kStoryDelay, [chapter] {
      MenuMgr::Instance().PushMenu("StoryMenu",
                                   Hash{{"narratives", chapter->narrative},
                                        {"NodeType", Hash{{"NodeType", 0}}},
                                        {"param", Hash{{"Id", chapter->Id}}}},
                                   "trans_immediate");
    });
  }

  void readSwitches() {
    const Hash seed = GameMain::getSeed();
    const int level = GameMain::instance().getPlayerLevel();
    const auto open = [&](const char* on, const char* config) {
      return seed.child(on).toInt() != 0 && level >= seed.at(std::string(config) + ".unlock_level").toInt();
    };
    eliteOpen = open("elite_campaign_on", "elite_campaign_config");
    epicOpen = open("epic_campaign_on", "epic_campaign_config");
  }

  void selectTab(int tab) {
    if (tab == TOOLBAR_INDEX_ALLIANCE) {
      if (!Alliance::getInstance().hasAllianceInSeed()) {
        ErrorMgr::instance().PushError("", Datas::getArString("Allianceboss.ActiveBoss"));
        titleTab->SelectTab(shownTabIndex());
        return;
      }
      titleTab->SelectTab(tab);
      showAllianceBosses();
      return;
    }
    const bool closed = (tab == TOOLBAR_INDEX_ELITE && !eliteOpen) || (tab == TOOLBAR_INDEX_EPIC && !epicOpen);
    if (closed) {
      const int level = GameMain::getSeed()
                            .at(tab == TOOLBAR_INDEX_ELITE ? "elite_campaign_config.unlock_level"
                                                           : "epic_campaign_config.unlock_level")
                            .toInt();
      ErrorMgr::instance().PushError("", Datas::getArString("ElitePve.FeaturedLocked", {level}), true,
                                     Datas::getArString("Common.OK_Button"), [this] {
                                       titleTab->SelectTab(TOOLBAR_INDEX_CAMPAIGN);
                                       selectTab(TOOLBAR_INDEX_CAMPAIGN);
                                     });
      return;
    }
    titleTab->SelectTab(tab);
    load(GetCampaignTypeByTabIndex(tab), true);
  }

  /// Asks for the campaign's progress when it is due, then lists its chapters; an answer for a tab that has been
  /// left meanwhile is not shown on the new one.
  void load(int type, bool sync) {
    auto& campaign = PVEManager::instance();
    if (sync) campaign.SetNeedSync(type);
    const int request = ++requests;
    const auto show = guard([this, type, request] {
      if (!menuOpen || request != requests) return;
      showChapters(type);
    });
    if (type == CampaignType::Elite)
      campaign.CheckPveData_Elite(show);
    else if (type == CampaignType::Epic)
      campaign.CheckPveData_Epic(show);
    else
      campaign.CheckPveData(show);
  }

  void showChapters(int type) {
    shownType = type;
    std::vector<Shared<PVEChapter>> rows;
    int group = -1;
    for (const auto& chapter : PVEManager::instance().GetChaptersArray(type)) {
      if (chapter->groupID != group) {
        group = chapter->groupID;
        auto separator = makeShared<PVEChapter>();
        separator->groupID = group;
        separator->bGroupSep = true;
        rows.push_back(std::move(separator));
      }
      rows.push_back(chapter);
    }
    chapters->SetData(rows);
    chapters->ResetPos();
    showEnergy();
  }

  void showEnergy() {
    const PVEEnergy* energy = PVEManager::instance().GetCurEnergy(shownType);
    energyNum->txt =
        energy ? std::to_string(energy->GetCurEnergy()) + " / " + std::to_string(energy->GetMaxEnergy()) : "";
    const bool full = !energy || energy->isEnergyLimited();
    timeRemaining->txt = full ? Datas::getArString("Pve.StaminaFull")
                              : Global::timeFormatStr(std::max<std::int64_t>(0, energy->getEnergyTimeRemaining()));
  }

  void addEnergy() {
    if (const Hash options = PVEManager::instance().openBuyEnergy(shownType))
      MenuMgr::Instance().PushEventDoneDialog(options);
    else
      MenuMgr::Instance().PushMessage(Datas::getArString("Pve.StaminaFull"));
  }

  int shownTabIndex() const {
    return shownType == CampaignType::Elite  ? TOOLBAR_INDEX_ELITE
           : shownType == CampaignType::Epic ? TOOLBAR_INDEX_EPIC
                                             : TOOLBAR_INDEX_CAMPAIGN;
  }

  // The alliance's bosses.
  int GetCampaignTypeBySelectedBoss() const {
    return selectBoss && selectBoss.child("selected").toInt() == 1 ? selectBoss.child("type").toInt() : -1;
  }

  /// Asks the realm for the alliance's bosses and lists them; an answer after the tab was left is dropped.
  void showAllianceBosses() {
    menuHead->setTitle(Datas::getArString("ModalTitle.AllianceBoss"));
    bossList->ClearData();
    newAllianceBoss->SetVisible(false);
    btnPrev->EnableBlueButton(false);
    btnNext->EnableBlueButton(false);
    selectBossID = -1;
    selectBoss = {};
    const int request = ++requests;
    PVEManager::instance().CheckAllianceBoss(guard([this, request] {
      if (!menuOpen || request != requests || GetSelectedIndex() != TOOLBAR_INDEX_ALLIANCE) return;
      auto& campaign = PVEManager::instance();
      const int type = GetCampaignTypeBySelectedBoss();
      titleRec->txt = Datas::getArString("Allianceboss.CD");
      g_allianceBoss = selectMapID == -1 ? campaign.getAllianceBoss()
                                         : campaign.getActiveAllianceBoss(selectMapID, selectedBossCampaignType);
      coolTime = campaign.GetAllianceBossCoolDownTime(type);
      g_rewardCount = campaign.g_rewardCount;
      rewardCount->txt = std::to_string(g_rewardCount);
      rewardCount->SetVisible(g_rewardCount > 0);
      coolDownTime->txt = "  " + Global::timeFormatStr(std::max<std::int64_t>(0, coolTime));
      if (g_allianceBoss.empty()) {
        newAllianceBoss->txt = Datas::getArString("Allianceboss.ActiveBoss");
        newAllianceBoss->SetVisible(true);
      } else {
        ResetDataSource(1);
        if (selectMapID != -1)
          selectBossOf(g_allianceBoss.front().child("id").toInt(), g_allianceBoss.front().child("type").toInt());
      }
      showCoolDown(coolTime > 0);
      getAllianceBossTime = GameMain::unixtime();
    }));
  }

  int pageCount() const { return (static_cast<int>(g_allianceBoss.size()) - 1) / kBossPageSize + 1; }

  void ResetDataSource(int page) {
    const int count = static_cast<int>(g_allianceBoss.size());
    const int from = kBossPageSize * (page - 1);
    const int to = page == pageCount() ? count : std::min(count, kBossPageSize * page);
    std::vector<Hash> rows(g_allianceBoss.begin() + std::clamp(from, 0, count), g_allianceBoss.begin() + to);
    bossList->SetData(rows);
    bossList->ResetPos();
    curPage = page;
    pageLabel->txt = fmt::format("{}/{}", curPage, pageCount());
    btnPrev->EnableBlueButton(curPage > 1);
    btnNext->EnableBlueButton(curPage < pageCount());
  }

  void inputPager_Changed(int page) {
    if (g_allianceBoss.empty() || page == curPage || page < 1 || page > pageCount()) return;
    selectMapID = selectBossID = -1;
    for (const Hash& boss : g_allianceBoss) boss.set("selected", 0);
    ResetDataSource(page);
  }

  void selectBossOf(int bossId, int type) {
    selectBoss = {};
    for (const Hash& boss : g_allianceBoss) {
      const bool chosen = boss.child("type").toInt() == type && boss.child("id").toInt() == bossId &&
                          boss.child("status").toInt() == AllianceBossItem::STATUS_ALIVE;
      boss.set("selected", chosen ? 1 : 0);
      if (chosen) selectBoss = boss;
    }
    if (selectBoss) RefreshAllianceBossCoolDownTime();
    for (const auto& row : bossList->Items())
      if (const auto boss = row.as<AllianceBossItem>();
          boss && boss->bossTrueID == bossId && boss->CampaignType() == type)
        selectBossItem = boss;
    selectBossID = bossId;
    btnAttack->EnableBlueButton(true);
  }

  void RefreshAllianceBossCoolDownTime() {
    auto& campaign = PVEManager::instance();
    const int type = GetCampaignTypeBySelectedBoss();
    if (GameMain::unixtime() - g_refreshTime >= kRefreshWait) btnRefresh->EnableBlueButton(true);
    if (type < 0) {
      btnAttack->EnableBlueButton(false);
      return;
    }
    const std::int64_t left = campaign.GetAllianceBossCoolDownTime(type);
    if (left < 1) {
      campaign.SetAllianceBossCoolDownTime(type, 0);
      coolTime = 0;
      showCoolDown(false);
      return;
    }
    const std::int64_t now = GameMain::unixtime();
    coolTime = std::max<std::int64_t>(0, left + getAllianceBossTime - now);
    campaign.SetAllianceBossCoolDownTime(type, coolTime);
    coolDownTime->txt = "  " + Global::timeFormatStr(coolTime);
    getAllianceBossTime = now;
    showCoolDown(true);
  }

  void showCoolDown(bool show) {
    for (const auto& widget : {coolDwonBG, coolDownTime, titleRec}) widget->SetVisible(show);
    btnCooldown->SetVisible(show);
  }

  void handleBuyCoolDown() {
    const int type = GetCampaignTypeBySelectedBoss();
    if (type < 0 || coolTime < 1) return;
    PVEManager::instance().openBuyCoolDown(type, {});
  }

  void GetRewards() {
    PVEManager::instance().CheckAllianceReward(guard([this] {
      if (menuOpen && PVEManager::instance().bRewards)
        MenuMgr::Instance().PushMenu("AllianceBossRewards", {}, "trans_pop");
      else if (menuOpen)
        MenuMgr::Instance().PushMessage(Datas::getArString("Allianceboss.NoReward"));
    }));
  }

  void AttckBoss() {
    const int type = GetCampaignTypeBySelectedBoss();
    if (type < 0) return;
    if (coolTime > 0) return handleBuyCoolDown();
    if (const auto level = AllianceBossItem::LevelOf(selectBoss, type))
      MenuMgr::Instance().PushMenu("PVEMarchMenu", Value(level), "trans_pop");
  }

  Ref<UIObject> content, bossPane;
  Ref<ScrollList> chapters, bossList;
  Ref<Label> energyNum, timeRemaining, newAllianceBoss, coolDwonBG, coolDownTime, titleRec, pageLabel, rewardCount;
  Ref<Button> btnAddEnergy, btnAttack, btnRefresh, btnCooldown, btnPrev, btnNext, btnRewards;
  bool menuOpen = false, eliteOpen = false, epicOpen = false;
  int shownType = 0;
  int requests = 0;
  std::vector<Hash> g_allianceBoss;
  Hash selectBoss;
  Ref<AllianceBossItem> selectBossItem;
  int selectBossID = -1, selectMapID = -1, selectedBossCampaignType = -1, curPage = 1, g_rewardCount = 0;
  std::int64_t coolTime = 0, getAllianceBossTime = 0, g_refreshTime = 0;
};

VG_DESCRIBE(CampaignMenu) {
  VG_FIELDS(content, chapters, energyNum, timeRemaining, btnAddEnergy, bossPane, bossList, newAllianceBoss, coolDwonBG,
            coolDownTime, titleRec, pageLabel, rewardCount, btnAttack, btnRefresh, btnCooldown, btnPrev, btnNext,
            btnRewards);
  VG_MESSAGES(GetSelectedIndex, popSubMenu, popAllianceMenu, EnableScrollist, resetCampaignUI, updateCurChapter,
              updateCouldEnableEliteCampaign, updateCouldEnableEpicCampaign, pushChapterMenu, SelectBoss, RefreshBoss,
              RefreshCoolDown);
}

}  // namespace vellgard
